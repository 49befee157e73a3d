#include "app/CampaignDriver.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/EventLog.h"
#include "content/Chapters.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/Key.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/data/SceneNames.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/common/enemiesList/EnemiesSave.h"
#include "game/enemy/common/enemiesList/EnemyItem.h"
#include "game/enemy/common/enemiesList/WinType.h"

namespace app {

namespace {

constexpr const char* MenuScene = data::scenes::MainMenu;
constexpr const char* CreditsScene = data::scenes::Credits;
// A finger of its own, apart from those a touch script may use.
constexpr int FingerId = 41;
// How long a button stands settled on screen before it is pressed: about a player's glance.
constexpr double GlanceInSec = 0.5;
// A story page is read before it is turned.
constexpr double PageReadingInSec = 1.5;
// After a press the screen gets this long to answer before anything else is pressed.
constexpr double AnswerInSec = 0.4;

// The buttons a player presses to go on, where they are shown: the story's page, the
// welcome panel's Fight, the win panel's Continue and the defeat panel's Retry.
struct Goer {
    const char* name;
    double dwellInSec;
};
constexpr Goer Goers[] = {{"NextPage", PageReadingInSec}, {"Fight", GlanceInSec}, {"Continue", GlanceInSec},
                          {"Retry", GlanceInSec}};
// The goers' names and, last, the level board's: all looked for in one walk.
constexpr auto GoerAndBoardNames = [] {
    std::array<std::string_view, std::size(Goers) + 1> names{};
    for (std::size_t i = 0; i < std::size(Goers); ++i) names[i] = Goers[i].name;
    names.back() = "SelectLevelScreen";
    return names;
}();

// Its alpha with every canvas group above it: below 1 the panel is still fading.
float ShownAlpha(const engine::SceneObject& object) {
    float alpha = 1;
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (auto* group = at->GetComponent<engine::ui::CanvasGroup>()) alpha *= group->alpha;
    return alpha;
}

bool IsWithin(const engine::SceneObject& object, const engine::SceneObject& ancestor) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (at == &ancestor) return true;
    return false;
}

// Every object under `object`, itself first, that is shown and named one of `names`; each
// name's first found is kept.
template <std::size_t N>
void FindShownIn(engine::SceneObject& object, const std::array<std::string_view, N>& names,
                 std::array<engine::SceneObject*, N>& found) {
    if (!object.ActiveInHierarchy()) return;
    for (std::size_t i = 0; i < N; ++i)
        if (!found[i] && object.name == names[i]) found[i] = &object;
    for (auto& child : object.Children()) FindShownIn(*child, names, found);
}

}  // namespace

CampaignDriver::CampaignDriver(engine::World& world, engine::HeadlessInput& input, EventLog& log)
    : _world(world), _input(input), _log(log) {
    world.Scenes().ObserveActiveSceneChanged().Subscribe([this](const std::string& scene) {
        if (scene == CreditsScene) _creditsSeen = true;
        _candidate = {};
        _hintSince.reset();
        _calmUntil = Now() + AnswerInSec;
    }).AddTo(_subscriptions);
}

double CampaignDriver::Now() const { return _world.GetClock().UnscaledTime(); }

void CampaignDriver::Act() {
    // A tap is down one frame and up the next; Space likewise.
    if (_fingerDown) {
        _input.TouchUp(FingerId);
        _fingerDown = false;
        return;
    }
    if (_spaceDown) {
        _input.ReleaseKey(engine::Key::Space);
        _spaceDown = false;
        return;
    }
    if (_finished || Now() < _calmUntil) return;

    if (WantsWalk()) {
        _input.PressKey(engine::Key::Space);
        _spaceDown = true;
        _calmUntil = Now() + AnswerInSec;
        return;
    }
    Choice choice = ChooseButton();
    if (!choice.button) {
        _candidate = {};
        return;
    }
    if (_candidate.Get() != choice.button) {
        _candidate = *choice.button;
        _candidateSince = Now();
    }
    if (Now() - _candidateSince >= choice.dwellInSec) Tap(*choice.button);
}

bool CampaignDriver::WantsWalk() {
    // The hint under the hero shows while it waits to be sent off.
    if (_world.Scenes().ActiveName() != MenuScene || !FindShown(std::array<std::string_view, 1>{"ArrowHint"})[0]) {
        _hintSince.reset();
        return false;
    }
    if (!_hintSince) _hintSince = Now();
    if (Now() - *_hintSince < GlanceInSec) return false;
    _hintSince.reset();
    return true;
}

CampaignDriver::Choice CampaignDriver::ChooseButton() {
    constexpr std::size_t Board = std::size(Goers);
    const auto found = FindShown(GoerAndBoardNames);
    if (engine::SceneObject* board = found[Board]) {
        if (!_creditsSeen) {
            LayOut();
            return ChooseLevel(*board);
        }
        ReadGrades(*board);
        return {};
    }
    for (std::size_t i = 0; i < Board; ++i) {
        auto* button = found[i] ? found[i]->GetComponent<engine::ui::Button>() : nullptr;
        if (!button) continue;
        LayOut();
        if (IsOnTop(*button)) return {button, Goers[i].dwellInSec};
    }
    return {};
}

void CampaignDriver::LayOut() {
    // Where the buttons are now: what the last frame moved is not laid out until the next one.
    if (_laidOutAt == _world.GetClock().FrameCount()) return;
    engine::ui::Canvas::LayoutAll(_world);
    _laidOutAt = _world.GetClock().FrameCount();
}

bool CampaignDriver::IsOnTop(const engine::ui::Button& button) const {
    if (!button.IsInteractable() || ShownAlpha(button.Object()) < 0.99f) return false;
    auto* rect = button.Object().GetComponent<engine::ui::RectTransform>();
    if (!rect) return false;
    engine::ui::Graphic* top = _world.Service<engine::ui::EventSystem>().RaycastAt(rect->ScreenRect().Center());
    return top && IsWithin(top->Object(), button.Object());
}

void CampaignDriver::Tap(engine::ui::Button& button) {
    _input.TouchDown(FingerId, button.Object().GetComponent<engine::ui::RectTransform>()->ScreenRect().Center());
    _fingerDown = true;
    _candidate = {};
    _calmUntil = Now() + AnswerInSec;
}

CampaignDriver::Choice CampaignDriver::ChooseLevel(engine::SceneObject& board) {
    // The first level in order that has no grade yet and can be pressed: a closed
    // chapter's cover lies over its levels.
    using enemy::common::enemiesList::EnemyItem;
    std::vector<EnemyItem*> items = board.GetComponentsInChildren<EnemyItem>();
    std::sort(items.begin(), items.end(), [](const EnemyItem* a, const EnemyItem* b) {
        return std::pair{a->groupId, a->enemyId} < std::pair{b->groupId, b->enemyId};
    });
    for (EnemyItem* item : items)
        if (item->ShownWin() == enemy::common::enemiesList::WinType::None && IsOnTop(*item))
            return {item, GlanceInSec};
    return {};
}

void CampaignDriver::ReadGrades(engine::SceneObject& board) {
    using enemy::common::enemiesList::EnemyItem;
    // The board shows what is stored once it has settled.
    if (ShownAlpha(board) < 0.99f) return;
    if (!_boardSince) _boardSince = Now();
    if (Now() - *_boardSince < GlanceInSec) return;
    for (EnemyItem* item : board.GetComponentsInChildren<EnemyItem>())
        _grades[std::to_string(item->groupId) + ":" + std::to_string(item->enemyId)] =
            enemy::common::enemiesList::ToString(item->ShownWin());
    nlohmann::ordered_json grades = nlohmann::ordered_json::object();
    for (const auto& [level, grade] : _grades) grades[level] = grade;
    _finished = true;
    _log.Write("campaign_finished", {{"grades", grades}});
}

template <std::size_t N>
std::array<engine::SceneObject*, N> CampaignDriver::FindShown(const std::array<std::string_view, N>& names) const {
    std::array<engine::SceneObject*, N> found{};
    // Only the interface is looked through: the arena's bullets are no buttons.
    for (auto& root : _world.Scenes().Active().Roots())
        if (root->GetComponent<engine::ui::Canvas>()) FindShownIn(*root, names, found);
    return found;
}

bool CampaignDriver::HasLevelToPlay() {
    using enemy::common::enemiesList::EnemiesList;
    std::optional<nlohmann::json> stored = engine::Preferences::Instance().GetValue(EnemiesList::EnemiesSaveKey);
    if (!stored) return true;
    enemy::common::enemiesList::EnemiesData grades = content::Chapters::Data();
    grades.TakeGradesFrom(enemy::common::enemiesList::EnemiesSave::Read(*stored).data);
    for (const auto& chapter : grades.enemyGroupList)
        for (const auto& level : chapter.enemies)
            if (!level.IsFinished()) return true;
    return false;
}

}  // namespace app
