#pragma once

#include "engine/LayerMask.h"

namespace common {

class LayerMaskExtensions {
public:
    // Whether the mask holds the physics layer.
    static bool Contains(engine::LayerMask layerMask, int layer) { return layerMask.Contains(layer); }
};

}  // namespace common
