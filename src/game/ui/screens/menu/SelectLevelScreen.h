#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/data/SceneNames.h"
#include "game/enemy/common/enemiesList/WinType.h"
#include "engine/ui/PointerHandler.h"
#include "game/ui/screens/base/Screen.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Button;
}

namespace ui::screens::menu {

class MainMenuNavigator;

// The level board's panel: a chosen level is reported, made current and fought;
// back returns to the main menu. Back (the key, the pad's B) does what the back button does.
class SelectLevelScreen : public engine::Cloneable<SelectLevelScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    static constexpr const char* GameSceneName = data::scenes::Game;

    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<MainMenuNavigator> mainMenuNavigator;

    // A level item's press, with the item's chapter, level and stored grade: the
    // report goes first, then the level becomes current, then the battle loads.
    void OnItemPressed(int groupId, int enemyId, enemy::common::enemiesList::WinType winType);

    void OnCancel() override;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
};

}  // namespace ui::screens::menu
