#pragma once

#include <string>

namespace engine {

// A language the game's texts are offered in.
struct Locale {
    std::string code;  // "en", "de"
    std::string name;  // as its own speakers write it: "English", "Deutsch"
    int sortOrder = 0;  // place in the list of available locales, lowest first

    bool operator==(const Locale&) const = default;
};

}  // namespace engine
