/*
 * Carries out what the level items ask for. Watch subscribes to an item, and OnRequest sorts its
 * requests by kind: a fight goes through OnItemPressed, practice sets the level and phase itself,
 * a best win goes to the BestWinWatch service, and an opened item closes the others. Both ways
 * into a battle set the current enemy in EnemiesList before they load the game scene. Item and
 * button subscriptions sit in separate bags, and both are disposed before the base screen's
 * teardown.
 */
#include "game/ui/screens/menu/SelectLevelScreen.h"

#include "engine/World.h"
#include "engine/ui/Button.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/common/SceneLoading.h"
#include "game/enemy/common/enemiesList/BestWinWatch.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace ui::screens::menu {

using enemy::common::enemiesList::EnemyItem;

void SelectLevelScreen::OnItemPressed(int groupId, int enemyId, enemy::common::enemiesList::WinType winType) {
    analytics::LevelAnalytics::LevelSelected(enemyId, groupId, winType);
    if (auto* levels = enemy::common::enemiesList::EnemiesList::Instance()) levels->SetCurrentEnemy(groupId, enemyId);
    // Through the curtain, which also holds off a second press while it falls.
    common::SceneLoading::Load(GetWorld(), GameSceneName);
}

// Call it once per item: nothing looks for an earlier entry, so a second call would have each
// request handled twice.
void SelectLevelScreen::Watch(EnemyItem& item) {
    _watched.emplace_back(item);
    item.ObserveRequest().Subscribe([this](const EnemyItem::Request& request) { OnRequest(request); }).AddTo(*_items);
}

void SelectLevelScreen::OnRequest(const EnemyItem::Request& request) {
    using Kind = EnemyItem::Request::Kind;
    switch (request.kind) {
        case Kind::Fight: OnItemPressed(request.groupId, request.enemyId, request.winType); return;
        case Kind::Practice:
            // A practice battle is no selection of the level: nothing is reported.
            if (auto* levels = enemy::common::enemiesList::EnemiesList::Instance()) {
                levels->SetCurrentEnemy(request.groupId, request.enemyId);
                levels->SetPracticePhase(request.phase);
            }
            common::SceneLoading::Load(GetWorld(), GameSceneName);
            return;
        case Kind::WatchBestWin:
            GetWorld().Service<enemy::common::enemiesList::BestWinWatch>().Watch({request.groupId, request.enemyId});
            return;
        case Kind::Opened:
            // Group and enemy id together tell the items apart: when group 1, enemy 2 opens, both
            // group 1, enemy 3 and group 2, enemy 2 are closed. A reference that has become empty
            // is passed over.
            for (const auto& item : _watched)
                if (item && (item->groupId != request.groupId || item->enemyId != request.enemyId)) item->Close();
            return;
    }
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
    _items->Dispose();
    Screen::OnDestroyed();
}

}  // namespace ui::screens::menu
