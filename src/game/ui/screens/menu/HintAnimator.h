#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "tween/Sequence.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine::ui

namespace ui::screens::menu {

// The swipe hint under the menu's hero: after a pause the arrow shows, then the
// hand, the hand slides up along the arrow, and the whole hint fades; again and
// again while it is shown.
class HintAnimator : public engine::Cloneable<HintAnimator> {
public:
    engine::Ref<engine::ui::Image> hand;
    engine::Ref<engine::ui::Image> arrow;
    engine::Ref<engine::ui::CanvasGroup> fullGroup;
    // Where the hand's slide ends, in its parent's canvas units.
    engine::Vec2 handAnimationEndPos;
    float waitingDurationInSec = 3;

    void ResetAnimation();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    engine::ui::RectTransform* HandRect() const;

    engine::Vec2 _handStartPos;
    engine::Fresh<tween::Sequence> _animation;
};

}  // namespace ui::screens::menu
