#pragma once

#include "engine/Component.h"

namespace battle {

// Asks for 60 frames per second on displays that can show them.
class FrameRateController : public engine::Cloneable<FrameRateController> {
public:
    static constexpr int MaxFrameRate = 60;

protected:
    void OnCreate() override;
};

}  // namespace battle
