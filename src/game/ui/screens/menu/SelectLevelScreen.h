#pragma once

#include <vector>

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/enemy/common/enemiesList/EnemyItem.h"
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

// The level board's panel: a chosen level is reported, made current and fought; a
// practised phase is fought unreported; a best win is watched; one level item is open at
// a time; back returns to the main menu. Back (the key, the pad's B) does what the back button does.
class SelectLevelScreen : public engine::Cloneable<SelectLevelScreen, base::Screen>, public engine::ui::CancelHandler {
public:
    static constexpr const char* GameSceneName = data::scenes::Game;

    engine::Ref<engine::ui::Button> backButton;
    engine::Ref<MainMenuNavigator> mainMenuNavigator;

    // A level item's press, with the item's chapter, level and stored grade: the
    // report goes first, then the level becomes current, then the battle loads.
    void OnItemPressed(int groupId, int enemyId, enemy::common::enemiesList::WinType winType);
    // Handles what the board's level item asks from now on.
    void Watch(enemy::common::enemiesList::EnemyItem& item);

    void OnCancel() override;

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    void OnRequest(const enemy::common::enemiesList::EnemyItem::Request& request);

    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
    engine::Fresh<rx::SubscriptionBag> _items;
    std::vector<engine::Ref<enemy::common::enemiesList::EnemyItem>> _watched;
};

}  // namespace ui::screens::menu
