#pragma once

#include <string>

namespace engine {

// Writes the whole of `text` to the open file `fd`, again after an interrupted or short write.
// False when a write fails or writes nothing.
bool WriteAll(int fd, const std::string& text);

}  // namespace engine
