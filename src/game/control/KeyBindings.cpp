/*
 * Keeps a list of keys per action, edits it, and turns it into JSON text and back. Load reads the
 * text through FromJson, which lays the stored lists over the defaults and refuses the whole value
 * at the first bad entry, whereupon Load returns the defaults. Bind and FromJson both turn away
 * unbindable keys and treat keyboard and pad keys as separate kinds. What Bind changes stays in
 * the object until Store writes it, and reaches the interface only through ApplyTo.
 */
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

// Indexed by KeyAction, so the order must match the enum. These are also the stored object's field
// names: after a rename the old field is no longer found and that action falls back to its
// defaults.
constexpr std::array<const char*, KeyActionCount> ActionNames{"stepLeft", "stepRight", "pause", "confirm"};

}  // namespace

KeyBindings KeyBindings::Defaults() {
    using engine::Key;
    KeyBindings bindings;
    // One list per action, in the order of KeyAction.
    bindings._keys = {Keys{Key::A, Key::Left, Key::PadLeft}, Keys{Key::D, Key::Right, Key::PadRight},
                      Keys{Key::Escape, Key::PadStart}, Keys{Key::Enter, Key::PadA}};
    return bindings;
}

bool KeyBindings::IsBindable(engine::Key key) {
    const auto& always = engine::ui::EventSystem::AlwaysBackKeys;
    return std::find(always.begin(), always.end(), key) == always.end();
}

KeyBindings::Keys KeyBindings::KeysOf(KeyAction action, bool pad) const {
    Keys kind;
    for (engine::Key key : KeysOf(action))
        if (engine::IsPadKey(key) == pad) kind.push_back(key);
    return kind;
}

const char* KeyBindings::ActionName(KeyAction action) { return ActionNames[static_cast<std::size_t>(action)]; }

KeyBindings KeyBindings::Load() {
    std::optional<nlohmann::json> stored = engine::Preferences::Instance().GetValue(KeyBindingsKey);
    if (!stored) return Defaults();
    // Stored as the text of the object, as the store keeps texts; an object as it is serves too.
    nlohmann::json value = *stored;
    if (value.is_string()) value = engine::JsonParse::Of(value.get<std::string>()).value;
    if (std::optional<KeyBindings> read = FromJson(value)) return *read;
    // Remembers the refused values by their text, so repeated loads of the same one warn once and
    // a different one warns again.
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
    if (!IsBindable(key)) return;
    Keys& keys = _keys[static_cast<std::size_t>(action)];
    // The slot counts among the keys of the key's own kind; past them it is appended after the last.
    bool pad = engine::IsPadKey(key);
    // With A, Left, PadLeft, a pad button for slot 0 skips both keyboard keys and gets place 2,
    // replacing PadLeft; a keyboard key for slot 2 finds only two of its kind and also gets place
    // 2, but is inserted before PadLeft.
    std::size_t place = keys.size();
    for (std::size_t i = 0, ofKind = 0; i < keys.size(); ++i) {
        if (engine::IsPadKey(keys[i]) != pad) continue;
        place = i + 1;
        if (ofKind++ == slot) {
            place = i;
            break;
        }
    }
    bool replacing = place < keys.size() && engine::IsPadKey(keys[place]) == pad;
    std::optional<engine::Key> replaced;
    if (replacing) {
        // The key is already in its slot; going on would only swap it with itself.
        if (keys[place] == key) return;
        replaced = keys[place];
    }
    // Runs before the key is written to its new place, or the search could find that fresh copy
    // instead of the old one.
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
    // Erasing from the action's own list shortens it: with just A and Left, appending A again has
    // place 2, but only Left remains, so the place becomes 1.
    place = std::min(place, keys.size());
    if (replacing)
        keys[place] = key;
    else
        keys.insert(keys.begin() + static_cast<std::ptrdiff_t>(place), key);
}

std::optional<KeyBindings> KeyBindings::FromJson(const nlohmann::json& stored) {
    if (!stored.is_object()) return std::nullopt;
    KeyBindings bindings = Defaults();
    for (std::size_t a = 0; a < KeyActionCount; ++a) {
        auto found = stored.find(ActionNames[a]);
        if (found == stored.end()) continue;
        // An empty list is refused, not read as a missing one, which would keep the defaults.
        if (!found->is_array() || found->empty()) return std::nullopt;
        Keys keys;
        for (const nlohmann::json& name : *found) {
            std::optional<engine::Key> key = name.is_string() ? engine::KeyFromName(name.get<std::string>()) : std::nullopt;
            if (!key || !IsBindable(*key)) return std::nullopt;
            keys.push_back(*key);
        }
        bindings._keys[a] = std::move(keys);
    }
    // A kind the stored list leaves out keeps its defaults, where no other action took them:
    // a table written before pads were bound keeps the pad working.
    const KeyBindings defaults = Defaults();
    // Waits until every stored list is read, so that a default key taken by a later action is seen
    // as taken. A confirm list of PadA alone becomes PadA, Enter.
    for (bool pad : {false, true})
        for (std::size_t a = 0; a < KeyActionCount; ++a) {
            auto action = static_cast<KeyAction>(a);
            if (!bindings.KeysOf(action, pad).empty()) continue;
            for (engine::Key key : defaults.KeysOf(action, pad)) {
                bool taken = std::any_of(bindings._keys.begin(), bindings._keys.end(), [key](const Keys& keys) {
                    return std::find(keys.begin(), keys.end(), key) != keys.end();
                });
                if (!taken) bindings._keys[a].push_back(key);
            }
        }
    // One action per key, whichever actions the value named.
    std::set<engine::Key> used;
    // Also catches a clash with an unnamed action: a value that only gives Left to confirm is
    // refused, as stepLeft still holds Left by default.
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
