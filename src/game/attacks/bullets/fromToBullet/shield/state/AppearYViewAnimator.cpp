/*
 * Brings a bullet's picture into place while it and its shadow turn from clear to opaque. Start
 * remembers where the picture belongs, sets the opening look and runs the move and both fades side
 * by side over one duration; Finish stops them. Both sprites and the picture's object must be set,
 * as Start uses them unchecked.
 */
#include "game/attacks/bullets/fromToBullet/shield/state/AppearYViewAnimator.h"

#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"
#include "tween/ObjectTweens.h"

namespace attacks::bullets::fromToBullet::shield::state {

using core::state::processors::common::impl::ViewTweens;

AppearYViewAnimator::AppearYViewAnimator(engine::Ref<engine::SpriteRenderer> bulletSprite,
                                         engine::Ref<engine::SpriteRenderer> shadowSprite,
                                         engine::Ref<engine::SceneObject> spriteTransform, float fromY,
                                         float duration)
    : _bulletSprite(std::move(bulletSprite)),
      _shadowSprite(std::move(shadowSprite)),
      _spriteTransform(std::move(spriteTransform)),
      _fromY(fromY),
      _duration(duration) {}

void AppearYViewAnimator::Start() {
    engine::Transform& sprite = _spriteTransform->GetTransform();
    // Has to be read before the picture is moved, or the target would equal the starting point and
    // nothing would rise.
    engine::Vec3 target = sprite.LocalPosition();
    // x and z start at 0 as well: with _fromY -1 and a resting place of (0, 0.5, 0) the picture
    // climbs 1.5 units straight up.
    sprite.SetLocalPosition({0, _fromY, 0});
    _bulletSprite->color = engine::Color::Clear();
    _shadowSprite->color = engine::Color::Clear();
    _animationSequence = tween::NewSequence()
                             .Join(tween::LocalMoveTo(*_spriteTransform, target, _duration))
                             .Join(ViewTweens::Fade(*_bulletSprite, 1, _duration))
                             .Join(ViewTweens::Fade(*_shadowSprite, 1, _duration));
}

// Stops the move and the fades together if the state ends before they are done.
void AppearYViewAnimator::Finish() { _animationSequence.Kill(); }

}  // namespace attacks::bullets::fromToBullet::shield::state
