#pragma once

#include <utility>

#include "content/SortedSprite.h"
#include "engine/CircleCollider.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace content {

// The pieces every bullet template is made of: a logical root in the arena plane
// (bullet component, trigger circle, physics layer, its name as its tag) with a
// drawn child that follows it on the squashed arena and holds the shadow and the
// raised picture.
struct BulletParts {
    // How high a picture flies above its shadow, in drawn units.
    static constexpr float FlightHeight = 0.35f;
    static constexpr float Radius = 0.25f;

    engine::SceneObject& root;
    engine::CircleCollider& collider;
    engine::SceneObject& shadow;
    engine::SpriteRenderer& shadowRenderer;
    engine::SceneObject& sprite;
    engine::SpriteRenderer& spriteRenderer;

    // A drawn child that shows the logical root where the squashed arena has it.
    static engine::SceneObject& AddView(engine::SceneObject& root);

    // A template made before, by its name, as its kind.
    template <class Kind>
    static Kind& Existing(engine::World& world, const char* name) {
        return *world.Templates().Get(name).GetComponent<Kind>();
    }

    // A template root with its kind, and the parts the kind's fields point at.
    template <class Kind>
    static std::pair<Kind&, BulletParts> Make(engine::World& world, const char* name, int layer, const char* sprite) {
        auto& root = world.Templates().Create(name);
        root.tag = name;
        root.layer = layer;
        auto& kind = root.AddComponent<Kind>();
        auto& collider = root.AddComponent<engine::CircleCollider>();
        collider.radius = Radius;

        auto& view = AddView(root);
        auto& shadow = view.CreateChild("shadow");
        auto& shadowRenderer = SortedSprite::Add(view, shadow, "shadow", 0);
        auto& picture = view.CreateChild("sprite");
        picture.GetTransform().SetLocalPosition({0, FlightHeight, 0});
        auto& spriteRenderer = SortedSprite::Add(view, picture, sprite, 1);
        return {kind, BulletParts{root, collider, shadow, shadowRenderer, picture, spriteRenderer}};
    }
};

}  // namespace content
