/*
 * Builds the steps of a boss's program by wrapping its arguments in shared sequence items.
 * Actions, conditions and factories are only stored here; they run once the program updates the
 * step that holds them. ClearBullets and FadeTo are different: they act at the call, so inside a
 * program they belong in a Do.
 */
#include "game/attacks/sequence/Script.h"

#include "game/attacks/sequence/impl/Callback.h"
#include "game/attacks/sequence/impl/Wait.h"
#include "game/attacks/sequence/impl/WaitUntil.h"
#include "game/attacks/bullets/core/state/processors/common/impl/ViewTweens.h"
#include "game/common/FieldPositionHelper.h"

namespace attacks::sequence::script {

const data::PositionData& PlayerCell() { return ::common::FieldPositionHelper::FindPlayerPos(0); }

const data::PositionData& ArenaCenter() { return bullets::AttackMaker::ArenaCenter; }

const data::PositionData& AroundPlayer(int offset) { return ::common::FieldPositionHelper::FindPlayerPos(offset); }

const data::PositionData& AroundPlayer(::common::FieldLayer layer, int offset) {
    return ::common::FieldPositionHelper::FindPlayerPos(layer, offset);
}

Item Repeat(Items items) { return std::make_shared<AttackSequence>(std::move(items), true); }

Item Once(Items items) { return std::make_shared<AttackSequence>(std::move(items), false); }

// Copies the pointers, not the steps: pieces of 2 and 3 steps give 5 in order, and a step listed
// twice shares one state.
Items Concat(std::initializer_list<Items> pieces) {
    Items all;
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

// An empty lambda rather than an empty std::function, which would throw when the step calls it.
Item Nothing() { return Do([] {}); }

void ClearBullets(const std::vector<engine::Ref<bullets::core::Bullet>>& templates) {
    bullets::AttackMaker::DestroyAllBulletsByTag(templates);
}

void FadeTo(engine::Ref<engine::SpriteRenderer> sprite, float alpha, float seconds) {
    // The sprite can be gone by the time a delayed step gets here, and the fade dereferences it.
    if (sprite) bullets::core::state::processors::common::impl::ViewTweens::Fade(*sprite, alpha, seconds);
}

}  // namespace attacks::sequence::script
