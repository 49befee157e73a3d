#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace battle {
class TutorialGameController;
}

namespace tutorial {

// The lessons: its panels shown one at a time, in order. Every tutorial starts
// with the on-screen buttons; a lesson's goal moves on to the next with Next(),
// and the last lesson's starts the real fight with Finish().
class Tutorial : public engine::Cloneable<Tutorial> {
public:
    engine::Ref<battle::TutorialGameController> gameController;
    std::vector<engine::Ref<engine::SceneObject>> tutorialScreens;

    // Takes the panels from the children, in child order.
    void CollectScreens();

    void Next();
    // The mage attacks, the player shoots, and both can be hurt; then the next panel.
    void Finish();
    void SwitchControlToButtons();
    void SwitchControlToJoystick();

    // The panel shown; past the last one once the lessons are over.
    int Index() const { return _index; }
    // The index of every panel as it is shown.
    rx::Observable<int> ObserveLessonShown() const { return _lessonShown->AsObservable(); }

protected:
    void Start() override;

private:
    void Show(int index, bool show);

    engine::Fresh<rx::EventStream<int>> _lessonShown;
    int _index = 0;
};

}  // namespace tutorial
