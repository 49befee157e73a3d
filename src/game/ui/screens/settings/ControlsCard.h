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

// The player's keys, on a card in front of the options: a button per action (step
// left, step right, pause, confirm) shows its keys; pressed, it waits for the next
// key and binds it in place of the action's first key (a key bound elsewhere swaps
// with it), stored at once and handed to the interface's back and submit. Reset
// restores the default keys. Pressing the waiting button again stops the wait;
// back, close or hiding the card closes it and the focus returns to its opener.
class ControlsCard : public engine::Cloneable<ControlsCard>, public engine::ui::CancelHandler {
public:
    // In the order of control::KeyAction.
    std::array<engine::Ref<engine::ui::Button>, control::KeyActionCount> actionButtons;
    std::array<engine::Ref<engine::ui::Text>, control::KeyActionCount> actionKeys;
    engine::Ref<engine::ui::Button> resetButton;
    engine::Ref<engine::ui::Button> closeButton;
    // The control that opened the card; it has the focus again once the card closes.
    engine::Ref<engine::ui::Button> opener;

    void Open(bool show);
    // The action whose next key is awaited, if any.
    std::optional<control::KeyAction> Waiting() const { return _waiting; }

    void OnCancel() override { Open(false); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    void Listen(control::KeyAction action);
    void StopWaiting();
    void Bind(control::KeyAction action, engine::Key key);
    void Keep(const control::KeyBindings& bindings);
    void ShowKeys();

    control::KeyBindings _bindings = control::KeyBindings::Defaults();
    std::optional<control::KeyAction> _waiting;
    engine::Fresh<rx::SubscriptionBag> _shownDisposable;
};

}  // namespace ui::screens::settings
