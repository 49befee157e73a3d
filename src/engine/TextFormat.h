#pragma once

#include <concepts>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// One value put into a localised text: a string or a number, kept as its text.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _text(text) {}
    FormatArgument(const char* text) : _text(text ? text : "") {}
    FormatArgument(const std::string& text) : _text(text) {}
    template <std::integral Integer>
        requires(!std::same_as<Integer, bool> && !std::same_as<Integer, char>)
    FormatArgument(Integer value) : _text(std::to_string(value)) {}

    const std::string& Text() const { return _text; }

private:
    std::string _text;
};

// Puts the arguments into the placeholders {0}, {1}, ... of `pattern`; "{{" and "}}"
// write single braces. A placeholder naming no argument stays as it is written, so
// a translation with a slip still shows everything else.
std::string FormatText(std::string_view pattern, std::span<const FormatArgument> arguments);

}  // namespace engine
