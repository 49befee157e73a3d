/*
 * Joins the caller's text and SDL_GetError() into one exception message.
 */
#include "engine/sdl/SdlError.h"

#include <SDL.h>

namespace engine::sdl {

SdlError::SdlError(const std::string& what) : std::runtime_error(what + ": " + SDL_GetError()) {}

}  // namespace engine::sdl
