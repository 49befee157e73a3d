#pragma once

#include <stdexcept>
#include <string>

namespace engine::sdl {

// A failed SDL call, with SDL's own message.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what);
};

}  // namespace engine::sdl
