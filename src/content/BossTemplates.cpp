#include "content/BossTemplates.h"

#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/FrozenMageTemplate.h"
#include "content/SpiderMageTemplate.h"
#include "content/WitchMageTemplate.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "content/SoundClips.h"
#include "content/SoundSetup.h"
#include "engine/CircleCollider.h"
#include "engine/LayerMask.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/attacks/bullets/fallingBullet/bouncing/BouncingBullet.h"
#include "game/attacks/bullets/fallingBullet/blockingPath/ArenaPartFallingBullet.h"
#include "game/attacks/bullets/fromToBullet/CurvedFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/EssenceFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"
#include "game/attacks/bullets/staticBullet/fire/FireBullet.h"
#include "game/attacks/bullets/staticBullet/frozenWall/StaticBullet.h"
#include "game/common/BreathingAnimator.h"
#include "game/common/Health.h"
#include "game/enemy/CatMage.h"
#include "game/enemy/FlameMage.h"
#include "game/enemy/FrogMage.h"
#include "game/enemy/LichMage.h"
#include "game/enemy/RockMage.h"
#include "game/enemy/TutorialMage.h"
#include "game/enemy/FrozenMage.h"
#include "game/enemy/SpiderMage.h"
#include "game/enemy/WitchMage.h"
#include "game/enemy/WolfMage.h"
#include "game/enemy/common/DamageAnimator.h"
#include "game/enemy/common/EnemyPreview.h"
#include "game/enemy/common/EnemyTransparencyController.h"
#include "game/enemy/specific/ProtectionBar.h"
#include "game/enemy/specific/SpheresHolder.h"
#include "game/common/PositionTransform.h"

namespace content {

namespace {

namespace fromTo = attacks::bullets::fromToBullet;

// The wolf is the first level: one shot at a time, a step aside dodges each, and
// even its faster half leaves time to shoot between steps. About 40 to 50 s of
// shooting with the dodging in between.
constexpr int WolfMaxHealth = 250;
// The cat asks for two steps against each volley and, below 40 %, for a dance of
// two steps every 0.76 s with a few shots in between. Its last phase is mostly
// dodging, so it is kept short: about 75 s in all, half a minute more than the wolf.
constexpr int CatMaxHealth = 300;
// The flame mage's columns ask for one step away from a wall of warning rings,
// and its last phase for running ahead of a circle of fire; about 65 s in all.
constexpr int FlameMaxHealth = 320;
// The frog mage lobs flasks that land fast and slime that bounces; its double
// spiral at the end is a beam to slip through twice a turn. About 75 s, a good
// part of it in the spiral.
constexpr int FrogMaxHealth = 400;
// The rock mage's sweeps of nine shots keep the player running, so its first
// phase is the longest; then it pens the player in and, at the end, walls it off
// so that it can only shoot through the gaps the volleys fly through. About 95 s.
constexpr int RockMaxHealth = 250;
// The frozen mage closes the second chapter: rings with one gap to find, spikes
// that spread from the player's cell and, below 30 %, a chase for the key that
// melts its wall while spikes fall; the chases make it about 100 s.
constexpr int FrozenMaxHealth = 250;
// The witch opens the third chapter: bottles that land late and split, then a
// shield that only a caught key drops while a storm cloud hunts the player, and
// bombs that set three cells alight, whose dance round the flames and the split
// bottles is the hardest part: kept to about 60 s.
constexpr int WitchMaxHealth = 240;
// The spider is first a target game: three bombs to burst in the air crack its
// cocoon; then rings with a gap, shields to weave through and, below 35 %,
// bubbles closing in from both sides, to be slipped through at the last moment.
// About 60 s.
constexpr int SpiderMaxHealth = 360;

// The tutorial's closing duel: about five seconds of standing still to shoot,
// with a step aside every two seconds, so a new player wins it on the first try.
constexpr int TutorialMaxHealth = 30;

// The lich only takes the big bullets, a ninth of its hit points and one more each:
// with 90 the third of each phase always opens the next one (57 and 24 are left) and
// the ninth always kills, so the fight is nine caught essences, three per phase.
constexpr int LichMaxHealth = 90;

// A shot pushes its protection down by 8 % against a drain of 10 % a second: standing
// still and shooting, the bar is empty in about two and a half seconds, so most of
// the fight is spent dodging towards the next essence, not waiting on the bar.
constexpr float ProtectionForceStep = 0.08f;
// Its spheres circle at the height of its chest, just clear of its robe.
constexpr float SphereDistance = 1.25f;
constexpr float SphereHeight = 1.1f;
// Half again the size of their picture, so three glowing orbs read from across the arena.
constexpr float SphereScale = 1.5f;

// The mages' bodies fill the dais; the player's shots hit them a little before the centre.
constexpr float BossColliderRadius = 0.8f;
// One breath in two seconds: calm, so the shots stand out.
constexpr float BreathIntervalInSec = 2;
// The player's shots land several times a second: a short, soft flash per hit
// flickers instead of leaving the boss red for the whole fight.
constexpr engine::Color DamageColor{1, 0.55f, 0.55f, 1};
constexpr float DamageFlashInSec = 0.12f;

template <class Boss>
Boss& MakeBoss(engine::World& world, const char* name, const char* sprite, const char* preview, int maxHealth) {
    auto& root = world.Templates().Create(name);
    root.layer = Layers::Enemy;

    auto& health = root.AddComponent<common::Health>();
    health.maxHealth = maxHealth;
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

    auto& boss = root.AddComponent<Boss>();
    boss.damageLayers = engine::LayerMask::FromLayers({Layers::PlayerBullet});
    boss.health = health;
    return boss;
}

// Three spheres round the lich in the arena's plane, each drawn raised on the squashed arena.
enemy::specific::SpheresHolder& AddSpheres(engine::SceneObject& root) {
    auto& holderObject = root.CreateChild("spheres");
    auto& holder = holderObject.AddComponent<enemy::specific::SpheresHolder>();
    holder.sphereDistance = SphereDistance;
    for (int i = 0; i < enemy::specific::SpheresHolder::SpheresCount; ++i) {
        auto& sphereObject = holderObject.CreateChild("sphere");
        auto& view = sphereObject.CreateChild("view");
        view.AddComponent<common::PositionTransform>().parentObject = sphereObject;
        SortedSprite::Add(view, view.CreateChild("shadow"), "shadow", 0);
        auto& picture = view.CreateChild("sphere");
        picture.GetTransform().SetLocalPosition({0, SphereHeight, 0});
        picture.GetTransform().SetLocalScale({SphereScale, SphereScale, 1});
        auto& sphere = sphereObject.AddComponent<enemy::specific::Sphere>();
        sphere.sprite = SortedSprite::Add(view, picture, "lich_sphere", 1);
        holder.spheres.emplace_back(sphere);
    }
    holder.LayOut();
    return holder;
}

template <class Kind>
Kind& BulletTemplate(engine::World& world, const char* name) {
    return *world.Templates().Get(name).GetComponent<Kind>();
}

}  // namespace

void BossTemplates::Create(engine::World& world) {
    auto& wolf = MakeBoss<enemy::WolfMage>(world, Wolf, "wolf_mage", "wolf_mage_preview", WolfMaxHealth);
    wolf.simpleBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::Plain);

    auto& tutorial = MakeBoss<enemy::TutorialMage>(world, Tutorial, "tutorial_mage", "tutorial_mage_preview",
                                                   TutorialMaxHealth);
    tutorial.simpleBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::Plain);

    auto& cat = MakeBoss<enemy::CatMage>(world, Cat, "cat_mage", "cat_mage_preview", CatMaxHealth);
    cat.simpleBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::Plain);
    cat.spikeBullet = BulletTemplate<fromTo::ScalingFromToBullet>(world, BulletTemplates::Spike);

    using attacks::bullets::staticBullet::fire::FireBullet;
    auto& flame = MakeBoss<enemy::FlameMage>(world, Flame, "flame_mage", "flame_mage_preview", FlameMaxHealth);
    flame.simpleBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::Plain);
    flame.flame = BulletTemplate<FireBullet>(world, CellBulletTemplates::Flame);
    flame.longFlame = BulletTemplate<FireBullet>(world, CellBulletTemplates::LongFlame);

    auto& frog = MakeBoss<enemy::FrogMage>(world, Frog, "frog_mage", "frog_mage_preview", FrogMaxHealth);
    frog.simpleBullet = BulletTemplate<fromTo::CurvedFromToBullet>(world, BulletTemplates::FrogFlask);
    frog.fallingBullet =
        BulletTemplate<attacks::bullets::fallingBullet::bouncing::BouncingBullet>(world, CellBulletTemplates::Bouncing);

    using attacks::bullets::staticBullet::frozenWall::StaticBullet;
    auto& rock = MakeBoss<enemy::RockMage>(world, Rock, "rock_mage", "rock_mage_preview", RockMaxHealth);
    rock.simpleBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::Plain);
    rock.blockingPathBullet = BulletTemplate<StaticBullet>(world, CellBulletTemplates::RockBoulder);
    rock.blockingBullet = BulletTemplate<StaticBullet>(world, CellBulletTemplates::RockWall);

    FrozenMageTemplate::Equip(
        world, MakeBoss<enemy::FrozenMage>(world, Frozen, "frozen_mage", "frozen_mage_preview", FrozenMaxHealth));

    auto& lich = MakeBoss<enemy::LichMage>(world, Lich, "lich_mage", "lich_mage_preview", LichMaxHealth);
    lich.essence = BulletTemplate<fromTo::EssenceFromToBullet>(world, BulletTemplates::Essence);
    lich.essencePlayerBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::LichBigBullet);
    lich.simpleFire = BulletTemplate<FireBullet>(world, CellBulletTemplates::LichFire);
    lich.temporaryFire = BulletTemplate<FireBullet>(world, CellBulletTemplates::LichSweepFire);
    lich.rageBullet = BulletTemplate<FireBullet>(world, CellBulletTemplates::LichRageFire);
    lich.waveShootBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::LichWave);
    lich.simpleBullet = BulletTemplate<fromTo::PlainFromToBullet>(world, BulletTemplates::Plain);
    lich.arenaPartBullet = BulletTemplate<attacks::bullets::fallingBullet::blockingPath::ArenaPartFallingBullet>(
        world, CellBulletTemplates::ArenaPart);
    // Its bar is drawn by the battle's interface, under the health bar.
    lich.protectionBar = lich.Object().AddComponent<enemy::specific::ProtectionBar>();
    lich.protectionBar->forceStep = ProtectionForceStep;
    lich.spheresHolder = AddSpheres(lich.Object());
    WitchMageTemplate::Equip(world,
                             MakeBoss<enemy::WitchMage>(world, Witch, "witch_mage", "witch_mage_preview", WitchMaxHealth));
    SpiderMageTemplate::Equip(
        world, MakeBoss<enemy::SpiderMage>(world, Spider, "spider_mage", "spider_mage_preview", SpiderMaxHealth));
}

}  // namespace content
