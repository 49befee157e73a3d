/*
 * Fills the world's template registry with the ten bosses, one call per boss. Bosses are later
 * fetched by name, as Chapters::Templates does, so this has to run before the level list is
 * filled.
 */
#include "content/BossTemplates.h"

#include "content/CatMageTemplate.h"
#include "content/FlameMageTemplate.h"
#include "content/FrogMageTemplate.h"
#include "content/FrozenMageTemplate.h"
#include "content/LichMageTemplate.h"
#include "content/RockMageTemplate.h"
#include "content/SpiderMageTemplate.h"
#include "content/TutorialMageTemplate.h"
#include "content/WitchMageTemplate.h"
#include "content/WolfMageTemplate.h"

namespace content {

void BossTemplates::Create(engine::World& world) {
    WolfMageTemplate::Create(world);
    // The tutorial mage is registered too, though no chapter in Chapters::Levels lists it.
    TutorialMageTemplate::Create(world);
    CatMageTemplate::Create(world);
    FlameMageTemplate::Create(world);
    FrogMageTemplate::Create(world);
    RockMageTemplate::Create(world);
    FrozenMageTemplate::Create(world);
    LichMageTemplate::Create(world);
    WitchMageTemplate::Create(world);
    SpiderMageTemplate::Create(world);
}

}  // namespace content
