#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"
#include "engine/SpriteRenderer.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/attacks/sequence/impl/LazyAttackSequenceItem.h"
#include "game/common/FieldLayer.h"

// The words a boss writes its programs in. Each makes the same sequence items a
// program is built of, so a program reads as the list of its steps:
//
//     Repeat({Wait(1), ShotAtPlayer(simpleBullet), Wait(1.5f), ShotsAt(spikeBullet, ThreeAroundPlayer)});
//
// The words that take a fixed cell or pattern aim where they are told, so inside a
// `Lazy` step they aim from where the player stands as the step is reached; the
// words ending in "Player" and those taking a pattern factory are lazy themselves.
// A step holds its template through a reference: a template missing when the step
// is made gives a step that does nothing for one tick, and one gone since fires nothing.
namespace attacks::sequence::script {

using Item = std::shared_ptr<ISequenceItem>;
using Items = AttackSequence::Items;
using Pattern = PatternMaker::Pattern;
using PatternFactory = std::function<Pattern()>;

// The outer-ring cell the player stands on now.
const data::PositionData& PlayerCell();

// The list over and over, for ever.
Item Repeat(Items items);
// The list once; then the step is finished.
Item Once(Items items);
// The list over and over; the step reports itself finished while `condition` holds.
template <class Condition>
    requires std::is_invocable_r_v<bool, Condition&>
Item RepeatUntil(Condition condition, Items items) {
    return std::make_shared<AttackSequence>(std::move(items), std::move(condition));
}
// Several lists as one flat list, for programs written from pieces.
Items Concat(std::initializer_list<Items> pieces);

// A span of game time, counted again on every lap.
Item Wait(float seconds);
// A span counted once: run again without a reset it warns in the log and counts once more.
Item WaitOnce(float seconds);
// Until the condition holds, asked on every update.
Item WaitUntil(std::function<bool()> isReady);
// Runs the action; takes one tick.
Item Do(std::function<void()> action);
// Builds its step from the factory each time the program reaches it; none makes it finish at once.
Item Lazy(impl::LazyAttackSequenceItem::Factory createAttack);

// One bullet from the centre at the player's cell of the moment.
template <class Bullet>
Item ShotAtPlayer(engine::Ref<Bullet> bullet, float speedScale = 1) {
    return Lazy([bullet, speedScale]() -> Item {
        if (!bullet) return nullptr;
        return bullets::AttackMaker::FromToAttackSequence(*bullet, PlayerCell(), speedScale, nullptr, nullptr);
    });
}

// Bullets from the centre at the cells the factory gives when the step is reached,
// `everyAttackOffsetInSec` apart (all in one tick when it is not above 0).
template <class Bullet>
Item ShotsAt(engine::Ref<Bullet> bullet, PatternFactory pattern, float speedScale, float everyAttackOffsetInSec) {
    return Lazy([bullet, pattern = std::move(pattern), speedScale, everyAttackOffsetInSec]() -> Item {
        if (!bullet) return nullptr;
        return bullets::AttackMaker::FromToAttackSequence(*bullet, pattern(), speedScale, everyAttackOffsetInSec);
    });
}

// Bullets onto the cells the factory gives when the step is reached, one per tick
// or `everyAttackOffsetInSec` apart.
template <class Bullet>
Item PlaceOn(engine::Ref<Bullet> bullet, PatternFactory pattern, float everyAttackOffsetInSec) {
    return Lazy([bullet, pattern = std::move(pattern), everyAttackOffsetInSec]() -> Item {
        if (!bullet) return nullptr;
        return bullets::AttackMaker::PositionAttackSequence(*bullet, pattern(), everyAttackOffsetInSec);
    });
}

// One bullet onto the player's cell of the moment.
template <class Bullet>
Item PlaceOnPlayer(engine::Ref<Bullet> bullet) {
    return Lazy([bullet]() -> Item {
        if (!bullet) return nullptr;
        return bullets::AttackMaker::PositionAttackSequence(*bullet, PlayerCell(), nullptr, nullptr);
    });
}

// What a bullet does when it ends; either may be left empty.
struct Endings {
    // Its own end: a travelling bullet reaching its target, a placed one running out.
    std::function<void()> onEnd = nullptr;
    // An end by contact: with the player, or with the player's shot.
    std::function<void()> onHit = nullptr;
};

// How one travelling bullet flies.
struct Shot {
    float speed = 1;
    data::PositionData from = bullets::AttackMaker::ArenaCenter;
    // On reaching its target.
    std::function<void()> onLand = nullptr;
    // On a contact with the player, or with the player's shot.
    std::function<void()> onHit = nullptr;
};

// How a row of travelling bullets flies: all in one tick, or `every` seconds apart.
struct Volley {
    float speed = 1;
    float every = 0;
};

// Where the boss stands and travelling bullets start.
const data::PositionData& ArenaCenter();
// The cell `offset` cells clockwise of the player's (counter-clockwise when negative), as it stands now.
const data::PositionData& AroundPlayer(int offset);
const data::PositionData& AroundPlayer(::common::FieldLayer layer, int offset);

// Does nothing for one tick: the step of a template that is missing.
Item Nothing();

// One bullet at `to`.
template <class Bullet>
Item ShotAt(engine::Ref<Bullet> bullet, const data::PositionData& to, Shot shot = {}) {
    if (!bullet) return Nothing();
    return bullets::AttackMaker::FromToAttackSequence(*bullet, shot.from, to, shot.speed, std::move(shot.onLand),
                                                      std::move(shot.onHit));
}

// Bullets from the centre at every cell of `cells` in order.
template <class Bullet>
Item ShotsAt(engine::Ref<Bullet> bullet, Pattern cells, Volley volley = {}) {
    if (!bullet) return Nothing();
    return bullets::AttackMaker::FromToAttackSequence(*bullet, std::move(cells), volley.speed, volley.every);
}

// One bullet onto `cell`.
template <class Bullet>
Item PlaceOn(engine::Ref<Bullet> bullet, const data::PositionData& cell, Endings endings = {}) {
    if (!bullet) return Nothing();
    return bullets::AttackMaker::PositionAttackSequence(*bullet, cell, std::move(endings.onEnd), std::move(endings.onHit));
}

// Bullets onto every cell of `cells`, one per tick or `every` seconds apart.
template <class Bullet>
Item PlaceOn(engine::Ref<Bullet> bullet, Pattern cells, float every = 0) {
    if (!bullet) return Nothing();
    return bullets::AttackMaker::PositionAttackSequence(*bullet, std::move(cells), every);
}

// The same at once, for callbacks and routines rather than programs.
template <class Bullet>
void ShootNow(engine::Ref<Bullet> bullet, const data::PositionData& to, Shot shot = {}) {
    if (bullet)
        bullets::AttackMaker::FromToAttackOnce(*bullet, shot.from, to, shot.speed, std::move(shot.onLand),
                                               std::move(shot.onHit));
}

template <class Bullet>
void PlaceNow(engine::Ref<Bullet> bullet, const data::PositionData& cell, Endings endings = {}) {
    if (bullet) bullets::AttackMaker::PositionAttackOnce(*bullet, cell, std::move(endings.onEnd), std::move(endings.onHit));
}

template <class Bullet>
void PlaceNow(engine::Ref<Bullet> bullet, const Pattern& cells) {
    if (bullet) bullets::AttackMaker::PositionAttackOnce(*bullet, cells);
}

// Ends by force every bullet on the arena made from one of the templates.
void ClearBullets(const std::vector<engine::Ref<bullets::core::Bullet>>& templates);

// Fades the sprite's alpha to `alpha` over `seconds`; nothing once the sprite is gone.
void FadeTo(engine::Ref<engine::SpriteRenderer> sprite, float alpha, float seconds);

}  // namespace attacks::sequence::script
