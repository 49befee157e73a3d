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

// The question before a desktop game closes: quit ends the program, stay (or back)
// returns to the menu.
class QuitScreen : public engine::Cloneable<QuitScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    engine::Ref<engine::ui::Button> quitButton;
    engine::Ref<engine::ui::Button> stayButton;

    void OnQuit();
    void OnStay() { Show(false); }
    void OnCancel() override { OnStay(); }

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
};

}  // namespace ui::screens::menu
