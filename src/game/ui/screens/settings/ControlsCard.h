#pragma once

#include <array>
#include <optional>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "game/control/KeyBindings.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace ui::screens::settings {

// The player's keys, on a card in front of the options: two buttons per action (step
// left, step right, pause, confirm) show its keyboard keys and its pad buttons;
// pressed, one waits for the next key of its kind and binds it in place of the
// action's first key of that kind (a key bound elsewhere swaps with it), stored at
// once and handed to the interface's back and submit. A key of the other kind is
// passed over; one that always goes back (the phone's back, the pad's B) stops the
// wait. Reset restores the default keys. Pressing the waiting button again stops the
// wait; back, close or hiding the card closes it and the focus returns to its opener.
class ControlsCard : public engine::Cloneable<ControlsCard>, public engine::ui::CancelHandler {
public:
    // In the order of control::KeyAction: the keyboard's buttons and texts, then the pad's.
    std::array<engine::Ref<engine::ui::Button>, control::KeyActionCount> actionButtons;
    std::array<engine::Ref<engine::ui::Text>, control::KeyActionCount> actionKeys;
    std::array<engine::Ref<engine::ui::Button>, control::KeyActionCount> padButtons;
    std::array<engine::Ref<engine::ui::Text>, control::KeyActionCount> padKeys;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<engine::ui::Button> closeButton;
    // The control that opened the card; it has the focus again once the card closes.
    engine::Ref<engine::ui::Button> opener;

    void Open(bool show);
    // The action whose next key is awaited, if any, and whether a pad button is.
    std::optional<control::KeyAction> Waiting() const { return _waiting; }
    bool WaitsForPad() const { return _waitsForPad; }

    void OnCancel() override { Open(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void Listen(control::KeyAction action, bool pad);
    void StopWaiting();
    void Take(control::KeyAction action, engine::Key key);
    void Keep(const control::KeyBindings& bindings);
    void ShowKeys();

    control::KeyBindings _bindings = control::KeyBindings::Defaults();
    std::optional<control::KeyAction> _waiting;
    bool _waitsForPad = false;
    engine::Fresh<rx::SubscriptionBag> _shownDisposable;
};

}  // namespace ui::screens::settings
