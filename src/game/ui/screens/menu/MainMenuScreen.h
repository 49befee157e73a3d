#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/screens/base/Screen.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Button;
}

namespace ui::screens::menu {

class MainMenuNavigator;

// The menu itself: the title, the settings and the credits. Nothing holds the
// focus when it opens, so Enter and Space send the figure off; the first arrow
// brings the focus onto the settings button and the keys go into the buttons.
// On a desktop, a quit button and back ask whether to leave the game.
class MainMenuScreen : public engine::Cloneable<MainMenuScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    static constexpr const char* CreditsScene = "Credits";

    engine::Ref<MainMenuNavigator> navigator;
    engine::Ref<engine::ui::Button> settingsButton;
    engine::Ref<engine::ui::Button> authorsButton;
    // A desktop's only: the button and the question it opens; none on a phone.
    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<base::Screen> quitScreen;

    void OnSettings();
    void OnAuthors();
    void OnQuit();

    void OnCancel() override { OnQuit(); }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
};

}  // namespace ui::screens::menu
