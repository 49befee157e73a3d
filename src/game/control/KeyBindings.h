#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Key.h"

namespace engine::ui {
class EventSystem;
}

namespace control {

// What the player's keys do in a battle.
enum class KeyAction { StepLeft, StepRight, Pause, Confirm, Count };

inline constexpr std::size_t KeyActionCount = static_cast<std::size_t>(KeyAction::Count);

// The keys and pad buttons bound to each action, stored under "keyBindings" as an
// object of action names ("stepLeft", "stepRight", "pause", "confirm") to lists of
// key names ("Left", "PadA"...). A key is bound to one action at most: binding it
// elsewhere swaps it with that action's key. The keyboard's keys and the pad's are
// bound apart: a key takes the place of a key, a pad button of a pad button, and an
// action whose stored list names no pad button keeps its default ones (so do the
// keys). The phone's back and the pad's B always go back and are bound to nothing.
// A stored value that is not such an object, binds a key twice, binds one of those
// two or an action to nothing, reads as the defaults, with one warning.
class KeyBindings {
public:
    static constexpr const char* KeyBindingsKey = "keyBindings";
    using Keys = std::vector<engine::Key>;

    // A, Left and the pad's left to step left; D, Right and the pad's right to step right;
    // Escape and Start to pause; Enter and the pad's A to confirm.
    static KeyBindings Defaults();
    // Whether an action may take the key: all but the ones that always go back.
    static bool IsBindable(engine::Key key);
    static KeyBindings Load();
    void Store() const;
    // The interface goes back with the pause keys and presses the focused control with the confirm keys.
    void ApplyTo(engine::ui::EventSystem& events) const;

    const Keys& KeysOf(KeyAction action) const { return _keys[static_cast<std::size_t>(action)]; }
    // The action's keyboard keys, or its pad buttons, in their order.
    Keys KeysOf(KeyAction action, bool pad) const;
    // Puts `key` in place of the action's key at `slot` among the keys of its kind (keyboard
    // or pad; appended past the end). When another action holds `key`, that action takes the
    // replaced key in its place (or drops it when there is none). A key that is not bindable
    // changes nothing.
    void Bind(KeyAction action, std::size_t slot, engine::Key key);

    static const char* ActionName(KeyAction action);
    nlohmann::json ToJson() const;
    // Actions the value leaves out keep their defaults; nothing when it is not a sound table.
    static std::optional<KeyBindings> FromJson(const nlohmann::json& stored);

    bool operator==(const KeyBindings&) const = default;

private:
    std::array<Keys, KeyActionCount> _keys;
};

}  // namespace control
