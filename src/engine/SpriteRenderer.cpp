#include "engine/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::OnCreate() {
    static std::uint64_t created = 0;
    *_creationIndex = ++created;
}

}  // namespace engine
