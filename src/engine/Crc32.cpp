/*
 * Computes the checksum a byte at a time, lowest bit first, from a table built at compile time.
 */
#include "engine/Crc32.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Carries one byte value through its eight bit steps.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto Table = MakeTable();

}  // namespace

std::uint32_t Crc32(std::string_view bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (char byte : bytes) crc = Table[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    // Undoes the starting value, so empty input gives 0.
    return crc ^ 0xFFFFFFFFu;
}

}  // namespace engine
