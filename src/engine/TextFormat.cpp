/*
 * Fills numbered placeholders in a single pass. Argument text is appended without being scanned,
 * so braces inside it stay as they are.
 */
#include "engine/TextFormat.h"

namespace engine {

namespace {

// The argument index of a placeholder's inside ("12"), or -1 when it is not a plain index.
long IndexOf(std::string_view inside) {
    // At most four digits, so the index cannot pass 9999 and the sum below cannot overflow.
    if (inside.empty() || inside.size() > 4) return -1;
    long index = 0;
    for (char c : inside) {
        if (c < '0' || c > '9') return -1;
        index = index * 10 + (c - '0');
    }
    return index;
}

}  // namespace

std::string FormatText(std::string_view pattern, std::span<const FormatArgument> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        bool isDoubled = i + 1 < pattern.size() && pattern[i + 1] == c;
        // Pairs are tested before placeholders, so "{{0}}" comes out as "{0}" and takes no
        // argument.
        if ((c == '{' || c == '}') && isDoubled) {
            out += c;
            ++i;
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        auto close = pattern.find('}', i + 1);
        long index = close == std::string_view::npos ? -1 : IndexOf(pattern.substr(i + 1, close - i - 1));
        if (index < 0 || static_cast<std::size_t>(index) >= arguments.size()) {
            // Writes the brace alone and goes on with the next character, so "{x}" is copied
            // through unchanged.
            out += c;
            continue;
        }
        out += arguments[static_cast<std::size_t>(index)].Text();
        i = close;
    }
    return out;
}

}  // namespace engine
