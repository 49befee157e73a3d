#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class TutorialGameController;
}
namespace engine::ui {
class Image;
}

namespace tutorial::screens {

// The mage's health bar: the fill follows its hit points over those it had when it arrived.
class TutorialHealthBar : public engine::Cloneable<TutorialHealthBar> {
public:
    engine::Ref<engine::ui::Image> healthImage;
    engine::Ref<battle::TutorialGameController> gameController;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override { _enemyDisposable->Dispose(); }

private:
    int _maxValue = 0;
    float _value = 0;
    engine::Fresh<rx::SubscriptionBag> _enemyDisposable;
};

}  // namespace tutorial::screens
