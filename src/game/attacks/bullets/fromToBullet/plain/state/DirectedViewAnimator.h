#pragma once

#include "game/attacks/bullets/core/state/processors/core/adapters/ViewAnimatorAdapter.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Vector.h"

namespace attacks::bullets::fromToBullet::plain::state {

// Turns the bullet's picture, drawn heading down, along its flight as the squashed
// arena shows it. It never ends its state.
class DirectedViewAnimator : public core::state::processors::core::adapters::ViewAnimatorAdapter {
public:
    DirectedViewAnimator(engine::Vec2 from, engine::Vec2 to, engine::Ref<engine::SceneObject> spriteTransform);

    void Start() override;

private:
    static constexpr engine::Vec2 _defaultSpriteDirection{0, -1};

    engine::Vec2 _from;
    engine::Vec2 _to;
    engine::Ref<engine::SceneObject> _spriteTransform;
};

}  // namespace attacks::bullets::fromToBullet::plain::state
