#include "content/BossParts.h"

#include "content/SortedSprite.h"
#include "content/SoundClips.h"
#include "content/SoundSetup.h"
#include "engine/CircleCollider.h"
#include "engine/SpriteRenderer.h"
#include "game/common/BreathingAnimator.h"
#include "game/enemy/common/DamageAnimator.h"
#include "game/enemy/common/EnemyPreview.h"
#include "game/enemy/common/EnemyTransparencyController.h"

namespace content {

namespace {

// The mages' bodies fill the dais; the player's shots hit them a little before the centre.
constexpr float BossColliderRadius = 0.8f;
// One breath in two seconds: calm, so the shots stand out.
constexpr float BreathIntervalInSec = 2;
// The player's shots land several times a second: a short, soft flash per hit
// flickers instead of leaving the boss red for the whole fight.
constexpr engine::Color DamageColor{1, 0.55f, 0.55f, 1};
constexpr float DamageFlashInSec = 0.12f;

}  // namespace

engine::SceneObject& BossParts::MakeBody(engine::World& world, const char* name, const char* sprite,
                                         const char* preview, int maxHealth) {
    auto& root = world.Templates().Create(name);
    root.layer = Layers::Enemy;

    root.AddComponent<common::Health>().maxHealth = maxHealth;
    root.AddComponent<engine::CircleCollider>().radius = BossColliderRadius;
    root.AddComponent<enemy::common::EnemyPreview>().enemyPreview = engine::Sprite{preview};
    SoundSetup::AddDamageSound(root, SoundClips::BossHit);

    // The boss stands at the centre, where the logical and the drawn arena meet, so it needs no view of its own.
    SortedSprite::Add(root, root.CreateChild("shadow"), "shadow_large", 0);
    auto& bodyObject = root.CreateChild("body");
    auto& body = SortedSprite::Add(root, bodyObject, sprite, 1);
    bodyObject.AddComponent<common::BreathingAnimator>().breathIntervalSpeedInSec = BreathIntervalInSec;

    auto& damageAnimator = root.AddComponent<enemy::common::DamageAnimator>();
    damageAnimator.spriteRenderer = body;
    damageAnimator.damageColor = DamageColor;
    damageAnimator.duration = DamageFlashInSec;
    root.AddComponent<enemy::common::EnemyTransparencyController>().spriteRenderer = body;
    return root;
}

}  // namespace content
