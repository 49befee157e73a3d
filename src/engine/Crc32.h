#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The CRC-32 of IEEE 802.3 (as zlib and PNG compute it). It tells every change of up to
// 32 bits in a row and every single flipped bit, which is what damage at rest looks like.
std::uint32_t Crc32(std::string_view bytes);

}  // namespace engine
