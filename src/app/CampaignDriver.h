#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace engine {
class HeadlessInput;
class SceneObject;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace app {

class EventLog;

// Goes through the whole game from a fresh start as a player does, with nothing but
// what a player has: taps on buttons it sees on top of the screen and the Space key.
// It sends the menu's hero walking, turns the story's pages, leaves the tutorial and
// the battles to whoever plays them (the bot, or scripts), presses Fight, Continue
// after a win and Retry after a loss, picks the first level without a grade on the
// board, watches the ending and the credits to their end and, back in the menu,
// walks to the board once more and reads every level's grade off it. Then it is
// finished and writes "campaign_finished" {"grades": {"CHAPTER:LEVEL": grade}}.
class CampaignDriver {
public:
    CampaignDriver(engine::World& world, engine::HeadlessInput& input, EventLog& log);
    // Whether the open preferences leave a level of the game without a grade: with every
    // level won there is nothing for the driver to pick on the board.
    static bool HasLevelToPlay();
    CampaignDriver(const CampaignDriver&) = delete;
    CampaignDriver& operator=(const CampaignDriver&) = delete;

    // Before each frame: lifts the finger of the last tap, or presses what the screen asks for.
    void Act();
    bool IsFinished() const { return _finished; }
    // The grades read off the board at the end ("None" for a level never won), by "CHAPTER:LEVEL".
    const std::map<std::string, std::string>& Grades() const { return _grades; }

private:
    // A button to press and how long it must have stood still on screen first.
    struct Choice {
        engine::ui::Button* button = nullptr;
        double dwellInSec = 0;
    };

    Choice ChooseButton();
    Choice ChooseLevel(engine::SceneObject& board);
    void ReadGrades(engine::SceneObject& board);
    bool WantsWalk();
    void Tap(engine::ui::Button& button);
    bool IsOnTop(const engine::ui::Button& button) const;
    // The first shown object of each name in the interface, null for a name not shown.
    template <std::size_t N>
    std::array<engine::SceneObject*, N> FindShown(const std::array<std::string_view, N>& names) const;
    // Lays the interface out for reading where its buttons are, once a frame.
    void LayOut();
    double Now() const;

    engine::World& _world;
    engine::HeadlessInput& _input;
    EventLog& _log;
    rx::SubscriptionBag _subscriptions;
    bool _creditsSeen = false;
    bool _finished = false;
    bool _fingerDown = false;
    bool _spaceDown = false;
    // What was about to be pressed, and since when it has been there to press.
    engine::Ref<engine::ui::Button> _candidate;
    double _candidateSince = 0;
    // Since when the menu's hero has stood waiting, and since when the final board has been up.
    std::optional<double> _hintSince;
    std::optional<double> _boardSince;
    // Nothing is pressed again before this moment: the screen answers the last press first.
    double _calmUntil = 0;
    std::map<std::string, std::string> _grades;
    std::int64_t _laidOutAt = -1;  // the frame of the last LayOut()
};

}  // namespace app
