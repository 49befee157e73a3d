/*
 * Steps a cocoon through its crack pictures and then swaps the picture for two halves that fly
 * apart. The halves are animated independently, and a missing renderer just skips its part.
 */
#include "game/enemy/specific/Cocoon.h"

#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"
#include "tween/ObjectTweens.h"
#include "tween/Sequence.h"

namespace enemy::specific {

using attacks::bullets::core::state::processors::common::impl::ViewTweens;

void Cocoon::NextState() {
    // With three stages, calls show 0, 1 and 2; the index then rests at 3 and further calls change
    // nothing.
    if (_currStateId >= static_cast<int>(states.size())) return;
    if (statesRenderer) statesRenderer->sprite = states[static_cast<std::size_t>(_currStateId)];
    ++_currStateId;
}

void Cocoon::PlayDestroyingAnimation() {
    if (statesRenderer) statesRenderer->SetEnabled(false);
    if (leftCocoonPart) PlayRotateAndFadeAnimation(*leftCocoonPart, 70);
    if (rightCocoonPart) PlayRotateAndFadeAnimation(*rightCocoonPart, -70);
}

void Cocoon::PlayRotateAndFadeAnimation(engine::SpriteRenderer& renderer, float angle) {
    // The fade runs from the current alpha to 0, so a half left transparent has to be made opaque
    // first.
    renderer.color = {1, 1, 1, 1};
    tween::NewSequence()
        .SetTarget(renderer.Object())
        .Join(ViewTweens::Fade(renderer, 0, 1))
        .Join(tween::LocalRotateTo(renderer.Object(), angle, 1));
}

}  // namespace enemy::specific
