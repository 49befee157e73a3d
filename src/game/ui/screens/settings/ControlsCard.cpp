#include "game/ui/screens/settings/ControlsCard.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace ui::screens::settings {

namespace {

using control::KeyAction;
using control::KeyBindings;

constexpr const char* Table = "Menu";

std::string KeyList(const KeyBindings::Keys& keys) {
    std::string list;
    for (engine::Key key : keys) {
        if (!list.empty()) list += ", ";
        list += engine::KeyName(key);
    }
    return list;
}

}  // namespace

void ControlsCard::Open(bool show) {
    engine::SceneObject& card = Object();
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
        if (auto* button = actionButtons[a].Get())
            button->ObserveClick().Subscribe([this, action](rx::Unit) {
                if (_waiting == action)
                    StopWaiting();
                else
                    Listen(action);
            }).AddTo(bag);
    }
    if (auto* button = resetButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) {
            StopWaiting();
            Keep(KeyBindings::Defaults());
        }).AddTo(bag);
    if (auto* button = closeButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { Open(false); }).AddTo(bag);
    ShowKeys();
}

void ControlsCard::Listen(KeyAction action) {
    _waiting = action;
    // The card is the capture's only owner: a key that comes after the card is gone finds nobody.
    engine::Ref<ControlsCard> self = *this;
    GetWorld().Service<engine::ui::EventSystem>().CaptureNextKey([self, action](engine::Key key) {
        if (auto* card = self.Get()) card->Bind(action, key);
    });
    ShowKeys();
}

void ControlsCard::StopWaiting() {
    if (!_waiting) return;
    _waiting.reset();
    GetWorld().Service<engine::ui::EventSystem>().CancelKeyCapture();
    ShowKeys();
}

void ControlsCard::Bind(KeyAction action, engine::Key key) {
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
        engine::ui::Text* text = actionKeys[a].Get();
        if (!text) continue;
        auto action = static_cast<KeyAction>(a);
        if (_waiting == action) {
            text->Localised(Table, "press_a_key");
        } else {
            text->Localised("", "");
            text->text = KeyList(_bindings.KeysOf(action));
        }
    }
}

void ControlsCard::OnDisable() {
    StopWaiting();
    _shownDisposable->Clear();
}

void ControlsCard::OnDestroyed() { _shownDisposable->Dispose(); }

}  // namespace ui::screens::settings
