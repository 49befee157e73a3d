#pragma once

#include "engine/Component.h"

namespace common {

// Marks an object whose circle a debugging overlay may draw; does nothing in the game.
class DebugCircleDrawer : public engine::Cloneable<DebugCircleDrawer> {};

}  // namespace common
