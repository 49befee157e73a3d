#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/audio/AudioClip.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class RectTransform;
class Text;
class Toggle;
}  // namespace engine::ui

namespace ui::widgets {

// A slide switch between two labels: on, the handle sits at its authored place
// and the right label is lit; off, the handle sits mirrored and the left label
// is lit. It draws its first state silently and clicks on later changes.
class SwitchBetween : public engine::Cloneable<SwitchBetween> {
public:
    engine::Ref<engine::ui::RectTransform> handle;
    engine::Ref<engine::ui::Text> leftText;
    engine::Ref<engine::ui::Text> rightText;
    engine::audio::Clip onClick;

    void OnSwitchChanged(bool newValue, bool isSilent);

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    static constexpr float DimmedAlpha = 0.5f;

    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Vec2 _handlePos;
    engine::Fresh<rx::SubscriptionBag> _toggleDisposable;
};

}  // namespace ui::widgets
