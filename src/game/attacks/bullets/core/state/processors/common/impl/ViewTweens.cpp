/*
 * Builds tweens on a sprite's alpha or an object's scale; the Join helpers take the present value
 * as the goal, zero it and leave playback to the caller's sequence.
 */
#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"

#include "tween/ObjectTweens.h"
#include "tween/ValueTweens.h"

namespace attacks::bullets::core::state::processors::common::impl {

tween::Tween ViewTweens::Fade(engine::SpriteRenderer& sprite, float alpha, float duration) {
    return tween::ToOf(
        sprite, [&sprite] { return sprite.color.a; }, [&sprite](float a) { sprite.color.a = a; }, alpha, duration);
}

void ViewTweens::JoinFadeIn(tween::Sequence& sequence, engine::SpriteRenderer& sprite, float duration) {
    // Read before the zero is written, or the fade would aim at 0.
    float alpha = sprite.color.a;
    sprite.color.a = 0;
    sequence.Join(Fade(sprite, alpha, duration));
}

void ViewTweens::JoinGrow(tween::Sequence& sequence, engine::SceneObject& object, float duration) {
    // A second call during a growth would take the partly grown scale as its goal.
    engine::Vec3 scale = object.GetTransform().LocalScale();
    object.GetTransform().SetLocalScale({0, 0, 0});
    sequence.Join(tween::ScaleTo(object, scale, duration));
}

}  // namespace attacks::bullets::core::state::processors::common::impl
