/*
 * Registers weighted attack factories and draws from them. A draw filters out the entries that
 * have used up their repeats, sorts the rest by weight, rolls within their total and walks the
 * list to the entry hit, then counts the pick, announces it and builds the attack.
 */
#include "game/enemy/common/RandomAttacks.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/Random.h"

namespace enemy::common {

void RandomAttacks::AddAttack(Item attack, float probability, int maxRepeatCount) {
    // The factory captures the shared pointer, so every pick returns the same object.
    AddAttack([attack = std::move(attack)] { return attack; }, probability, maxRepeatCount);
}

void RandomAttacks::AddAttack(RandomAttackItem::Factory attackCallback, float probability, int maxRepeatCount) {
    // Only the weights already registered are checked, so the entry that tips the sum over 1 still goes in.
    float sum = 0;
    for (const auto& item : _items) sum += item.Probability();
    if (sum > 1) throw std::out_of_range("Items sum probability can't be > 1");
    _items.emplace_back(std::move(attackCallback), probability, maxRepeatCount);
}

RandomAttacks::Item RandomAttacks::GetAttack() {
    std::vector<RandomAttackItem*> items = GetRepeatableItems();
    // Equal weights keep their table order, so the same roll over the same entries gives the same
    // pick.
    std::stable_sort(items.begin(), items.end(),
                     [](const RandomAttackItem* a, const RandomAttackItem* b) { return a->Probability() > b->Probability(); });
    // The total covers only the entries allowed now, so when one of weight 0.5 sits out, the
    // others share a roll below 0.5 if all weights sum to 1.
    float total = 0;
    for (const auto* item : items) total += item->Probability();
    RandomAttackItem* picked = GetItem(engine::Random::Range(0.f, total), items);
    // Only a table of one entry, sitting out, has nothing to give: the draw passes.
    if (!picked) return nullptr;
    picked->IncrementCounter();
    // The picked pointer points into _items, so the subtraction gives its table position rather
    // than its place in the sorted list.
    _attackChosen.OnNext(static_cast<int>(picked - _items.data()));
    return picked->Attack();
}

// Call this once per draw, since it changes the counters: with a maximum of 2, an entry picked
// twice is left out here and is back at 0 for the next call.
std::vector<RandomAttackItem*> RandomAttacks::GetRepeatableItems() {
    std::vector<RandomAttackItem*> repeatable;
    for (auto& item : _items) {
        if (item.CanRepeat())
            repeatable.push_back(&item);
        else
            item.ResetCounter();
    }
    return repeatable;
}

RandomAttackItem* RandomAttacks::GetItem(float probability, const std::vector<RandomAttackItem*>& items) {
    for (auto* item : items) {
        // With weights 0.5, 0.3 and 0.2, a roll of 0.6 passes the first, leaves 0.1 and lands on
        // the second.
        if (probability < item->Probability()) return item;
        probability -= item->Probability();
    }
    return items.empty() ? nullptr : items.back();
}

}  // namespace enemy::common
