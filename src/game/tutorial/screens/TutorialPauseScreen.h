#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/screens/base/Screen.h"
#include "game/ui/screens/game/PauseHold.h"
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

// The tutorial's pause: time stands still and all sound is muted while it is
// shown. Leaving from it counts as having done the tutorial. Back plays on.
class TutorialPauseScreen : public engine::Cloneable<TutorialPauseScreen, ::ui::screens::base::Screen>,
                            public engine::ui::CancelHandler {
public:
    engine::Ref<::ui::screens::game::GameScreenNavigator> navigator;
    engine::Ref<battle::TutorialGameController> gameController;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> exitButton;

    void OnPlay();
    void OnExit();

    void OnCancel() override { OnPlay(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowing(bool show) override;
    void Start() override;
    void OnDestroyed() override;

private:
    ::ui::screens::game::PauseHold _hold;
    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
};

}  // namespace tutorial::screens
