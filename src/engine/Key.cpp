/*
 * Converts between Key values and their names through one array indexed by the enum's value, so
 * the two directions stay inverse as long as the array and the enum share one order.
 */
#include "engine/Key.h"

#include <array>

namespace engine {

namespace {

// In the order of Key.
constexpr std::array<std::string_view, KeyCount> KeyNames{
    "A",      "D",     "W",    "S",    "Left",  "Right", "Up",       "Down",    "Space",    "Enter",
    "Escape", "F11",   "P",    "R",    "M",     "Back",  "PadA",     "PadB",    "PadX",     "PadY",
    "PadLB",  "PadRB", "PadStart", "PadLeft", "PadRight", "PadUp", "PadDown"};

}  // namespace

std::string_view KeyName(Key key) {
    auto index = static_cast<std::size_t>(key);
    // Key::Count and values beyond it get an empty name.
    return index < KeyNames.size() ? KeyNames[index] : std::string_view();
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (std::size_t i = 0; i < KeyNames.size(); ++i)
        if (KeyNames[i] == name) return static_cast<Key>(i);
    return std::nullopt;
}

}  // namespace engine
