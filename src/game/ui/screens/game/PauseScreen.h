#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/screens/base/Screen.h"
#include "game/ui/screens/game/PauseHold.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class GameController;
}
namespace engine::ui {
class Button;
}

namespace ui::screens::game {

class GameScreenNavigator;

// The pause panel: while it is shown game time stands still and all sound is
// muted; hiding it (or leaving the scene under it) brings both back. Back
// closes the settings when they are open, and the panel otherwise.
class PauseScreen : public engine::Cloneable<PauseScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    engine::Ref<GameScreenNavigator> navigator;
    engine::Ref<battle::GameController> gameController;
    engine::Ref<engine::ui::Button> playButton;
    engine::Ref<engine::ui::Button> retryButton;
    engine::Ref<engine::ui::Button> exitButton;
    engine::Ref<engine::ui::Button> settingsButton;
    engine::Ref<engine::SceneObject> buttonsGroup;
    engine::Ref<engine::SceneObject> settingsScreen;

    void OnPlay();
    void Retry();
    void OnExit();
    void OnSettings();
    void CloseSettings();

    void OnCancel() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnShowing(bool show) override;
    void Start() override;
    void OnDestroyed() override;

private:
    // The pace the battle behind the panel runs at once it goes on.
    float BattleTimeScale() const;

    PauseHold _hold;
    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
};

}  // namespace ui::screens::game
