/*
 * Turns the tutorial's current panel into a step direction, and submits the selected button of a
 * panel that holds the tutorial up. Both calls start from Find(), which keeps the tutorial it
 * found until that reference goes empty. Direction() reads whichever goal counter is enabled on
 * the current panel, while PressWaitingButton() carries its timing from call to call and so has to
 * be called repeatedly.
 */
#include "app/BotTutorial.h"

#include <algorithm>

#include "engine/ComponentCast.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "game/tutorial/PlayerShooterCounter.h"
#include "game/tutorial/PlayerStepsCounter.h"
#include "game/tutorial/Tutorial.h"
#include "game/tutorial/screens/TutorialWinScreen.h"

namespace app {

namespace {

// Long enough for the panel to have come up and to be read at a glance.
constexpr double ReadingInSec = 0.5;

template <class T>
T* Enabled(engine::SceneObject& panel) {
    auto* component = panel.GetComponent<T>();
    return component && component->IsActiveAndEnabled() ? component : nullptr;
}

}  // namespace

BotTutorial::BotTutorial(engine::World& world) : _world(world) {
    for (auto& root : world.Scenes().Active().Roots())
        for (tutorial::Tutorial* made : root->GetComponentsInChildren<tutorial::Tutorial>(true)) _made.emplace_back(*made);
    world.ObserveComponentCreated().Subscribe([this](engine::Component* component) {
        if (auto* made = engine::ComponentCast<tutorial::Tutorial>(component)) _made.emplace_back(*made);
    }).AddTo(_subscriptions);
}

tutorial::Tutorial* BotTutorial::Find() {
    // Dead references go first, so that an empty list means there is nothing to search for.
    std::erase_if(_made, [](const engine::Ref<tutorial::Tutorial>& made) { return !made; });
    if (!_tutorial && !_made.empty()) {
        for (auto& root : _world.Scenes().Active().Roots())
            if (auto* found = root->GetComponentInChildren<tutorial::Tutorial>()) _tutorial = *found;
    }
    return _tutorial.Get();
}

std::optional<int> BotTutorial::Direction(const BotView& view) {
    tutorial::Tutorial* lessons = Find();
    // The index can run past the last screen; this check also guards the lookup below.
    if (!lessons || lessons->Index() >= static_cast<int>(lessons->tutorialScreens.size())) return std::nullopt;
    engine::SceneObject* panel = lessons->tutorialScreens[lessons->Index()].Get();
    if (!panel || !panel->ActiveInHierarchy()) return std::nullopt;
    if (auto* steps = Enabled<tutorial::PlayerStepsCounter>(*panel)) return steps->isClockwise ? -1 : 1;
    if (auto* shots = Enabled<tutorial::PlayerShooterCounter>(*panel)) {
        // The shorter way round; clockwise is a falling angle.
        int turn = ((shots->targetPosition.angle - view.body.cellAngle) % 360 + 360) % 360;
        // With the mark at 30 and the hero at 330, -300 wraps to 60, so it steps +1; a mark
        // exactly opposite (180) also gives +1.
        if (turn == 0) return 0;
        return turn > 180 ? -1 : 1;
    }
    // Unlike 0, which holds the hero still, no value means the lesson sets no direction.
    return std::nullopt;
}

void BotTutorial::PressWaitingButton() {
    tutorial::Tutorial* lessons = Find();
    if (!lessons) return;
    auto* button = dynamic_cast<engine::ui::Button*>(_world.Service<engine::ui::EventSystem>().Selected());
    // Only the last button pressed is barred; pressing another one frees it again.
    if (!button || button == _pressed.Get() || !button->Object().ActiveInHierarchy()) return;
    // Only a panel that holds the tutorial for it: the greeting, the end panel.
    bool waits = false;
    for (auto* object = &button->Object(); object && !waits; object = object->Parent())
        waits = object->GetComponent<tutorial::screens::TutorialWinScreen>() ||
                (lessons->Index() == 0 && object == lessons->tutorialScreens.front().Get());
    if (!waits) return;
    const double now = _world.GetClock().UnscaledTime();
    // A different button restarts the wait, so reading time never carries over between panels.
    if (button != _seen.Get()) {
        _seen = *button;
        _seenAt = now;
    }
    if (now - _seenAt < ReadingInSec) return;
    _pressed = *button;
    button->OnSubmit();
}

}  // namespace app
