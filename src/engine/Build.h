#pragma once

namespace engine {

// Development builds (the default configuration) carry extra checks and debug
// drawing; the released game (scripts/play) is built without them.
#ifdef RINGBOUND_DEVELOPMENT_BUILD
inline constexpr bool IsDevelopmentBuild = true;
#else
inline constexpr bool IsDevelopmentBuild = false;
#endif

}  // namespace engine
