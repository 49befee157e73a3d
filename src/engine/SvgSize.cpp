#include "engine/SvgSize.h"

#include <optional>

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

// The text of the root element's attributes: from after "<svg" to its closing '>',
// which a quoted value may hold. Nothing when there is no whole <svg> tag.
std::optional<std::string_view> RootAttributes(std::string_view text) {
    for (std::size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        std::size_t begin = at + 4;
        if (begin < text.size() && !IsSpace(text[begin]) && text[begin] != '>' && text[begin] != '/') continue;
        char quote = 0;
        for (std::size_t i = begin; i < text.size(); ++i) {
            char c = text[i];
            if (quote) {
                if (c == quote) quote = 0;
            } else if (c == '"' || c == '\'') {
                quote = c;
            } else if (c == '>') {
                return text.substr(begin, i - begin);
            }
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// The value of the attribute, unquoted; nothing when the element lacks it.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view wanted) {
    std::size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && (IsSpace(attributes[i]) || attributes[i] == '/')) ++i;
        std::size_t nameBegin = i;
        while (i < attributes.size() && IsNameChar(attributes[i])) ++i;
        std::string_view name = attributes.substr(nameBegin, i - nameBegin);
        if (name.empty()) return std::nullopt;  // not an attribute list we can follow
        while (i < attributes.size() && IsSpace(attributes[i])) ++i;
        if (i >= attributes.size() || attributes[i] != '=') continue;  // an attribute without a value
        ++i;
        while (i < attributes.size() && IsSpace(attributes[i])) ++i;
        if (i >= attributes.size() || (attributes[i] != '"' && attributes[i] != '\'')) return std::nullopt;
        char quote = attributes[i++];
        std::size_t valueEnd = attributes.find(quote, i);
        if (valueEnd == std::string_view::npos) return std::nullopt;
        std::string_view value = attributes.substr(i, valueEnd - i);
        i = valueEnd + 1;
        if (name == wanted) return value;
    }
    return std::nullopt;
}

// A side's length: digits with at most one decimal point, then "px" or nothing. Digits
// past the bound stop the reading, so no length of text can overflow it.
std::optional<float> Length(std::string_view value, bool& tooLarge) {
    if (value.ends_with("px")) value.remove_suffix(2);
    if (value.empty()) return std::nullopt;
    double number = 0;
    double scale = 0;  // 0 before the decimal point, then the place of the next digit
    bool digits = false;
    for (char c : value) {
        if (c == '.' && scale == 0) {
            scale = 0.1;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (scale == 0) {
                number = number * 10 + (c - '0');
                if (number > SvgSize::MaxSide) {
                    tooLarge = true;
                    return std::nullopt;
                }
            } else {
                number += (c - '0') * scale;
                scale /= 10;
            }
        } else {
            return std::nullopt;
        }
    }
    if (!digits) return std::nullopt;
    return static_cast<float>(number);
}

}  // namespace

SvgSize SvgSize::Of(std::string_view text) {
    SvgSize result;
    auto attributes = RootAttributes(text);
    if (!attributes) {
        result.error = "has no whole <svg> element";
        return result;
    }
    float sides[2] = {};
    const char* names[2] = {"width", "height"};
    for (int side = 0; side < 2; ++side) {
        auto value = Attribute(*attributes, names[side]);
        bool tooLarge = false;
        auto length = value ? Length(*value, tooLarge) : std::nullopt;
        if (tooLarge || (length && *length > MaxSide)) {
            result.error = std::string("is larger than 4096 px a side (its ") + names[side] + " is \"" +
                           std::string(value->substr(0, 20)) + (value->size() > 20 ? "..." : "") + "\")";
            return result;
        }
        if (!length || *length <= 0) {
            result.error = std::string("has no ") + names[side] + " in pixels on its <svg> element";
            return result;
        }
        sides[side] = *length;
    }
    result.size = {sides[0], sides[1]};
    return result;
}

}  // namespace engine
