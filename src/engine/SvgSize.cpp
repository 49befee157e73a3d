#include "engine/SvgSize.h"

#include <optional>

#include "engine/SvgRoot.h"

namespace engine {

namespace {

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
    auto attributes = SvgRoot::AttributesText(text);
    if (!attributes) {
        result.error = "has no whole <svg> element";
        return result;
    }
    float sides[2] = {};
    const char* names[2] = {"width", "height"};
    for (int side = 0; side < 2; ++side) {
        auto value = SvgRoot::Find(*attributes, names[side]);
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
