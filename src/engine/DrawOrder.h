#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/TimeToClose.h"

namespace engine {

// Drawing components of one kind in creation order, as they come and go. A
// component that joins is nearly always the newest and goes at the end; one
// that leaves only clears its place, and the places are closed once half of the
// list is empty. `T` has `CreationIndex()` and a `Fresh<std::size_t> _drawSlot`
// this class may use.
template <class T>
class DrawOrder {
public:
    void Add(T& item) {
        if (item.CreationIndex() > _newest) {
            _newest = item.CreationIndex();
            *item._drawSlot = _items.size();
            _items.push_back(&item);
            return;
        }
        // One made earlier comes back (enabled again): it goes back to its place.
        Compact();
        auto place = std::lower_bound(_items.begin(), _items.end(), item.CreationIndex(),
                                      [](const T* entry, std::uint64_t index) { return entry->CreationIndex() < index; });
        place = _items.insert(place, &item);
        Renumber(static_cast<std::size_t>(place - _items.begin()));
    }

    void Remove(T& item) {
        std::size_t slot = *item._drawSlot;
        if (slot < _items.size() && _items[slot] == &item) {
            _items[slot] = nullptr;
            ++_holes;
        }
    }

    // In creation order; the place of one that has left since the last close reads null.
    const std::vector<T*>& Items() {
        CloseIfDue();
        return _items;
    }

    // Every place, the empty ones too: what the list holds in memory.
    std::size_t PlaceCount() const { return _items.size(); }

    // Closes the places of those that left once they are as many as the ones still here, so
    // the list stays within twice its entries whether or not anything reads it.
    void CloseIfDue() {
        if (TimeToClose(_holes, _items.size())) Compact();
    }

private:
    void Compact() {
        if (_holes == 0) return;
        std::erase(_items, nullptr);
        _holes = 0;
        Renumber(0);
    }

    void Renumber(std::size_t from) {
        for (std::size_t i = from; i < _items.size(); ++i) *_items[i]->_drawSlot = i;
    }

    std::vector<T*> _items;
    std::size_t _holes = 0;
    std::uint64_t _newest = 0;
};

}  // namespace engine
