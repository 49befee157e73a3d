#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace enemy::specific {

// The spider's cocoon: a picture that cracks one stage further at each NextState
// and, when it bursts, two halves that turn outward and fade.
class Cocoon : public engine::Cloneable<Cocoon> {
public:
    std::vector<engine::Sprite> states;  // the crack stages, in order
    engine::Ref<engine::SpriteRenderer> statesRenderer;
    engine::Ref<engine::SpriteRenderer> leftCocoonPart;
    engine::Ref<engine::SpriteRenderer> rightCocoonPart;

    // The next crack stage; past the last one the last stays.
    void NextState();
    void PlayDestroyingAnimation();
    // Opaque, then fading out while turning to `angle` degrees, both over a second.
    void PlayRotateAndFadeAnimation(engine::SpriteRenderer& renderer, float angle);

    int CurrStateId() const { return _currStateId; }

private:
    int _currStateId = 0;  // the next stage to show
};

}  // namespace enemy::specific
