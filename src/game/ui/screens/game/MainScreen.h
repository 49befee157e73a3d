#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/screens/base/Screen.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class GameController;
}
namespace engine::ui {
class Button;
}

namespace ui::screens::game {

class GameScreenNavigator;

// The battle's own overlay: the pause button over the arena, and the win or
// defeat panel when one of the fighters falls; only the first fall counts, so
// a last hit on both sides in one step never brings up both panels. Back (Escape, the phone's back
// button) pauses the battle instead of leaving the game.
class MainScreen : public engine::Cloneable<MainScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    engine::Ref<GameScreenNavigator> navigator;
    engine::Ref<battle::GameController> gameController;
    engine::Ref<engine::ui::Button> pauseButton;

    void OnPause();
    void OnEnemyDied();
    void OnPlayerDied();

    void OnCancel() override { OnPause(); }

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _healthDisposable;
    bool _isDecided = false;
};

}  // namespace ui::screens::game
