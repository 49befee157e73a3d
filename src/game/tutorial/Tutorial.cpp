/*
 * Steps through the child panels in order with one index that only moves forward. Next and Finish
 * both hide the current panel before showing the following one, and Finish first lifts the
 * battle's locks and immortality. Each switch goes through Show, which announces an index only
 * after its panel has been told to appear.
 */
#include "game/tutorial/Tutorial.h"

#include "game/battle/TutorialGameController.h"
#include "game/control/InputTypeWatcher.h"
#include "game/enemy/TutorialMage.h"
#include "game/ui/screens/base/Screen.h"

namespace tutorial {

namespace {

void SetInputType(data::InputType type) {
    if (auto* watcher = control::InputTypeWatcher::Instance()) watcher->SetCurrentControllerType(type);
}

}  // namespace

void Tutorial::CollectScreens() {
    tutorialScreens.clear();
    for (auto& child : Object().Children()) tutorialScreens.emplace_back(*child);
}

void Tutorial::Start() {
    SetInputType(data::InputType::Buttons);
    // The other panels go away first, so none of them is still up when the opening index is
    // announced.
    for (int i = 0; i < static_cast<int>(tutorialScreens.size()); ++i)
        if (i != _index) Show(i, false);
    Show(_index, true);
}

void Tutorial::Next() {
    if (_index >= static_cast<int>(tutorialScreens.size())) return;
    Show(_index, false);
    // With three panels, Next at index 2 hides the last one, leaves the index at 3 and shows
    // nothing; another call returns at the check above.
    ++_index;
    Show(_index, true);
}

void Tutorial::Finish() {
    if (auto* controller = gameController.Get()) {
        controller->LockEnemyShooting(false);
        controller->LockPlayerShooter(false);
        controller->SetPlayerImmortal(false);
        controller->SetEnemyImmortal(false);
    }
    Next();
}

void Tutorial::SwitchControlToButtons() { SetInputType(data::InputType::Buttons); }

void Tutorial::SwitchControlToJoystick() { SetInputType(data::InputType::Joystick); }

void Tutorial::Show(int index, bool show) {
    if (index < 0 || index >= static_cast<int>(tutorialScreens.size())) return;
    auto* screen = tutorialScreens[index].Get();
    if (!screen) return;
    // A lesson goes at once, so its counters stop counting with it; the next one fades in.
    auto* panel = screen->GetComponent<ui::screens::base::Screen>();
    if (show && panel)
        panel->Show(true);
    else
        screen->SetActive(show);
    if (show) _lessonShown->OnNext(index);
}

}  // namespace tutorial
