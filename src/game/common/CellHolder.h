#pragma once

#include "engine/Component.h"

namespace common {

// A component that can hold a cell of the arena's rings in FieldPositionHelper's
// registry. The registry ends a holder by force when a newer one takes its cell or
// the cells are cleared; what that ending looks like is the holder's own business.
class CellHolder : public engine::Component {
public:
    virtual void ForceDestroy() = 0;
};

}  // namespace common
