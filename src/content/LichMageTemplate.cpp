#include "content/LichMageTemplate.h"

#include "content/BossParts.h"
#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "engine/World.h"
#include "game/attacks/bullets/fallingBullet/blockingPath/ArenaPartFallingBullet.h"
#include "game/attacks/bullets/fromToBullet/EssenceFromToBullet.h"
#include "game/common/PositionTransform.h"
#include "game/enemy/LichMage.h"
#include "game/enemy/specific/ProtectionBar.h"
#include "game/enemy/specific/SpheresHolder.h"

namespace content {

namespace {

namespace fromTo = attacks::bullets::fromToBullet;
using attacks::bullets::fallingBullet::blockingPath::ArenaPartFallingBullet;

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

// The random fires burn 0.8 s on the upper cells, one at a time, so the player
// driven up there by the sweep always has a cell beside it to step to: one comes
// every 1.3 s, so two never burn at once.
constexpr float FireInSec = 0.8f;
// The sweep crosses the bottom cell 0.3 s a cell: each fire burns only a moment, so
// there is a gap behind it to slip into and reach the essence.
constexpr float SweepFireInSec = 0.5f;
// The rings come a second apart on alternate cells: a ring burns out before the next
// one flares, so one step each second keeps the player clear.
constexpr float RageFireInSec = 0.7f;

// The essence is something to catch: it touches the player without hurting it. It reaches its
// cell about half a second after it leaves and waits there two and a half seconds: time enough to
// run half round the ring to it, which the lich asks for once its first phase is over, or to
// wait for the sweep to pass the bottom cell before it.
fromTo::EssenceFromToBullet& MakeEssence(engine::World& world) {
    auto [essence, parts] = BulletParts::Make<fromTo::EssenceFromToBullet>(world, LichMageTemplate::Essence,
                                                                           Layers::Pickup, "bullet_essence");
    essence.waitSec = 2.5f;
    parts.collider.radius = 0.45f;  // a little generous: reaching it is the reward
    return essence;
}

// The big star flies from the essence's cell into the lich at the player's shot speed.
fromTo::PlainFromToBullet& MakeBigBullet(engine::World& world) {
    auto& star =
        BulletTemplates::MakePlain(world, LichMageTemplate::BigBullet, Layers::PlayerBullet, "bullet_big_star");
    star.Object().tag = "SpecialBullet";
    return star;
}

// The waves are slow, a second and a half from the centre to the ring: seven of them
// 0.1 s apart would leave no way out at the speed of a single shot, but slow, there is time to
// see which way the wave runs and step back through the cell it began on.
fromTo::PlainFromToBullet& MakeWave(engine::World& world) {
    auto& wave = BulletTemplates::MakePlain(world, LichMageTemplate::Wave, Layers::EnemyBullet, "bullet_simple");
    wave.duration = 1.5f;
    return wave;
}

// A slab of the arena falls onto an outer cell, blocks it for three seconds and crumbles.
ArenaPartFallingBullet& MakeArenaPart(engine::World& world) {
    auto& part = CellBulletTemplates::MakeFalling<ArenaPartFallingBullet>(world, LichMageTemplate::ArenaPart,
                                                                          "bullet_arena_part", 4, 2);
    part.fallingDurationInSec = 0.8f;
    part.waitingInSec = 3;
    part.destroyingInSec = 0.4f;
    part.warningCircleDuration = part.fallingDurationInSec;
    return part;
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

}  // namespace

void LichMageTemplate::Create(engine::World& world) {
    Equip(world, BossParts::Make<enemy::LichMage>(world, Name, "lich_mage", "lich_mage_preview", LichMaxHealth));
}

void LichMageTemplate::Equip(engine::World& world, enemy::LichMage& lich) {
    lich.essence = MakeEssence(world);
    lich.essencePlayerBullet = MakeBigBullet(world);
    lich.simpleFire = CellBulletTemplates::MakeFlame(world, Fire, FireInSec);
    lich.temporaryFire = CellBulletTemplates::MakeFlame(world, SweepFire, SweepFireInSec);
    lich.rageBullet = CellBulletTemplates::MakeFlame(world, RageFire, RageFireInSec);
    lich.waveShootBullet = MakeWave(world);
    lich.simpleBullet = BulletTemplates::ThePlainShot(world);
    lich.arenaPartBullet = MakeArenaPart(world);
    // Its bar is drawn by the battle's interface, under the health bar.
    lich.protectionBar = lich.Object().AddComponent<enemy::specific::ProtectionBar>();
    lich.protectionBar->forceStep = ProtectionForceStep;
    lich.spheresHolder = AddSpheres(lich.Object());
}

}  // namespace content
