#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// JSON text read from a file that may be damaged or hostile. The text must follow the
// grammar of RFC 8259 exactly: nothing before or after the one value but white space,
// no byte the grammar does not allow (a NUL included); a leading byte order mark is passed over. Nesting deeper than MaxDepth is
// refused, so nothing that reads or writes the value later can run out of stack. A
// number too large for a double is kept as a string of its own text, so the one value
// reads as damaged while the rest of the text stays usable.
struct JsonParse {
    static constexpr int MaxDepth = 64;

    nlohmann::json value;  // null when the text could not be read
    std::string error;     // what was wrong; empty when the text was read

    bool Ok() const { return error.empty(); }

    static JsonParse Of(std::string_view text, int maxDepth = MaxDepth);
};

}  // namespace engine
