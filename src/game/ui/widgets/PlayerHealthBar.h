#pragma once

#include <vector>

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

// The player's hearts: heart i shows while the player has more than i hit points.
class PlayerHealthBar : public engine::Cloneable<PlayerHealthBar> {
public:
    static constexpr int MaxValue = 3;

    engine::Ref<battle::GameController> gameController;
    std::vector<engine::Ref<engine::ui::Image>> hearts;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    int _value = 0;
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
};

}  // namespace ui::widgets
