#include "content/SpiderMageTemplate.h"

#include <string>
#include <utility>

#include "content/BossParts.h"
#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "engine/World.h"
#include "game/attacks/bullets/fallingBullet/floatingBullet/FloatingBullet.h"
#include "game/attacks/bullets/fromToBullet/BlockedBombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ShieldFromToBullet.h"
#include "game/enemy/SpiderMage.h"

namespace content {

namespace {

namespace fromTo = attacks::bullets::fromToBullet;
using attacks::bullets::fallingBullet::floatingBullet::FloatingBullet;

// The spider is first a target game: three bombs to burst in the air crack its
// cocoon; then rings with a gap, shields to weave through and, below 35 %,
// bubbles closing in from both sides, to be slipped through at the last moment.
// About 60 s.
constexpr int SpiderMaxHealth = 360;

// The bomb hangs half-way to a cell beside the player for its one-second flight;
// the player's shots burst it there (a step into its lane), else it flies on.
fromTo::BombFromToBullet& MakeSpiderBomb(engine::World& world) {
    auto [bomb, parts] = BulletParts::Make<fromTo::BombFromToBullet>(world, SpiderMageTemplate::Bomb,
                                                                     Layers::ShootableBullet, "bullet_web_bomb");
    bomb.spriteTransform = parts.sprite;
    bomb.shadowTransform = parts.shadow;
    bomb.duration = 1.2f;
    parts.collider.radius = 0.35f;
    return bomb;
}

// The second flight of a bomb that was not burst, under a red warning ring all the way.
fromTo::BlockedBombFromToBullet& MakeBlockedBomb(engine::World& world) {
    auto [bomb, parts] = BulletParts::Make<fromTo::BlockedBombFromToBullet>(
        world, SpiderMageTemplate::BlockedBomb, Layers::EnemyBullet, "bullet_bomb_blocked");
    bomb.warningCircle = BulletTemplates::TheWarningCircle(world);
    bomb.warningCircleDuration = bomb.duration;
    bomb.warningCircleColor = {1, 0.3f, 0.2f, 0.8f};
    return bomb;
}

fromTo::ShieldFromToBullet& MakeShield(engine::World& world) {
    auto [shield, parts] = BulletParts::Make<fromTo::ShieldFromToBullet>(world, SpiderMageTemplate::Shield,
                                                                         Layers::EnemyBullet, "bullet_shield");
    shield.fromY = 0;  // rises out of the floor to its flight height
    shield.bulletSpriteRenderer = parts.spriteRenderer;
    shield.shadowSpriteRenderer = parts.shadowRenderer;
    shield.spriteTransform = parts.sprite;
    shield.collider2d = parts.collider;
    return shield;
}

// A bubble that rises two units out of its cell, bobs and sinks back; it hurts below one unit.
// It rises quickly (0.2 s below one unit), so a player can step onto a cell whose bubble just rose.
FloatingBullet& MakeFloating(engine::World& world) {
    auto [bubble, parts] = BulletParts::Make<FloatingBullet>(world, SpiderMageTemplate::Floating,
                                                             Layers::EnemyBullet, "bullet_floating");
    CellBulletTemplates::HangAbove(parts, 2);
    bubble.idleSprite = engine::Sprite{"bullet_floating"};
    bubble.movingSprite = engine::Sprite{"bullet_floating_moving"};
    bubble.sprite = parts.spriteRenderer;
    bubble.spriteTransform = parts.sprite;
    bubble.shadowTransform = parts.shadow;
    bubble.collider2d = parts.collider;
    bubble.heightToAttack = 1;
    bubble.appearDurationInSec = 0.4f;
    bubble.fallingDurationInSec = 0.6f;
    bubble.waitingBeforeDestroyDurationInSec = 1;
    return bubble;
}

// The cocoon round the spider: a stage picture that cracks with every burst bomb,
// and two halves, unseen until it bursts, that then turn outward and fade.
enemy::specific::Cocoon& MakeCocoon(engine::SceneObject& spider) {
    auto& object = spider.CreateChild("cocoon");
    auto& cocoon = object.AddComponent<enemy::specific::Cocoon>();
    cocoon.states = {engine::Sprite{"spider_cocoon_1"}, engine::Sprite{"spider_cocoon_2"}, engine::Sprite{"spider_cocoon_3"}};
    cocoon.statesRenderer = SortedSprite::Add(spider, object.CreateChild("stages"), "spider_cocoon_0", 2);
    for (auto [side, sprite] : {std::pair{"left", "spider_cocoon_left"}, std::pair{"right", "spider_cocoon_right"}}) {
        auto& half = SortedSprite::Add(spider, object.CreateChild(side), sprite, 2);
        half.color = {1, 1, 1, 0};
        (std::string(side) == "left" ? cocoon.leftCocoonPart : cocoon.rightCocoonPart) = half;
    }
    return cocoon;
}

}  // namespace

void SpiderMageTemplate::Create(engine::World& world) {
    Equip(world,
          BossParts::Make<enemy::SpiderMage>(world, Name, "spider_mage", "spider_mage_preview", SpiderMaxHealth));
}

void SpiderMageTemplate::Equip(engine::World& world, enemy::SpiderMage& spider) {
    // Venom drops fly like the wolf's orbs; eleven of them make a ring with one gap.
    spider.spiderBullet = BulletTemplates::MakePlain(world, Venom, Layers::EnemyBullet, "bullet_venom");
    spider.bombBullet = MakeSpiderBomb(world);
    spider.movingShieldBullet = MakeShield(world);
    spider.blockedBombBullet = MakeBlockedBomb(world);
    spider.floatingBullet = MakeFloating(world);
    spider.bombFireBullet =
        BulletParts::Existing<attacks::bullets::staticBullet::fire::FireBullet>(world, CellBulletTemplates::Flame);
    spider.cocoon = MakeCocoon(spider.Object());
    // The spider itself is unseen inside its cocoon; it fades in when the cocoon bursts.
    for (const auto& child : spider.Object().Children()) {
        if (child->name != "body") continue;
        spider.enemySprite = child->GetComponent<engine::SpriteRenderer>();
        if (spider.enemySprite) spider.enemySprite->color = {1, 1, 1, 0};
    }
}

}  // namespace content
