#include "content/SpiderMageTemplate.h"

#include <string>
#include <utility>

#include "content/BulletParts.h"
#include "content/BulletTemplates.h"
#include "content/CellBulletTemplates.h"
#include "content/Layers.h"
#include "content/SortedSprite.h"
#include "engine/World.h"
#include "game/enemy/SpiderMage.h"

namespace content {

namespace {

namespace fromTo = attacks::bullets::fromToBullet;

template <class Kind>
Kind& Existing(engine::World& world, const char* name) {
    return *world.Templates().Get(name).GetComponent<Kind>();
}

// Venom drops fly like the wolf's orbs; eleven of them make a ring with one gap.
fromTo::PlainFromToBullet& MakeVenom(engine::World& world) {
    auto [venom, parts] =
        BulletParts::Make<fromTo::PlainFromToBullet>(world, SpiderMageTemplate::Venom, Layers::EnemyBullet, "bullet_venom");
    venom.rotateByDirection = true;
    venom.bulletSpriteRenderer = parts.spriteRenderer;
    venom.shadowSpriteRenderer = parts.shadowRenderer;
    venom.spriteTransform = parts.sprite;
    venom.collider2d = parts.collider;
    return venom;
}

// The bomb hangs half-way to a cell beside the player for its one-second flight;
// the player's shots burst it there (a step into its lane), else it flies on.
fromTo::BombFromToBullet& MakeBomb(engine::World& world) {
    auto [bomb, parts] = BulletParts::Make<fromTo::BombFromToBullet>(world, SpiderMageTemplate::Bomb,
                                                                     Layers::ShootableBullet, "bullet_web_bomb");
    bomb.spriteTransform = parts.sprite;
    bomb.shadowTransform = parts.shadow;
    bomb.duration = 1.2f;
    parts.collider.radius = 0.35f;
    return bomb;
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

void SpiderMageTemplate::Equip(engine::World& world, enemy::SpiderMage& spider) {
    spider.spiderBullet = MakeVenom(world);
    spider.bombBullet = MakeBomb(world);
    spider.movingShieldBullet = Existing<fromTo::ShieldFromToBullet>(world, BulletTemplates::Shield);
    spider.blockedBombBullet = Existing<fromTo::BlockedBombFromToBullet>(world, BulletTemplates::BlockedBomb);
    spider.floatingBullet =
        Existing<attacks::bullets::fallingBullet::floatingBullet::FloatingBullet>(world, CellBulletTemplates::Floating);
    spider.bombFireBullet = Existing<attacks::bullets::staticBullet::fire::FireBullet>(world, CellBulletTemplates::Flame);
    spider.cocoon = MakeCocoon(spider.Object());
    // The spider itself is unseen inside its cocoon; it fades in when the cocoon bursts.
    for (const auto& child : spider.Object().Children()) {
        if (child->name != "body") continue;
        spider.enemySprite = child->GetComponent<engine::SpriteRenderer>();
        if (spider.enemySprite) spider.enemySprite->color = {1, 1, 1, 0};
    }
}

}  // namespace content
