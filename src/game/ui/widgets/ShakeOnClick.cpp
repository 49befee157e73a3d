/*
 * A click plays the sound and runs a tween from 0 to 1 that turns its progress into a fading
 * sideways offset from the target's resting x. Only x is written, so the height is left alone.
 */
#include "game/ui/widgets/ShakeOnClick.h"

#include <cmath>

#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/SoundedUIElement.h"
#include "tween/ValueTweens.h"

namespace ui::widgets {

namespace {
constexpr float Pi = 3.14159265358979f;
}  // namespace

void ShakeOnClick::OnPointerClick(const engine::ui::PointerEvent&) {
    SoundedUIElement::PlaySound(onClick);
    engine::ui::RectTransform* rect = target.Get();
    if (!rect) return;
    // During a shake the current x is already displaced, so the resting place is read only when
    // none is running. A click in mid-shake starts again around the old one, and repeated clicks
    // can't make the target drift.
    if (!_shaking) _restX = rect->anchoredPosition.x;
    _shaking = true;
    _shake->Kill();
    engine::Ref<engine::ui::RectTransform> shaken = *rect;
    // With 4 swings the first peak comes at t = 1/16, at 18 * 15/16, about 16.9 units; at t = 1
    // the fading factor is 0, so the target ends on this x.
    float restX = _restX;
    *_shake = tween::Float(0, 1, ShakeInSec, [shaken, restX](float t) {
                  if (auto* moved = shaken.Get())
                      moved->anchoredPosition.x = restX + Amplitude * (1 - t) * std::sin(t * Swings * 2 * Pi);
              })
                  .SetEase(tween::Ease::Linear)
                  .SetTarget(*this)
                  .SetIgnoreTimeScale()
                  .OnComplete([this] { _shaking = false; });
}

void ShakeOnClick::OnDisable() {
    if (!_shaking) return;
    _shake->Kill();
    _shaking = false;
    // The killed shake may have stopped in mid-swing, so the resting x is put back by hand.
    if (auto* rect = target.Get()) rect->anchoredPosition.x = _restX;
}

}  // namespace ui::widgets
