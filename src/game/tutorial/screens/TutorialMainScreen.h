#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/screens/base/Screen.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class TutorialGameController;
}
namespace engine::ui {
class Button;
}
namespace ui::screens::game {
class GameScreenNavigator;
}

namespace tutorial::screens {

// The tutorial's overlay: the pause button, and the win panel when the mage
// falls. The player cannot fall here (the controller sees to it). Back pauses.
class TutorialMainScreen : public engine::Cloneable<TutorialMainScreen, ::ui::screens::base::Screen>,
                           public engine::ui::CancelHandler {
public:
    engine::Ref<::ui::screens::game::GameScreenNavigator> navigator;
    engine::Ref<battle::TutorialGameController> gameController;
    engine::Ref<engine::ui::Button> pauseButton;

    void OnPause();
    void OnEnemyDied();

    void OnCancel() override { OnPause(); }

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
    bool _isDecided = false;
};

}  // namespace tutorial::screens
