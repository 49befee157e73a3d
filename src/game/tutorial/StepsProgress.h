#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace engine::ui {
class Image;
}

namespace tutorial {

class PlayerStepsCounter;

// A row of gems under a steps lesson: one lights for each step counted, and goes
// dark again for a step back.
class StepsProgress : public engine::Cloneable<StepsProgress> {
public:
    engine::Ref<PlayerStepsCounter> counter;
    std::vector<engine::Ref<engine::ui::Image>> gems;
    engine::Color litColour{1, 0.86f, 0.45f, 1};
    engine::Color darkColour{0.35f, 0.38f, 0.6f, 0.8f};

protected:
    void Update() override;
};

}  // namespace tutorial
