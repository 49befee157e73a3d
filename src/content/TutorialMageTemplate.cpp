#include "content/TutorialMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletTemplates.h"
#include "game/enemy/TutorialMage.h"

namespace content {

namespace {

// The tutorial's closing duel: about five seconds of standing still to shoot,
// with a step aside every two seconds, so a new player wins it on the first try.
constexpr int TutorialMaxHealth = 30;

}  // namespace

void TutorialMageTemplate::Create(engine::World& world) {
    Equip(world,
          BossParts::Make<enemy::TutorialMage>(world, Name, "tutorial_mage", "tutorial_mage_preview", TutorialMaxHealth));
}

void TutorialMageTemplate::Equip(engine::World& world, enemy::TutorialMage& mage) {
    mage.simpleBullet = BulletTemplates::ThePlainShot(world);
}

}  // namespace content
