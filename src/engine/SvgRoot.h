#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The start tag of an SVG text's root <svg> element, read in one pass with no regular expression,
// so a hostile file costs time in proportion to its length and no stack.
struct SvgRoot {
    struct Attribute {
        std::string_view name;
        std::string_view value;  // unquoted
    };

    // The text of the root element's attributes: from after "<svg" to its closing '>', which a
    // quoted value may hold. Nothing when there is no whole <svg> tag.
    static std::optional<std::string_view> AttributesText(std::string_view text);
    // The attributes in their order, as far as they can be followed; one without a value is left out.
    static std::vector<Attribute> Attributes(std::string_view attributesText);
    // The value of the attribute, unquoted; nothing when the element lacks it.
    static std::optional<std::string_view> Find(std::string_view attributesText, std::string_view name);

    // The text drawn as the horizontal band of its picture from `top` down `height`, both shares of
    // its height: its root's viewBox cut to the band, the rest of the text as it was. Nothing when
    // the root or its viewBox cannot be read.
    static std::optional<std::string> Band(std::string_view text, double top, double height);
    // The same for a rectangle of its picture: from `left` across `width` (shares of its width)
    // and from `top` down `height`.
    static std::optional<std::string> Cut(std::string_view text, double left, double top, double width, double height);
};

}  // namespace engine
