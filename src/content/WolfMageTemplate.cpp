#include "content/WolfMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletTemplates.h"
#include "game/enemy/WolfMage.h"

namespace content {

namespace {

// The wolf is the first level: one shot at a time, a step aside dodges each, and
// even its faster half leaves time to shoot between steps. About 40 to 50 s of
// shooting with the dodging in between.
constexpr int WolfMaxHealth = 250;

}  // namespace

void WolfMageTemplate::Create(engine::World& world) {
    Equip(world, BossParts::Make<enemy::WolfMage>(world, Name, "wolf_mage", "wolf_mage_preview", WolfMaxHealth));
}

void WolfMageTemplate::Equip(engine::World& world, enemy::WolfMage& wolf) {
    wolf.simpleBullet = BulletTemplates::ThePlainShot(world);
}

}  // namespace content
