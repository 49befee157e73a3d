// Any bytes as a compiled catalogue: they read or are refused with a reason, never read past
// their end; a refused file gives no entries.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/MoCatalog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto catalog = engine::MoCatalog::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!catalog.Problem().empty()) fuzz::Check(catalog.Entries().empty(), "a refused catalogue has no entries");
    // Strings may share the file's bytes, so each string is bounded by the file, not their sum.
    for (const auto& entry : catalog.Entries()) {
        fuzz::Check(entry.context.size() + entry.id.size() < size, "an original holds no more than the file");
        fuzz::Check(entry.text.size() < size, "a translation holds no more than the file");
    }
    return 0;
}
