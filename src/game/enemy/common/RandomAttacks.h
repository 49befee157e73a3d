#pragma once

#include <memory>
#include <vector>

#include "game/attacks/sequence/ISequenceItem.h"
#include "game/enemy/common/RandomAttackItem.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace enemy::common {

// A boss's weighted table of attacks. Each draw picks one entry among those
// allowed (an entry that has been picked MaxRepeatCount times sits out one draw
// and starts counting again), in proportion to their weights, with the shared
// seeded random numbers, and builds its attack. A table needs two entries or more.
class RandomAttacks {
public:
    using Item = std::shared_ptr<attacks::sequence::ISequenceItem>;

    // The same program object on every pick.
    void AddAttack(Item attack, float probability, int maxRepeatCount);
    // A fresh program from the factory on every pick. Throws std::out_of_range when
    // the weights already in the table sum to more than 1, adding nothing.
    void AddAttack(RandomAttackItem::Factory attackCallback, float probability, int maxRepeatCount);

    // Draws an entry and returns its attack, built now; none when no entry is allowed
    // (an empty table, or one of a single entry sitting out).
    Item GetAttack();
    // The entries allowed in this draw, in table order; those that sit out it restart their count.
    std::vector<RandomAttackItem*> GetRepeatableItems();
    // Walks the entries in order, taking off each weight until `probability` falls
    // below one; the last entry when the walk runs out, none for no entries.
    static RandomAttackItem* GetItem(float probability, const std::vector<RandomAttackItem*>& items);

    const std::vector<RandomAttackItem>& Items() const { return _items; }

    // The table position of every entry picked, by any table, as it is picked: tools
    // that watch a battle read the draws here.
    static rx::Observable<int> ObserveAttackChosen() { return _attackChosen.AsObservable(); }

private:
    std::vector<RandomAttackItem> _items;

    static inline rx::EventStream<int> _attackChosen;
};

}  // namespace enemy::common
