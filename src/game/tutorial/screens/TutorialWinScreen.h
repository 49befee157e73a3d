#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "game/ui/screens/base/Screen.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class TutorialGameController;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace tutorial::screens {

// The end of the tutorial: its sting, the music muted, the mage's attacks held
// and the player's shots stopped (it may still step), and the tutorial stored
// as done. Its one button leads on at once.
class TutorialWinScreen : public engine::Cloneable<TutorialWinScreen, ::ui::screens::base::Screen> {
public:
    engine::Ref<battle::TutorialGameController> gameController;
    engine::Ref<engine::ui::Button> backToMenuButton;
    engine::Ref<engine::ui::Image> enemyPreview;
    engine::audio::Clip openingSound;

protected:
    void OnEnable() override;
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
};

}  // namespace tutorial::screens
