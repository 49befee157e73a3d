#pragma once

#include "engine/Component.h"
#include "game/tutorial/LessonEvent.h"

namespace tutorial {

// Runs a lesson's set-up actions each time its panel is shown.
class OnEnableWatcher : public engine::Cloneable<OnEnableWatcher> {
public:
    LessonEvent onEnable;

protected:
    void OnEnable() override { onEnable.Invoke(); }
};

}  // namespace tutorial
