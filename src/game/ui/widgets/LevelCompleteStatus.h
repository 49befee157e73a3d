#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "rx/SubscriptionBag.h"
#include "tween/Sequence.h"

namespace engine::ui {
class Image;
}

namespace ui::widgets {

// The grade badge of the win panel: half a second after each showing it takes
// the sprite of the grade just stored (bronze, silver, gold) and slams in,
// fading up while it grows from scale 1 to its authored scale.
class LevelCompleteStatus : public engine::Cloneable<LevelCompleteStatus> {
public:
    // One per grade: Bronze, Silver, Gold.
    std::vector<engine::Sprite> sprites;

    void StartAnimation();
    void SetSpriteByCompleteStatus();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroyed() override;

private:
    static constexpr float ShowDelayInSec = 0.5f;
    static constexpr float AnimationInSec = 1;

    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;
    engine::Fresh<tween::Sequence> _animation;
    engine::Ref<engine::ui::Image> _image;
};

}  // namespace ui::widgets
