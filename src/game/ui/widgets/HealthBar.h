#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class GameController;
}
namespace engine::ui {
class Image;
}

namespace ui::widgets {

// The boss's health bar: the image's fill follows the boss's hit points over
// those it had when it arrived.
class HealthBar : public engine::Cloneable<HealthBar> {
public:
    engine::Ref<engine::ui::Image> healthImage;
    engine::Ref<battle::GameController> gameController;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    int _maxValue = 0;
    float _value = 0;
    engine::Fresh<rx::SubscriptionBag> _enemyDisposable;
};

}  // namespace ui::widgets
