#pragma once

#include <cstddef>

namespace engine {

// Lists whose leaving entries only clear their place close those holes once they are as many as
// the entries left. A close then moves no more entries than have left since the one before, so
// leaving costs the same however long the list is, and a list never grows past twice its entries.
constexpr bool TimeToClose(std::size_t holes, std::size_t size) { return holes > 0 && 2 * holes >= size; }

}  // namespace engine
