#include "content/Chapters.h"

#include "content/CatMageTemplate.h"
#include "content/FlameMageTemplate.h"
#include "content/FrogMageTemplate.h"
#include "content/FrozenMageTemplate.h"
#include "content/LichMageTemplate.h"
#include "content/RockMageTemplate.h"
#include "content/SpiderMageTemplate.h"
#include "content/WitchMageTemplate.h"
#include "content/WolfMageTemplate.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace content {

using enemy::common::enemiesList::EnemiesData;
using enemy::common::enemiesList::EnemiesList;
using enemy::common::enemiesList::EnemyData;
using enemy::common::enemiesList::EnemyGroupData;
using enemy::common::enemiesList::EnemyTemplateGroup;

const std::vector<std::vector<const char*>>& Chapters::Levels() {
    // The first chapter teaches dodging: single shots, volleys over three cells, then
    // flames that warn before they burn. The second brings things that fall and cells
    // that are barred, rings with one gap and a key to chase.
    static const std::vector<std::vector<const char*>> levels{
        {WolfMageTemplate::Name, CatMageTemplate::Name, FlameMageTemplate::Name},
        {FrogMageTemplate::Name, RockMageTemplate::Name, FrozenMageTemplate::Name},
        // The third asks for everything at once: shields and keys, and targets to burst.
        {WitchMageTemplate::Name, SpiderMageTemplate::Name},
        // The last chapter is the lich alone.
        {LichMageTemplate::Name},
    };
    return levels;
}

const std::vector<std::vector<int>>& Chapters::PhaseCounts() {
    static const std::vector<std::vector<int>> counts{{2, 2, 3}, {3, 3, 3}, {3, 3}, {3}};
    return counts;
}

std::vector<EnemyTemplateGroup> Chapters::Templates(engine::World& world) {
    std::vector<EnemyTemplateGroup> groups;
    for (const auto& chapter : Levels()) {
        EnemyTemplateGroup group;
        for (const char* boss : chapter) group.templates.emplace_back(world.Templates().Get(boss));
        groups.push_back(std::move(group));
    }
    return groups;
}

EnemiesData Chapters::Data() {
    std::vector<EnemyGroupData> groups;
    for (const auto& chapter : Levels()) groups.emplace_back(std::vector<EnemyData>(chapter.size()));
    return EnemiesData(std::move(groups));
}

const EnemiesData& Chapters::HandTo(EnemiesList& enemiesList, engine::World& world) {
    enemiesList.InitEnemiesTemplates(Templates(world));
    return enemiesList.FillByActualEnemiesData(Data());
}

}  // namespace content
