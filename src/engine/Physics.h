#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/LayerMask.h"
#include "engine/Ref.h"

namespace engine {

class Collider;

// Trigger contacts between the colliders that take part (enabled, on an active
// object). After each fixed step's component calls, Step finds the pairs that
// overlap and tells both sides: enter for a new pair, stay for a pair that
// already touched, exit for one that came apart. Two colliders on one object
// never touch. Pairs are told in the order their colliders joined, lower
// first, so a run repeats exactly. See Collider for who hears the calls.
//
// Only layers that may touch are paired: the colliders are grouped by layer,
// and each pair of groups is searched by a sort and sweep along x, or, when one
// group holds only a few (the player against every enemy bullet), by testing
// those few against each of the other group, so the cost grows with the number
// of colliders rather than its square.
class Physics {
public:
    Physics();
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;

    void Step();

    // Which layers may touch; every pair does until told otherwise. Setting a
    // layer outside 0-31 throws std::out_of_range; such a layer touches nothing.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

private:
    friend class Collider;

    enum class Touch { Enter, Stay, Exit };
    struct Contact;
    struct Proxy;

    void Register(Collider& collider);
    void Unregister(Collider& collider);

    void Compact();
    void FindOverlaps();
    void PairLayers(int a, int b);
    void Sweep(const std::vector<std::uint32_t>& first, const std::vector<std::uint32_t>* second);
    void Test(std::uint32_t a, std::uint32_t b);
    void MergeContacts();
    void Tell(Contact& contact, int side);
    // Calls every component of the receiver's object, then its stream. Stops as
    // soon as a call ends the receiver, the other side or the contact.
    void Notify(const Ref<Collider>& receiver, const Ref<Collider>& other, Touch touch, const Contact* contact);

    std::array<LayerMask, LayerMask::LayerCount> _touches;
    // By serial, the order they joined; one that left leaves a null until the list is closed.
    std::vector<Collider*> _colliders;
    std::size_t _holes = 0;
    std::uint64_t _nextSerial = 1;
    std::vector<Contact> _contacts;  // by serial pair
    bool _telling = false;           // while set, ended contacts are only marked, so the list stays put
    // Scratch of one step, kept to spare allocations.
    std::vector<Proxy> _proxies;                                   // in serial order
    std::array<std::vector<std::uint32_t>, LayerMask::LayerCount> _byLayer;  // proxies, in serial order
    std::vector<std::pair<float, std::uint32_t>> _sweep;           // left edge, proxy (top bit: second group)
    std::vector<std::pair<std::uint32_t, std::uint32_t>> _overlaps;  // proxies, the lower first
    std::vector<Contact> _merged;
    std::vector<Contact> _ended;  // contacts of colliders being unregistered, told to their partners
};

}  // namespace engine
