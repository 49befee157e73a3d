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
class Image;
}  // namespace engine::ui

namespace ui::screens::game {

// The word before the first battle: while it is shown both fighters wait and
// the sound is at half; OK (or back) closes it and the battle begins. OK has the
// focus from the start, so Enter, Space or the pad's A press it, and the panel
// shows the boss to come.
class WelcomeScreen : public engine::Cloneable<WelcomeScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    engine::Ref<battle::GameController> gameController;
    engine::Ref<engine::ui::Button> okButton;
    engine::Ref<engine::ui::Image> enemyPreview;

    void OnExit();
    void OnCancel() override { OnExit(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _buttonDisposable;
};

}  // namespace ui::screens::game
