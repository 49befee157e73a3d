// Any bytes as an SVG file: its size reads or is refused without a crash, and a size that
// reads is positive and within the bound on both sides.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "engine/SvgSize.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto read = engine::SvgSize::Of(std::string_view(reinterpret_cast<const char*>(data), size));
    if (read.Ok()) {
        fuzz::Check(read.size.x > 0 && read.size.x <= engine::SvgSize::MaxSide, "width within the bound");
        fuzz::Check(read.size.y > 0 && read.size.y <= engine::SvgSize::MaxSide, "height within the bound");
    }
    return 0;
}
