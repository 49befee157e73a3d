#pragma once

namespace engine {
class SceneObject;
class SpriteRenderer;
}  // namespace engine

namespace content {

// A picture on a part of a drawn object, sorted by the height of that drawn object.
class SortedSprite {
public:
    // `zOrderOffset` keeps the parts of one object in order among themselves (shadow 0, body 1).
    static engine::SpriteRenderer& Add(engine::SceneObject& view, engine::SceneObject& part, const char* sprite,
                                       int zOrderOffset);
};

}  // namespace content
