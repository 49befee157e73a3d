#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "engine/ui/Image.h"

namespace control::controllers {

// An on-screen button picture that runs its action every frame while it is held.
// It only shows the state: the buttons controller presses and releases it from the
// touches on its half of the screen, so the picture itself takes no pointer events.
class TapButton : public engine::Cloneable<TapButton> {
public:
    // The picture's colour while held.
    engine::Color tintColor{0.7f, 0.85f, 1, 1};
    // The picture's size while held, as a share of its own: it gives a little under the thumb.
    float pressedScale = 0.92f;

    void SetOnClickListener(std::function<void()> onClick) { _onClick = std::move(onClick); }
    void OnPressed();
    void OnUnpressed();
    bool IsPressed() const { return _isPressed; }

protected:
    void Start() override;
    void Update() override;

private:
    void Show();

    engine::Color _defaultColor = engine::Color::White();
    std::function<void()> _onClick;
    engine::Ref<engine::ui::Image> _icon;
    bool _isPressed = false;
};

}  // namespace control::controllers
