#include "engine/Physics.h"

#include <algorithm>
#include <utility>

#include "engine/Collider.h"
#include "engine/Prefetch.h"
#include "engine/SceneObject.h"
#include "engine/TimeToClose.h"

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
    Collider::Shape shape;
    Vec2 min, max;
};

namespace {

// Below this many in the smaller group, testing each of them against the other group beats sorting.
constexpr std::size_t FewColliders = 16;
// Marks an entry of the second group in a sweep over two groups.
constexpr std::uint32_t SecondGroup = 0x80000000u;

}  // namespace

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
    *collider._slot = _colliders.size();
    _colliders.push_back(&collider);
}

void Physics::Unregister(Collider& collider) {
    const std::uint64_t serial = std::exchange(*collider._serial, 0);
    if (serial == 0) return;
    if (*collider._slot < _colliders.size() && _colliders[*collider._slot] == &collider) {
        _colliders[*collider._slot] = nullptr;
        ++_holes;
    }

    // The ended contacts go on top of a list kept between calls; a partner that unregisters
    // another collider while told adds its own above these and takes them off again.
    const std::size_t first = _ended.size();
    for (Contact& contact : _contacts) {
        if (!contact.live || (contact.serial[0] != serial && contact.serial[1] != serial)) continue;
        _ended.push_back(contact);
        contact.live = false;
    }
    if (!_telling) std::erase_if(_contacts, [](const Contact& contact) { return !contact.live; });

    // Partners hear of it now, while the leaving collider can still be passed to them.
    const Ref<Collider> leaving(collider);
    for (std::size_t i = first; i < _ended.size(); ++i) {
        const Contact contact = _ended[i];
        const int partner = contact.serial[0] == serial ? 1 : 0;
        if (contact.told[partner]) Notify(contact.collider[partner], leaving, Touch::Exit, nullptr);
    }
    _ended.resize(first);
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

void Physics::Compact() {
    if (!TimeToClose(_holes, _colliders.size())) return;
    std::erase(_colliders, nullptr);
    _holes = 0;
    for (std::size_t i = 0; i < _colliders.size(); ++i) *_colliders[i]->_slot = i;
}

void Physics::FindOverlaps() {
    Compact();
    _proxies.clear();
    for (auto& layer : _byLayer) layer.clear();
    // The colliders and their objects lie apart in memory: the ones a few places ahead are
    // fetched while this one is looked at.
    for (std::size_t i = 0; i < _colliders.size(); ++i) {
        if (i + FetchAhead < _colliders.size()) Prefetch(_colliders[i + FetchAhead]);
        if (i + FetchAhead / 2 < _colliders.size())
            if (const Collider* ahead = _colliders[i + FetchAhead / 2]) Prefetch(&ahead->Object(), ObjectFrameBytes);
        Collider* collider = _colliders[i];
        if (!collider) continue;  // left since the list was last closed
        const SceneObject& object = collider->Object();
        if (!LayerMask::IsLayer(object.layer)) continue;  // such a layer touches nothing
        const Collider::Shape shape = collider->WorldShape();
        const Vec2 half = shape.HalfExtent();
        _byLayer[object.layer].push_back(static_cast<std::uint32_t>(_proxies.size()));
        _proxies.push_back({collider, *collider->_serial, &object, shape, shape.center - half, shape.center + half});
    }

    _overlaps.clear();
    for (int a = 0; a < LayerMask::LayerCount; ++a) {
        if (_byLayer[a].empty()) continue;
        for (int b = a; b < LayerMask::LayerCount; ++b)
            if (!_byLayer[b].empty() && _touches[a].Contains(b)) PairLayers(a, b);
    }
    // Proxies run in serial order, so this is the order the contacts are told in.
    std::sort(_overlaps.begin(), _overlaps.end());
}

void Physics::PairLayers(int a, int b) {
    if (a == b) return Sweep(_byLayer[a], nullptr);
    const auto& [few, many] = std::minmax(_byLayer[a], _byLayer[b],
                                          [](const auto& x, const auto& y) { return x.size() < y.size(); });
    if (few.size() > FewColliders) return Sweep(few, &many);
    for (std::uint32_t one : few)
        for (std::uint32_t other : many) Test(one, other);
}

// Sort and sweep along x: only boxes whose x ranges meet go on to the finer tests. Over two
// groups, only pairs across them are tested.
void Physics::Sweep(const std::vector<std::uint32_t>& first, const std::vector<std::uint32_t>* second) {
    _sweep.clear();
    for (std::uint32_t i : first) _sweep.emplace_back(_proxies[i].min.x, i);
    if (second)
        for (std::uint32_t i : *second) _sweep.emplace_back(_proxies[i].min.x, i | SecondGroup);
    std::sort(_sweep.begin(), _sweep.end());
    for (std::size_t i = 0; i < _sweep.size(); ++i) {
        const std::uint32_t a = _sweep[i].second;
        const float right = _proxies[a & ~SecondGroup].max.x;
        for (std::size_t j = i + 1; j < _sweep.size() && _sweep[j].first <= right; ++j) {
            const std::uint32_t b = _sweep[j].second;
            if (second && (a & SecondGroup) == (b & SecondGroup)) continue;
            Test(a & ~SecondGroup, b & ~SecondGroup);
        }
    }
}

void Physics::Test(std::uint32_t a, std::uint32_t b) {
    const Proxy& p = _proxies[a];
    const Proxy& q = _proxies[b];
    if (p.object == q.object || q.min.x > p.max.x || p.min.x > q.max.x || q.min.y > p.max.y || p.min.y > q.max.y)
        return;
    if (p.shape.Overlaps(q.shape)) _overlaps.push_back(std::minmax(a, b));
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
