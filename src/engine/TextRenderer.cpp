/*
 * Keeps a text listed in its world's DrawRegistry while it is enabled, and numbers it once at
 * creation for ordering ties.
 */
#include "engine/TextRenderer.h"

#include "engine/DrawRegistry.h"
#include "engine/World.h"

namespace engine {

void TextRenderer::OnCreate() {
    static std::uint64_t created = 0;
    *_creationIndex = ++created;
}

void TextRenderer::OnEnable() { GetWorld().Service<DrawRegistry>().Texts().Add(*this); }

void TextRenderer::OnDisable() { GetWorld().Service<DrawRegistry>().Texts().Remove(*this); }

}  // namespace engine
