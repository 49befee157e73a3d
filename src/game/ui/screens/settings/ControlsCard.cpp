/*
 * Shows the key bindings and lets the player change them. A press on an action's button goes to
 * Listen, which asks the event system for the next key; Take then ends the wait, listens again or
 * binds the key. New bindings go through Keep, which stores them, applies them and redraws.
 * _waiting and _waitsForPad together name the one button that waits, and ShowKeys reads them, so
 * they must be up to date before it runs.
 */
#include "game/ui/screens/settings/ControlsCard.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/MenuTable.h"

namespace ui::screens::settings {

namespace {

using control::KeyAction;
using control::KeyBindings;

// The pad's buttons are shown without their "Pad": the button's picture says whose they are.
std::string KeyList(const KeyBindings::Keys& keys) {
    std::string list;
    for (engine::Key key : keys) {
        if (!list.empty()) list += ", ";
        std::string_view name = engine::KeyName(key);
        // Both tests count: a keyboard key keeps its whole name whatever it starts with, and a pad
        // key without the prefix loses nothing.
        if (engine::IsPadKey(key) && name.starts_with("Pad")) name.remove_prefix(3);
        list += name;
    }
    return list;
}

}  // namespace

void ControlsCard::Open(bool show) {
    engine::SceneObject& card = Object();
    // Read before SetActive changes it: closing a card that was already closed must not pull the
    // focus to the opener.
    bool wasShown = card.ActiveSelf();
    card.SetActive(show);
    auto& events = GetWorld().Service<engine::ui::EventSystem>();
    if (show) {
        if (auto* first = actionButtons.front().Get()) events.SetSelected(first);
    } else if (wasShown) {
        if (auto* button = opener.Get()) events.SetSelected(button);
    }
}

void ControlsCard::OnEnable() {
    _bindings = KeyBindings::Load();
    rx::SubscriptionBag& bag = *_shownDisposable;
    for (std::size_t a = 0; a < control::KeyActionCount; ++a) {
        auto action = static_cast<KeyAction>(a);
        for (bool pad : {false, true})
            if (auto* button = (pad ? padButtons : actionButtons)[a].Get())
                button->ObserveClick().Subscribe([this, action, pad](rx::Unit) {
                    // A press on a different button moves the wait there, since Listen overwrites
                    // both fields.
                    if (_waiting == action && _waitsForPad == pad)
                        StopWaiting();
                    else
                        Listen(action, pad);
                }).AddTo(bag);
    }
    if (auto* button = resetButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) {
            // The wait ends first, or the next key would be bound over the restored defaults.
            StopWaiting();
            Keep(KeyBindings::Defaults());
        }).AddTo(bag);
    if (auto* button = closeButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { Open(false); }).AddTo(bag);
    ShowKeys();
}

void ControlsCard::Listen(KeyAction action, bool pad) {
    _waiting = action;
    _waitsForPad = pad;
    // The card is the capture's only owner: a key that comes after the card is gone finds nobody.
    engine::Ref<ControlsCard> self = *this;
    GetWorld().Service<engine::ui::EventSystem>().CaptureNextKey([self, action](engine::Key key) {
        if (auto* card = self.Get()) card->Take(action, key);
    });
    ShowKeys();
}

void ControlsCard::StopWaiting() {
    if (!_waiting) return;
    _waiting.reset();
    GetWorld().Service<engine::ui::EventSystem>().CancelKeyCapture();
    ShowKeys();
}

void ControlsCard::Take(KeyAction action, engine::Key key) {
    if (!KeyBindings::IsBindable(key)) {
        _waiting.reset();
        ShowKeys();
        return;
    }
    // A keyboard key came while a pad button was awaited, or the other way round. The wait goes on
    // for the same action, which takes a new capture.
    if (engine::IsPadKey(key) != _waitsForPad) {
        Listen(action, _waitsForPad);
        return;
    }
    // Cleared before Keep, whose redraw would otherwise still show the prompt in place of the new
    // key.
    _waiting.reset();
    KeyBindings bindings = _bindings;
    bindings.Bind(action, 0, key);
    Keep(bindings);
}

void ControlsCard::Keep(const KeyBindings& bindings) {
    _bindings = bindings;
    _bindings.Store();
    _bindings.ApplyTo(GetWorld().Service<engine::ui::EventSystem>());
    ShowKeys();
}

void ControlsCard::ShowKeys() {
    for (std::size_t a = 0; a < control::KeyActionCount; ++a) {
        auto action = static_cast<KeyAction>(a);
        for (bool pad : {false, true}) {
            engine::ui::Text* text = (pad ? padKeys : actionKeys)[a].Get();
            if (!text) continue;
            // An empty _waiting equals no action, so without a wait each text lists its keys.
            if (_waiting == action && _waitsForPad == pad) {
                text->Localised(MenuTable, pad ? "press_a_button" : "press_a_key");
            } else {
                text->Localised("", "");
                text->text = KeyList(_bindings.KeysOf(action, pad));
            }
        }
    }
}

// A hidden card must not go on waiting, or a key pressed later would be taken as a binding. Clear
// leaves the bag ready for the next OnEnable.
void ControlsCard::OnDisable() {
    StopWaiting();
    _shownDisposable->Clear();
}

void ControlsCard::OnDestroyed() { _shownDisposable->Dispose(); }

}  // namespace ui::screens::settings
