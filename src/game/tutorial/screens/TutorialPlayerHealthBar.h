#pragma once

#include <vector>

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

// The player's hearts in the tutorial: heart i shows while the player has more than i hit points.
class TutorialPlayerHealthBar : public engine::Cloneable<TutorialPlayerHealthBar> {
public:
    static constexpr int MaxValue = 3;

    engine::Ref<battle::TutorialGameController> gameController;
    std::vector<engine::Ref<engine::ui::Image>> hearts;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override { _healthDisposable->Dispose(); }

private:
    int _value = 0;
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
};

}  // namespace tutorial::screens
