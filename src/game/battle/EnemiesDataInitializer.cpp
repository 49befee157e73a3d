/*
 * Fills three lists that share the chapter index: boss templates, chapter items and level data.
 * RebuildFromHierarchy keeps them in step, and Init relies on it when it pairs each chapter item
 * with its grades. The level list, when there is one, supplies the data shown; otherwise the board
 * falls back to its authored data.
 */
#include "game/battle/EnemiesDataInitializer.h"

#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace battle {

using enemy::common::enemiesList::EnemiesData;
using enemy::common::enemiesList::EnemiesGroupItem;
using enemy::common::enemiesList::EnemiesList;
using enemy::common::enemiesList::EnemyData;
using enemy::common::enemiesList::EnemyGroupData;
using enemy::common::enemiesList::EnemyItem;
using enemy::common::enemiesList::EnemyTemplateGroup;

void EnemiesDataInitializer::RebuildFromHierarchy() {
    templates.clear();
    enemiesGroupItems.clear();
    std::vector<EnemyGroupData> chapters;
    engine::SceneObject* widget = enemiesWidget.Get();
    if (!widget) {
        enemiesGroupItemsData = {};
        return;
    }
    for (auto& chapterObject : widget->Children()) {
        auto* chapter = chapterObject->GetComponent<EnemiesGroupItem>();
        // A child without a chapter item still takes a slot in all three lists, with no levels, so
        // later chapters keep matching indices.
        enemiesGroupItems.emplace_back(chapter);
        std::vector<EnemyData> levels;
        std::vector<engine::Ref<engine::SceneObject>> bosses;
        if (chapter) {
            chapter->items.clear();
            if (engine::SceneObject* group = chapter->itemsGroup.Get()) {
                for (auto& levelObject : group->Children()) {
                    auto* item = levelObject->GetComponent<EnemyItem>();
                    if (!item) continue;
                    // The sizes before this level is added are its indices: the second level item
                    // of the third child gets (2, 1). Children without an EnemyItem use up no
                    // number.
                    item->SetId(static_cast<int>(chapters.size()), static_cast<int>(levels.size()));
                    levels.emplace_back();
                    chapter->items.emplace_back(item);
                    bosses.push_back(item->enemyTemplate);
                }
            }
        }
        chapters.emplace_back(std::move(levels));
        templates.emplace_back(std::move(bosses));
    }
    enemiesGroupItemsData = EnemiesData(std::move(chapters));
}

void EnemiesDataInitializer::OnCreate() {
    if (auto* levels = EnemiesList::Instance()) {
        levels->InitEnemiesTemplates(templates);
        levels->FillByActualEnemiesData(enemiesGroupItemsData);
    }
}

void EnemiesDataInitializer::OnEnable() {
    const EnemiesList* levels = EnemiesList::Instance();
    Init(levels ? levels->GetEnemiesData() : enemiesGroupItemsData);
}

void EnemiesDataInitializer::Init(const EnemiesData& enemiesData) {
    const bool opensAll = openAllLevels && isDevelopmentBuild;
    // Starting from true opens the first chapter. With chapters won, unwon, won, the first two are
    // open and the third is blocked, since the one before it is unwon.
    bool previousComplete = true;
    for (std::size_t g = 0; g < enemiesData.enemyGroupList.size() && g < enemiesGroupItems.size(); ++g) {
        EnemiesGroupItem* chapter = enemiesGroupItems[g].Get();
        if (!chapter) continue;
        const EnemyGroupData& data = enemiesData.enemyGroupList[g];
        chapter->SetBlocked(!(previousComplete || opensAll));
        bool complete = data.IsCompleted();
        // The data may hold fewer levels than the board; the levels beyond it show no grade.
        for (std::size_t i = 0; i < chapter->items.size(); ++i)
            if (EnemyItem* item = chapter->items[i].Get())
                item->ShowWin(i < data.enemies.size() ? data.enemies[i].winType
                                                      : enemy::common::enemiesList::WinType::None);
        previousComplete = complete;
    }
}

}  // namespace battle
