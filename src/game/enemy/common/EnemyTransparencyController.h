#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace enemy::common {

// Makes the boss half-transparent while the player stands behind it, on the far
// half of the arena, so the player stays in sight.
class EnemyTransparencyController : public engine::Cloneable<EnemyTransparencyController> {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    // Tints the sprite's material, leaving its colour to the damage flash.
    void SetTransparent(bool isTransparent);
    // False once there is no player.
    bool isPlayerOnTopPartOfArena() const;

protected:
    void Start() override;
    // Writes the tint only when the player crosses to the other half.
    void Update() override;

private:
    // The far half of the arena lies above this world y; the line itself belongs to the near half.
    static constexpr float TopPartOfArenaMinY = 1;

    engine::Color _transparent{1, 1, 1, 0.5f};
    bool _isTransparent = false;
    engine::Ref<engine::SceneObject> _playerObject;
};

}  // namespace enemy::common
