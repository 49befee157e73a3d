#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/PointerHandler.h"
#include "tween/Tween.h"

namespace engine::ui {
class RectTransform;
}

namespace ui::widgets {

// Something that says no when it is pressed (a closed chapter's lock): a short
// sideways shake that dies away, and a sound. It moves in real time.
class ShakeOnClick : public engine::Cloneable<ShakeOnClick>, public engine::ui::PointerHandler {
public:
    static constexpr float ShakeInSec = 0.4f;
    // Canvas units of the first swing, and swings in the whole shake.
    static constexpr float Amplitude = 18;
    static constexpr float Swings = 4;

    engine::Ref<engine::ui::RectTransform> target;
    engine::audio::Clip onClick;

    void OnPointerClick(const engine::ui::PointerEvent& event) override;

protected:
    void OnDisable() override;

private:
    engine::Fresh<tween::Tween> _shake;
    float _restX = 0;
    bool _shaking = false;
};

}  // namespace ui::widgets
