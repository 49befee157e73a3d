#include "content/CatMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletTemplates.h"
#include "game/enemy/CatMage.h"

namespace content {

namespace {

// The cat asks for two steps against each volley and, below 40 %, for a dance of
// two steps every 0.76 s with a few shots in between. Its last phase is mostly
// dodging, so it is kept short: about 75 s in all, half a minute more than the wolf.
constexpr int CatMaxHealth = 300;

}  // namespace

void CatMageTemplate::Create(engine::World& world) {
    Equip(world, BossParts::Make<enemy::CatMage>(world, Name, "cat_mage", "cat_mage_preview", CatMaxHealth));
}

void CatMageTemplate::Equip(engine::World& world, enemy::CatMage& cat) {
    cat.simpleBullet = BulletTemplates::ThePlainShot(world);
    cat.spikeBullet = BulletTemplates::MakeScaling(world, Spike, "bullet_spike");
}

}  // namespace content
