/*
 * Keeps a sprite renderer listed in its world's DrawRegistry while it is enabled, and caches the
 * catalog entry its sprite name leads to.
 */
#include "engine/SpriteRenderer.h"

#include "engine/DrawRegistry.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"

namespace engine {

void SpriteRenderer::OnCreate() {
    static std::uint64_t created = 0;
    *_creationIndex = ++created;
}

void SpriteRenderer::OnEnable() { GetWorld().Service<DrawRegistry>().Sprites().Add(*this); }

void SpriteRenderer::OnDisable() { GetWorld().Service<DrawRegistry>().Sprites().Remove(*this); }

const SpriteInfo* SpriteRenderer::Resolve(const SpriteCatalog& catalog) const {
    Resolved& resolved = *_resolved;
    // Compares the serial, not the catalog's address: SetShared puts a new catalog into the same
    // object, where the cached pointer would dangle.
    if (resolved.catalog != catalog.Serial() || resolved.name != sprite.name) {
        resolved.name = sprite.name;
        resolved.catalog = catalog.Serial();
        resolved.info = sprite.IsEmpty() ? nullptr : catalog.Find(sprite.name);
    }
    return resolved.info;
}

}  // namespace engine
