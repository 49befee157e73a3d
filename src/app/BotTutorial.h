#pragma once

#include <optional>
#include <vector>

#include "app/BotView.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace engine {
class World;
}
namespace engine::ui {
class Button;
}
namespace tutorial {
class Tutorial;
}

namespace app {

// What the bot makes of the tutorial's lessons, read off the screen as a player
// reads their cards: a card with a goal of steps asks for steps that way, a mark
// on the ring asks to walk there and stand; a panel with a button (the greeting,
// the end) asks for Enter. Anything else (the shots to dodge, the duel) is
// played as a battle is.
class BotTutorial {
public:
    explicit BotTutorial(engine::World& world);

    // The way to step for the lesson on screen (-1 clockwise, +1 the other way, 0 stand), or none.
    std::optional<int> Direction(const BotView& view);
    // Presses the focused button of a panel that waits for one. Called in the input phase.
    void PressWaitingButton();

private:
    tutorial::Tutorial* Find();

    engine::World& _world;
    engine::Ref<tutorial::Tutorial> _tutorial;
    // Every tutorial made while the bot plays, and any there before: the scene is searched only
    // while one of them lives, not in every frame of every battle.
    std::vector<engine::Ref<tutorial::Tutorial>> _made;
    rx::SubscriptionBag _subscriptions;
    // A button is pressed once it has been seen for a moment (its panel has come up and
    // listens), and only once, as a player taps it once and waits.
    engine::Ref<engine::ui::Button> _seen;
    double _seenAt = 0;
    engine::Ref<engine::ui::Button> _pressed;
};

}  // namespace app
