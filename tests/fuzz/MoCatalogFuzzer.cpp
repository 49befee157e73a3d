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
    std::size_t bytes = 0;
    for (const auto& entry : catalog.Entries()) bytes += entry.context.size() + entry.id.size() + entry.text.size();
    fuzz::Check(bytes <= size, "entries hold no more than the file");
    return 0;
}
