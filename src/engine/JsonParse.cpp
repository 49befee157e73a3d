#include "engine/JsonParse.h"

#include <optional>
#include <system_error>

#include "engine/DecimalText.h"

namespace engine {

namespace {

bool IsNumberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

// One pass over the text outside its strings: the nesting is measured, and numbers
// too large for a double are quoted. Returns the text to parse, or nothing when the
// nesting is too deep.
std::optional<std::string> Prepare(std::string_view text, int maxDepth, bool& changed) {
    std::string out;
    std::size_t copied = 0;  // text before this index is already in `out`
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '"') {
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '{' || c == '[') {
            if (++depth > maxDepth) return std::nullopt;
        } else if (c == '}' || c == ']') {
            --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            std::size_t end = i;
            while (end < text.size() && IsNumberChar(text[end])) ++end;
            double ignored = 0;
            if (ReadDecimal(text.data() + i, text.data() + end, ignored).error == std::errc::result_out_of_range) {
                out.append(text.substr(copied, i - copied));
                out.append("\"").append(text.substr(i, end - i)).append("\"");
                copied = end;
                changed = true;
            }
            i = end - 1;
        }
    }
    if (!changed) return std::string();
    out.append(text.substr(copied));
    return out;
}

}  // namespace

JsonParse JsonParse::Of(std::string_view text, int maxDepth) {
    JsonParse result;
    bool changed = false;
    auto prepared = Prepare(text, maxDepth, changed);
    if (!prepared) {
        result.error = "is nested deeper than " + std::to_string(maxDepth) + " levels";
        return result;
    }
    auto parsed = nlohmann::json::parse(changed ? std::string_view(*prepared) : text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        result.error = "is not valid JSON";
        return result;
    }
    result.value = std::move(parsed);
    return result;
}

}  // namespace engine
