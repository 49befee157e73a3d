#include "game/ui/screens/menu/SelectLevelScreen.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/common/SceneLoading.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace ui::screens::menu {

void SelectLevelScreen::OnItemPressed(int groupId, int enemyId, enemy::common::enemiesList::WinType winType) {
    analytics::LevelAnalytics::LevelSelected(enemyId, groupId, winType);
    if (auto* levels = enemy::common::enemiesList::EnemiesList::Instance()) levels->SetCurrentEnemy(groupId, enemyId);
    // Through the curtain, which also holds off a second press while it falls.
    common::SceneLoading::Load(GetWorld(), GameSceneName);
}

void SelectLevelScreen::Start() {
    if (auto* button = backButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { OnCancel(); }).AddTo(*_buttonsDisposable);
}

void SelectLevelScreen::OnCancel() {
    if (auto* navigator = mainMenuNavigator.Get()) navigator->OpenSelectLevel(false);
}

void SelectLevelScreen::OnDestroyed() {
    _buttonsDisposable->Dispose();
    Screen::OnDestroyed();
}

}  // namespace ui::screens::menu
