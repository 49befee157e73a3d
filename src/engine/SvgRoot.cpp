/*
 * Finds the root tag of an SVG text, splits its attributes and can rewrite the tag so that the
 * picture shows only a rectangle of itself. AttributesText, Attributes and Find return views into
 * the caller's text and copy nothing, so that text must outlive them. Cut also relies on this: it
 * finds where the tag's attributes begin and end by subtracting the text's pointer from the
 * view's.
 */
#include "engine/SvgRoot.h"

#include <array>
#include <cstdio>
#include <cstdlib>

#include "engine/DecimalText.h"

namespace engine {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == ':' || c == '.';
}

// Four numbers apart by spaces or commas; nothing for anything else.
std::optional<std::array<double, 4>> ViewBox(std::string_view value) {
    std::array<double, 4> numbers{};
    const char* at = value.data();
    const char* end = value.data() + value.size();
    for (double& number : numbers) {
        while (at < end && (IsSpace(*at) || *at == ',')) ++at;
        const DecimalRead read = ReadDecimal(at, end, number);
        // A read that consumed nothing counts as a failure too, so an empty or short list is
        // refused.
        if (read.error != std::errc{} || read.end == at) return std::nullopt;
        at = read.end;
    }
    while (at < end && (IsSpace(*at) || *at == ',')) ++at;
    // Text left after the fourth number refuses the whole value, as in "0 0 10 10 5".
    if (at != end) return std::nullopt;
    return numbers;
}

// The fewest decimals that read back as the same number (through the C library, as not every
// C++ library writes floating point with <charconv>).
void Append(std::string& out, double number) {
    // Fixed notation too long for the buffer is cut short by snprintf, fails to read back and ends
    // in the fallback below.
    std::array<char, 64> digits{};
    for (int decimals = 0; decimals <= 17; ++decimals) {
        std::snprintf(digits.data(), digits.size(), "%.*f", decimals, number);
        if (std::strtod(digits.data(), nullptr) == number) break;
        // Reached by values such as 1e-20, which 17 decimals print as zero; 17 significant digits
        // bring back any finite double.
        if (decimals == 17) std::snprintf(digits.data(), digits.size(), "%.17g", number);
    }
    out.append(digits.data());
}

}  // namespace

std::optional<std::string_view> SvgRoot::AttributesText(std::string_view text) {
    for (std::size_t at = text.find("<svg"); at != std::string_view::npos; at = text.find("<svg", at + 1)) {
        std::size_t begin = at + 4;
        // Skips longer names that merely begin with these letters, such as "<svgx".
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
        // Giving up here, instead of trying a later "<svg", keeps the search from rescanning the
        // same tail for every candidate.
        return std::nullopt;
    }
    return std::nullopt;
}

std::vector<SvgRoot::Attribute> SvgRoot::Attributes(std::string_view attributes) {
    std::vector<Attribute> found;
    std::size_t i = 0;
    while (i < attributes.size()) {
        while (i < attributes.size() && (IsSpace(attributes[i]) || attributes[i] == '/')) ++i;
        std::size_t nameBegin = i;
        while (i < attributes.size() && IsNameChar(attributes[i])) ++i;
        std::string_view name = attributes.substr(nameBegin, i - nameBegin);
        if (name.empty()) break;  // not an attribute list we can follow
        while (i < attributes.size() && IsSpace(attributes[i])) ++i;
        // The name is already behind `i`, so the loop still advances: in `hidden width="5"` the
        // next pass starts at `width`.
        if (i >= attributes.size() || attributes[i] != '=') continue;  // an attribute without a value
        ++i;
        while (i < attributes.size() && IsSpace(attributes[i])) ++i;
        if (i >= attributes.size() || (attributes[i] != '"' && attributes[i] != '\'')) break;
        char quote = attributes[i++];
        // Only the quote that opened the value closes it, so the other kind may stand inside.
        std::size_t valueEnd = attributes.find(quote, i);
        if (valueEnd == std::string_view::npos) break;
        found.push_back({name, attributes.substr(i, valueEnd - i)});
        i = valueEnd + 1;
    }
    return found;
}

std::optional<std::string_view> SvgRoot::Find(std::string_view attributesText, std::string_view name) {
    // With duplicate names the first one wins.
    for (const Attribute& attribute : Attributes(attributesText))
        if (attribute.name == name) return attribute.value;
    return std::nullopt;
}

std::optional<std::string> SvgRoot::Band(std::string_view text, double top, double height) {
    return Cut(text, 0, top, 1, height);
}

std::optional<std::string> SvgRoot::Cut(std::string_view text, double left, double top, double width, double height) {
    auto attributesText = AttributesText(text);
    if (!attributesText) return std::nullopt;
    auto viewBoxText = Find(*attributesText, "viewBox");
    auto viewBox = viewBoxText ? ViewBox(*viewBoxText) : std::nullopt;
    // An empty or negative viewBox has no area to take shares of.
    if (!viewBox || (*viewBox)[2] <= 0 || (*viewBox)[3] <= 0) return std::nullopt;
    const auto [x, y, w, h] = *viewBox;
    // The part's own size in viewBox units, so it keeps the picture's scale and proportions.
    std::string band(text.substr(0, static_cast<std::size_t>(attributesText->data() - text.data())));
    // The three attributes that set size and view are left out here and written anew after the
    // loop.
    for (const Attribute& attribute : Attributes(*attributesText))
        if (attribute.name != "width" && attribute.name != "height" && attribute.name != "viewBox") {
            // A value holding a double quote must have been written in single quotes, so it cannot
            // hold one of those and they are sure to fit.
            const char quote = attribute.value.find('"') == std::string_view::npos ? '"' : '\'';
            band.append(" ").append(attribute.name).append(1, '=').append(1, quote).append(attribute.value).append(1, quote);
        }
    band += " width=\"";
    Append(band, w * width);
    band += "\" height=\"";
    Append(band, h * height);
    band += "\" viewBox=\"";
    // The shares are measured from the viewBox's own origin, which need not be 0. With viewBox "0
    // 0 100 50", left 0, top 0.5, width 1 and height 0.5, the new root has width 100, height 25
    // and viewBox "0 25 100 25".
    Append(band, x + w * left);
    band += ' ';
    Append(band, y + h * top);
    band += ' ';
    Append(band, w * width);
    band += ' ';
    Append(band, h * height);
    band += '"';
    // The rest starts at the tag's closing '>', which AttributesText left out of its view.
    band.append(text.substr(static_cast<std::size_t>(attributesText->data() + attributesText->size() - text.data())));
    return band;
}

}  // namespace engine
