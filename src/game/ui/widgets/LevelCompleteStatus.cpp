/*
 * Start makes the picture transparent, and each enabling sets a timer that later chooses the
 * sprite and plays the entrance. The timer sits in a bag and the entrance in a handle, so
 * destruction can stop either one while it is pending.
 */
#include "game/ui/widgets/LevelCompleteStatus.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "rx/Timer.h"
#include "tween/ObjectTweens.h"
#include "tween/ValueTweens.h"

namespace ui::widgets {

void LevelCompleteStatus::Start() {
    _image = Object().GetComponent<engine::ui::Image>();
    if (auto* image = _image.Get()) image->color = engine::Color::White().WithAlpha(0);
}

void LevelCompleteStatus::OnEnable() {
    rx::Timer(ShowDelayInSec).Subscribe([this](rx::Unit) { StartAnimation(); }).AddTo(*_compositeDisposable);
}

void LevelCompleteStatus::SetSpriteByCompleteStatus() {
    auto* image = _image.Get();
    auto* levels = enemy::common::enemiesList::EnemiesList::Instance();
    if (!image || !levels) return;
    // Win types count from 1 and sprites from 0: type 1 takes sprites[0], while type 0 gives -1
    // and fails the range check below.
    int index = static_cast<int>(levels->GetLastWinType()) - 1;
    // Only a win stores a grade; without one the badge stays as it is.
    if (index >= 0 && index < static_cast<int>(sprites.size())) image->sprite = sprites[index];
}

// Both inner tweens are linear and the sequence's InQuint shapes them together: halfway through
// the second, progress is 0.5 to the fifth power, about 0.03, so nearly all the change falls at
// the end.
void LevelCompleteStatus::StartAnimation() {
    SetSpriteByCompleteStatus();
    auto* image = _image.Get();
    if (!image) return;
    engine::Transform& transform = Object().GetTransform();
    // Read before the reset to 1 below, or the tween would run from 1 to 1. Only x is read, so the
    // scale is taken to be uniform.
    float target = transform.LocalScale().x;
    transform.SetLocalScale({1, 1, 1});
    *_animation = tween::NewSequence()
                      .Append(tween::ToOf(*image, [image] { return image->color.a; },
                                          [image](float alpha) { image->color.a = alpha; }, 1.0f, AnimationInSec)
                                  .SetEase(tween::Ease::Linear))
                      .Join(tween::ScaleTo(Object(), target, AnimationInSec).SetEase(tween::Ease::Linear))
                      .SetEase(tween::Ease::InQuint)
                      .SetTarget(Object());
}

// The timer's callback uses `this` and the tween's setters hold a plain image pointer, so both are
// stopped here.
void LevelCompleteStatus::OnDestroyed() {
    _compositeDisposable->Dispose();
    _animation->Kill();
}

}  // namespace ui::widgets
