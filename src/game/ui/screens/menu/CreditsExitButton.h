#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/ui/PointerHandler.h"
#include "game/data/SceneNames.h"
#include "rx/SubscriptionBag.h"

namespace ui::screens::menu {

// Leaves the credits for the main menu at once: its button's click, or back.
class CreditsExitButton : public engine::Cloneable<CreditsExitButton>, public engine::ui::CancelHandler {
public:
    static constexpr const char* MainMenuScene = data::scenes::MainMenu;

    void Exit();
    void OnCancel() override { Exit(); }

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace ui::screens::menu
