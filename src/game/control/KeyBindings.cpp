#include "game/control/KeyBindings.h"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/JsonParse.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/EventSystem.h"

namespace control {

namespace {

constexpr std::array<const char*, KeyActionCount> ActionNames{"stepLeft", "stepRight", "pause", "confirm"};

}  // namespace

KeyBindings KeyBindings::Defaults() {
    using engine::Key;
    KeyBindings bindings;
    bindings._keys = {Keys{Key::A, Key::Left}, Keys{Key::D, Key::Right}, Keys{Key::Escape}, Keys{Key::Enter}};
    return bindings;
}

const char* KeyBindings::ActionName(KeyAction action) { return ActionNames[static_cast<std::size_t>(action)]; }

KeyBindings KeyBindings::Load() {
    std::optional<nlohmann::json> stored = engine::Preferences::Instance().GetValue(KeyBindingsKey);
    if (!stored) return Defaults();
    // Stored as the text of the object, as the store keeps texts; an object as it is serves too.
    nlohmann::json value = *stored;
    if (value.is_string()) value = engine::JsonParse::Of(value.get<std::string>()).value;
    if (std::optional<KeyBindings> read = FromJson(value)) return *read;
    static std::set<std::string> told;
    if (told.insert(stored->dump()).second)
        engine::Log::Warning(std::string("preferences: \"") + KeyBindingsKey +
                             "\" does not bind every action to keys of its own; the default keys serve instead");
    return Defaults();
}

void KeyBindings::Store() const { engine::Preferences::Instance().SetString(KeyBindingsKey, ToJson().dump()); }

void KeyBindings::ApplyTo(engine::ui::EventSystem& events) const {
    events.SetBackKeys(KeysOf(KeyAction::Pause));
    events.SetSubmitKeys(KeysOf(KeyAction::Confirm));
}

void KeyBindings::Bind(KeyAction action, std::size_t slot, engine::Key key) {
    Keys& keys = _keys[static_cast<std::size_t>(action)];
    std::optional<engine::Key> replaced;
    if (slot < keys.size()) {
        if (keys[slot] == key) return;
        replaced = keys[slot];
    }
    for (Keys& other : _keys) {
        auto held = std::find(other.begin(), other.end(), key);
        if (held == other.end()) continue;
        // In the action's own list this swaps the two places.
        if (replaced)
            *held = *replaced;
        else
            other.erase(held);
        break;
    }
    slot = std::min(slot, keys.size());
    if (slot < keys.size())
        keys[slot] = key;
    else
        keys.push_back(key);
}

std::optional<KeyBindings> KeyBindings::FromJson(const nlohmann::json& stored) {
    if (!stored.is_object()) return std::nullopt;
    KeyBindings bindings = Defaults();
    for (std::size_t a = 0; a < KeyActionCount; ++a) {
        auto found = stored.find(ActionNames[a]);
        if (found == stored.end()) continue;
        if (!found->is_array() || found->empty()) return std::nullopt;
        Keys keys;
        for (const nlohmann::json& name : *found) {
            std::optional<engine::Key> key = name.is_string() ? engine::KeyFromName(name.get<std::string>()) : std::nullopt;
            if (!key) return std::nullopt;
            keys.push_back(*key);
        }
        bindings._keys[a] = std::move(keys);
    }
    // One action per key, whichever actions the value named.
    std::set<engine::Key> used;
    for (const Keys& keys : bindings._keys)
        for (engine::Key key : keys)
            if (!used.insert(key).second) return std::nullopt;
    return bindings;
}

nlohmann::json KeyBindings::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    for (std::size_t a = 0; a < KeyActionCount; ++a) {
        nlohmann::json names = nlohmann::json::array();
        for (engine::Key key : _keys[a]) names.push_back(std::string(engine::KeyName(key)));
        json[ActionNames[a]] = names;
    }
    return json;
}

}  // namespace control
