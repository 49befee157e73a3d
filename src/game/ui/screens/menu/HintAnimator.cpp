/*
 * Builds the whole hint as one endlessly looping sequence in Start; enabling plays it, disabling
 * rewinds it and destruction kills it. ResetAnimation gives the state the sequence begins from.
 */
#include "game/ui/screens/menu/HintAnimator.h"

#include "engine/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tween/ValueTweens.h"

namespace ui::screens::menu {

namespace {

constexpr float ShowInSec = 0.5f;
constexpr float SlideInSec = 1;
constexpr float HideInSec = 0.5f;

tween::Tween AlphaOf(engine::ui::Image* image, float alpha, float duration) {
    // An empty tween of the same length keeps the later steps on time when the image is missing.
    if (!image) return tween::Float(0, 0, duration, [](float) {});
    return tween::ToOf(*image, [image] { return image->color.a; }, [image](float a) { image->color.a = a; }, alpha,
                       duration)
        .SetEase(tween::Ease::Linear);
}

}  // namespace

engine::ui::RectTransform* HintAnimator::HandRect() const {
    auto* image = hand.Get();
    return image ? image->Rect() : nullptr;
}

// With the default wait of 3 seconds, the arrow appears from 3 to 3.5, the hand from 3.5 to 4, the
// slide runs from 4 to 5 and the fade from 5 to 5.5, where the loop restarts.
void HintAnimator::Start() {
    if (auto* rect = HandRect()) _handStartPos = rect->anchoredPosition;
    engine::ui::CanvasGroup* group = fullGroup.Get();
    // The share moves the hand linearly between the two points: from y 20 to y 120, an eased share
    // of 0.5 gives y 70.
    tween::Tween slide = tween::Float(0, 1, SlideInSec, [this](float share) {
        if (auto* rect = HandRect()) rect->anchoredPosition = _handStartPos + (handAnimationEndPos - _handStartPos) * share;
    });
    tween::Tween fade = group ? tween::ToOf(*group, [group] { return group->alpha; },
                                            [group](float a) { group->alpha = a; }, 0.0f, HideInSec)
                                    .SetEase(tween::Ease::Linear)
                              : tween::Float(0, 0, HideInSec, [](float) {});
    *_animation = tween::NewSequence()
                      .AppendInterval(waitingDurationInSec)
                      .Append(AlphaOf(arrow.Get(), 1, ShowInSec))
                      .Append(AlphaOf(hand.Get(), 1, ShowInSec))
                      .Append(slide)
                      .Append(fade)
                      .SetLoops(-1, tween::LoopType::Restart)
                      .OnStart([this] { ResetAnimation(); })
                      .SetTarget(*this);
}

void HintAnimator::OnEnable() { _animation->Play(); }

void HintAnimator::OnDisable() {
    // Rewound, so the next showing begins with the wait and not in mid-slide.
    _animation->Rewind();
}

void HintAnimator::OnDestroyed() { _animation->Kill(); }

void HintAnimator::ResetAnimation() {
    // The group is opaque while both images are transparent: the images appear one by one through
    // their own alpha, and the group's alpha hides them together.
    if (auto* group = fullGroup.Get()) group->alpha = 1;
    for (auto* image : {hand.Get(), arrow.Get()})
        if (image) image->color = {1, 1, 1, 0};
    if (auto* rect = HandRect()) rect->anchoredPosition = _handStartPos;
}

}  // namespace ui::screens::menu
