#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Ref.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/ISequenceItem.h"
#include "game/attacks/sequence/impl/LazyAttackSequenceItem.h"

// The words a boss writes its programs in. Each makes the same sequence items a
// program is built of, so a program reads as the list of its steps:
//
//     Repeat({Wait(1), ShotAtPlayer(simpleBullet), Wait(1.5f), ShotsAt(spikeBullet, ThreeAroundPlayer)});
//
// Everything that aims is lazy: the cells are found when the program reaches the
// step, from where the player stands then. A step holds its template through a
// reference and fires nothing once the template is gone.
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

}  // namespace attacks::sequence::script
