/*
 * Wraps the sequence item classes in short factory functions that all return the same shared item
 * type, so any result can be a step inside another list.
 */
#include "game/attacks/sequence/Script.h"

#include "game/attacks/sequence/impl/Callback.h"
#include "game/attacks/sequence/impl/Wait.h"
#include "game/attacks/sequence/impl/WaitUntil.h"
#include "game/common/FieldPositionHelper.h"

namespace attacks::sequence::script {

const data::PositionData& PlayerCell() { return ::common::FieldPositionHelper::FindPlayerPos(0); }

// The flag is not callable, so the constructor without a condition is chosen and the sequence
// never reports itself finished.
Item Repeat(Items items) { return std::make_shared<AttackSequence>(std::move(items), true); }

Item Once(Items items) { return std::make_shared<AttackSequence>(std::move(items), false); }

Items Concat(std::initializer_list<Items> pieces) {
    Items all;
    // This copies shared pointers, not steps: a piece listed twice puts the same objects in twice,
    // with their progress shared.
    for (const Items& piece : pieces) all.insert(all.end(), piece.begin(), piece.end());
    return all;
}

Item Wait(float seconds) { return std::make_shared<impl::Wait>(seconds, true); }

Item WaitOnce(float seconds) { return std::make_shared<impl::Wait>(seconds, false); }

Item WaitUntil(std::function<bool()> isReady) { return std::make_shared<impl::WaitUntil>(std::move(isReady)); }

Item Do(std::function<void()> action) { return impl::Callback::From(std::move(action)); }

Item Lazy(impl::LazyAttackSequenceItem::Factory createAttack) {
    return std::make_shared<impl::LazyAttackSequenceItem>(std::move(createAttack));
}

}  // namespace attacks::sequence::script
