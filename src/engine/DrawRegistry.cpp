/*
 * Closes due gaps here, where both renderer types are complete.
 */
#include "engine/DrawRegistry.h"

#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"

namespace engine {

void DrawRegistry::CloseDueSlots() {
    _sprites.CloseIfDue();
    _texts.CloseIfDue();
}

}  // namespace engine
