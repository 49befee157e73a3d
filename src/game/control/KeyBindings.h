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

// The keys bound to each action, stored under "keyBindings" as an object of action
// names ("stepLeft", "stepRight", "pause", "confirm") to lists of key names. A key
// is bound to one action at most: binding it elsewhere swaps it with that action's
// key. A stored value that is not such an object, or binds a key twice or an action
// to nothing, reads as the defaults, with one warning.
class KeyBindings {
public:
    static constexpr const char* KeyBindingsKey = "keyBindings";
    using Keys = std::vector<engine::Key>;

    // A, Left to step left; D, Right to step right; Escape to pause; Enter to confirm.
    static KeyBindings Defaults();
    static KeyBindings Load();
    void Store() const;
    // The interface goes back with the pause keys and presses the focused control with the confirm keys.
    void ApplyTo(engine::ui::EventSystem& events) const;

    const Keys& KeysOf(KeyAction action) const { return _keys[static_cast<std::size_t>(action)]; }
    // Puts `key` in place of the action's key at `slot` (appended past the end). When another
    // action holds `key`, that action takes the replaced key in its place (or drops it when there is none).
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
