/*
 * Stores the factory without calling it, so adding an entry to a table builds no attack.
 */
#include "game/enemy/common/RandomAttackItem.h"

#include <utility>

namespace enemy::common {

RandomAttackItem::RandomAttackItem(Factory attackCallback, float probability, int maxRepeatCount)
    : _attackCallback(std::move(attackCallback)), _probability(probability), _maxRepeatCount(maxRepeatCount) {}

}  // namespace enemy::common
