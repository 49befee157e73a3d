#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "tween/Sequence.h"

namespace engine::ui {
class RectTransform;
}

namespace ui::widgets {

// The win panel's party, each time it is shown: a glow that swells and breathes
// behind the badge, sparkles that twinkle around it one after another, and
// confetti that flutters down the screen. Its pieces are scattered by their
// index, not by the game's random numbers, so a replay stays the same. With the
// player's reduced flashing the confetti turns over more slowly and the sparkles
// keep more of their light, so nothing on the panel flickers faster than three
// times a second.
class WinCelebration : public engine::Cloneable<WinCelebration> {
public:
    engine::Ref<engine::ui::RectTransform> glow;
    std::vector<engine::Ref<engine::ui::RectTransform>> sparkles;
    std::vector<engine::Ref<engine::ui::RectTransform>> confetti;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Fresh<std::vector<tween::Sequence>> _running;
};

}  // namespace ui::widgets
