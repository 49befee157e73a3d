#include "engine/Physics.h"

#include <algorithm>
#include <utility>

#include "engine/Collider.h"
#include "engine/SceneObject.h"

namespace engine {

// One pair of colliders that touched in the last step, or comes apart in this one.
struct Physics::Contact {
    std::array<std::uint64_t, 2> serial;  // the lower first
    std::array<Ref<Collider>, 2> collider;
    std::array<bool, 2> told{};  // that side heard enter and no exit since
    bool touching = true;
    bool live = true;  // false once it is over or one side left

    std::pair<std::uint64_t, std::uint64_t> Key() const { return {serial[0], serial[1]}; }
};

// A collider as the step sees it: its shape and the world-aligned box around it.
struct Physics::Proxy {
    Collider* collider;
    std::uint64_t serial;
    const SceneObject* object;
    int layer;
    Collider::Shape shape;
    Vec2 min, max;
};

Physics::Physics() { _touches.fill(LayerMask::All()); }

Physics::~Physics() = default;

void Physics::SetLayersCollide(int a, int b, bool collide) {
    const std::uint32_t bitA = LayerMask::Bit(a), bitB = LayerMask::Bit(b);
    if (collide) {
        _touches[a].bits |= bitB;
        _touches[b].bits |= bitA;
    } else {
        _touches[a].bits &= ~bitB;
        _touches[b].bits &= ~bitA;
    }
}

bool Physics::LayersCollide(int a, int b) const { return LayerMask::IsLayer(a) && _touches[a].Contains(b); }

void Physics::Register(Collider& collider) {
    *collider._serial = _nextSerial++;
    _colliders.emplace_back(*collider._serial, collider);
}

void Physics::Unregister(Collider& collider) {
    const std::uint64_t serial = std::exchange(*collider._serial, 0);
    if (serial == 0) return;
    auto registered = std::lower_bound(_colliders.begin(), _colliders.end(), serial,
                                       [](const auto& entry, std::uint64_t s) { return entry.first < s; });
    if (registered != _colliders.end() && registered->first == serial) _colliders.erase(registered);

    std::vector<Contact> ended;
    for (Contact& contact : _contacts) {
        if (!contact.live || (contact.serial[0] != serial && contact.serial[1] != serial)) continue;
        ended.push_back(contact);
        contact.live = false;
    }
    if (!_telling) std::erase_if(_contacts, [](const Contact& contact) { return !contact.live; });

    // Partners hear of it now, while the leaving collider can still be passed to them.
    const Ref<Collider> leaving(collider);
    for (const Contact& contact : ended) {
        const int partner = contact.serial[0] == serial ? 1 : 0;
        if (contact.told[partner]) Notify(contact.collider[partner], leaving, Touch::Exit, nullptr);
    }
}

void Physics::Step() {
    FindOverlaps();
    MergeContacts();
    _telling = true;
    for (Contact& contact : _contacts) {
        Tell(contact, 0);
        Tell(contact, 1);
    }
    _telling = false;
    std::erase_if(_contacts, [](const Contact& contact) { return !contact.live || !contact.touching; });
}

void Physics::FindOverlaps() {
    _proxies.clear();
    for (const auto& [serial, ref] : _colliders) {
        Collider* collider = ref.Get();
        if (!collider) continue;
        const SceneObject& object = collider->Object();
        const Collider::Shape shape = collider->WorldShape();
        const Vec2 half = shape.HalfExtent();
        _proxies.push_back({collider, serial, &object, object.layer, shape, shape.center - half, shape.center + half});
    }

    // Sort and sweep along x: only boxes whose x ranges meet go on to the finer tests.
    _sweep.clear();
    for (std::uint32_t i = 0; i < _proxies.size(); ++i) _sweep.emplace_back(_proxies[i].min.x, i);
    std::sort(_sweep.begin(), _sweep.end());
    _overlaps.clear();
    for (std::size_t i = 0; i < _sweep.size(); ++i) {
        const Proxy& a = _proxies[_sweep[i].second];
        for (std::size_t j = i + 1; j < _sweep.size() && _sweep[j].first <= a.max.x; ++j) {
            const Proxy& b = _proxies[_sweep[j].second];
            if (a.object == b.object || b.min.y > a.max.y || a.min.y > b.max.y) continue;
            if (!LayersCollide(a.layer, b.layer) || !a.shape.Overlaps(b.shape)) continue;
            _overlaps.push_back(std::minmax(_sweep[i].second, _sweep[j].second));
        }
    }
    // Proxies run in serial order, so this is the order the contacts are told in.
    std::sort(_overlaps.begin(), _overlaps.end());
}

void Physics::MergeContacts() {
    // Both lists run in serial-pair order: a contact missing from the overlaps came apart.
    _merged.clear();
    auto previous = _contacts.begin();
    auto cameApart = [&] {
        previous->touching = false;
        _merged.push_back(std::move(*previous++));
    };
    for (const auto& [first, second] : _overlaps) {
        const Proxy& a = _proxies[first];
        const Proxy& b = _proxies[second];
        const std::pair key{a.serial, b.serial};
        while (previous != _contacts.end() && previous->Key() < key) cameApart();
        if (previous != _contacts.end() && previous->Key() == key)
            _merged.push_back(std::move(*previous++));
        else
            _merged.push_back(Contact{{a.serial, b.serial}, {Ref<Collider>(a.collider), Ref<Collider>(b.collider)}});
    }
    while (previous != _contacts.end()) cameApart();
    std::swap(_contacts, _merged);
}

void Physics::Tell(Contact& contact, int side) {
    if (!contact.live) return;
    Touch touch;
    if (contact.touching)
        touch = std::exchange(contact.told[side], true) ? Touch::Stay : Touch::Enter;
    else if (std::exchange(contact.told[side], false))
        touch = Touch::Exit;
    else
        return;
    Notify(contact.collider[side], contact.collider[1 - side], touch, &contact);
}

void Physics::Notify(const Ref<Collider>& receiver, const Ref<Collider>& other, Touch touch, const Contact* contact) {
    if (!receiver || !other) return;
    const std::uint64_t serial = *receiver->_serial;
    SceneObject& body = receiver->Object();
    auto stillOn = [&] {
        return receiver && other && *receiver->_serial == serial && body.ActiveInHierarchy() &&
               (!contact || contact->live);
    };
    // Components added by one of these calls wait for the next contact.
    const std::size_t count = body.Components().size();
    for (std::size_t i = 0; i < count && stillOn(); ++i) {
        Component& component = *body.Components()[i];
        if (!component._created || component._destroyed) continue;
        switch (touch) {
            case Touch::Enter: component.OnTriggerEnter(*other); break;
            case Touch::Stay: component.OnTriggerStay(*other); break;
            case Touch::Exit: component.OnTriggerExit(*other); break;
        }
    }
    if (!stillOn()) return;
    switch (touch) {
        case Touch::Enter: receiver->_entered->OnNext(other.Get()); break;
        case Touch::Stay: receiver->_stayed->OnNext(other.Get()); break;
        case Touch::Exit: receiver->_exited->OnNext(other.Get()); break;
    }
}

}  // namespace engine
