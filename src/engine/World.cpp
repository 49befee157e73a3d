#include "engine/World.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cassert>
#include <stdexcept>

#include "engine/Component.h"
#include "engine/DrawRegistry.h"
#include "engine/GameTimeScheduler.h"
#include "engine/ObjectArena.h"
#include "engine/Prefetch.h"
#include "engine/SceneObject.h"
#include "engine/TimeToClose.h"

namespace engine {

namespace {
// The innermost world. Each world remembers the one before it in `_previous`, so nested worlds
// form a stack and have to end in the reverse order of their creation.
World* current = nullptr;

// What a clone of `object` and everything below it takes of the object arena: each object and
// component with its anchor.
std::size_t CloneBytes(const SceneObject& object) {
    // The standard library's shared control block holding an anchor; a larger one only spills.
    constexpr std::size_t AnchorBytes = 32;
    std::size_t bytes = ObjectArena::Footprint(sizeof(SceneObject)) + ObjectArena::Footprint(AnchorBytes);
    for (auto& c : object.Components())
        bytes += ObjectArena::Footprint(c->ObjectSize()) + ObjectArena::Footprint(AnchorBytes);
    for (auto& child : object.Children()) bytes += CloneBytes(*child);
    return bytes;
}

// Every object of a hierarchy, parents before their children.
void CollectTree(SceneObject& object, std::vector<SceneObject*>& out) {
    out.push_back(&object);
    for (auto& child : object.Children()) CollectTree(*child, out);
}
}  // namespace

// `_previous` takes the old value of `current` in the initializer list, before the body overwrites
// it.
World::World()
    : _scheduler(_clock), _templates(*this), _scenes(*this), _previous(current) {
    current = this;
    _timerScheduler = std::make_unique<GameTimeScheduler>(_scheduler);
    rx::SetScheduler(_timerScheduler.get());
}

World::~World() {
    _scenes.DestroyAll();
    // What a service's teardown asks for is looked up by type.
    _servicesByNumber.clear();
    _services.clear();
    rx::SetScheduler(nullptr);
    current = _previous;
    if (current) rx::SetScheduler(current->_timerScheduler.get());
}

std::size_t World::NewServiceNumber() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

void* World::FindService(std::size_t number, const std::type_info& type, std::shared_ptr<void> (*make)(World&)) {
    // The map owns the services (its entries stay put while making one adds others); a type
    // numbered twice, once in each of two libraries, still finds its one service.
    std::shared_ptr<void>& held = _services[std::type_index(type)];
    if (!held) held = make(*this);
    if (_servicesByNumber.size() <= number) _servicesByNumber.resize(number + 1, nullptr);
    _servicesByNumber[number] = held.get();
    return held.get();
}

World& World::Current() {
    if (!current) throw std::logic_error("no world is running");
    return *current;
}

World* World::CurrentOrNull() { return current; }

// --- objects -------------------------------------------------------------

SceneObject& World::CreateObject(std::string name) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    // Taken before the pointer is moved into the scene, which owns the object from then on.
    SceneObject& created = *object;
    _scenes.Active().Add(std::move(object));
    return created;
}

// A new component has three ways to its creation: queued while a build or clone is pending,
// created at once on an active object, or left uncreated on an inactive one until ActivateTree
// reaches it.
void World::Register(Component& component) {
    component._slot = _components.size();
    _components.push_back({&component, &component.Object()});
    // The entry is not running yet, so this sets no bit, but it grows the bit lists to cover the
    // slot. SetBits reads a word for each slot below the count and relies on that: slot 64, for
    // one, needs a second word.
    MarkDue(component._slot);
    if (_pending)
        _pending->components.emplace_back(component);
    else if (component.Object().ActiveInHierarchy())
        Create(component);
}

void World::Create(Component& component) {
    Ref<Component> alive(component);
    component._created = true;
    _waitingForStart.emplace_back(component);
    _startsMayBeDue = true;
    component.OnCreate();
    if (alive && component._enabled && !component._destroyed && component.Object().ActiveInHierarchy())
        Enable(component);
    if (alive) _componentCreated.OnNext(&component);
}

void World::Enable(Component& component) { component.OnEnable(); }

void World::Disable(Component& component) { component.OnDisable(); }

// Refreshes the activity flags of the whole hierarchy first, so that the first component called
// already sees its children's new state. Components never created are created here, which also
// enables them; the others only get their enabled call. While creations are pending, uncreated
// ones are passed over.
void World::ActivateTree(SceneObject& object) {
    bool parentActive = !object.Parent() || object.Parent()->ActiveInHierarchy();
    object.RefreshActiveInHierarchy(parentActive);
    TreeComponents tree(*this, object);
    // By index, because a call made from here may push its own tree onto `_treeComponents` and
    // move its storage.
    for (std::size_t i = tree.first; i < tree.last; ++i) {
        Component* c = _treeComponents[i].Get();
        if (!c || c->_destroyed || !c->Object().ActiveInHierarchy()) continue;
        if (!c->_created) {
            if (!_pending) Create(*c);
        } else if (c->_enabled) {
            Enable(*c);
        }
    }
}

void World::DeactivateTree(SceneObject& object) {
    TreeComponents tree(*this, object);
    // An object without a parent passes false here, where ActivateTree passes true for it.
    object.RefreshActiveInHierarchy(object.Parent() && object.Parent()->ActiveInHierarchy());
    for (std::size_t i = tree.first; i < tree.last; ++i) {
        Component* c = _treeComponents[i].Get();
        if (!c || c->_destroyed || !c->_created) continue;
        // Routines are stopped even for a disabled component, and before its OnDisable runs.
        // CancelAllOf is left to destruction.
        _scheduler.StopAllOf(c);
        if (c->_enabled) Disable(*c);
    }
}

// The queue lives on this stack frame, so `_pending` must be put back on every way out, a throw
// included, or it would point at a dead frame. After a throw the queued creations are dropped with
// the queue. A nested build flushes its own queue when it ends, without waiting for the outer one.
void World::BuildDeferred(const std::function<void()>& build) {
    PendingCreation pending;
    PendingCreation* outer = std::exchange(_pending, &pending);
    try {
        build();
    } catch (...) {
        _pending = outer;
        throw;
    }
    _pending = outer;
    FlushCreations(pending);
}

void World::FlushCreations(PendingCreation& pending) {
    auto components = std::move(pending.components);
    // With `_pending` null, objects that an OnCreate makes are created at once instead of joining
    // an outer queue. The outer queue is put back after the loop.
    PendingCreation* outer = std::exchange(_pending, nullptr);
    for (auto& ref : components) {
        Component* c = ref.Get();
        // Earlier creations in this loop may have deleted, created or deactivated a later
        // component. One on an inactive object is skipped here and created by ActivateTree.
        if (c && !c->_created && !c->_destroyed && c->Object().ActiveInHierarchy()) Create(*c);
    }
    _pending = outer;
}

// --- cloning -------------------------------------------------------------

namespace {
// Room made at once for a clone's anchors and components: a bullet has about a dozen.
constexpr std::size_t ClonedAnchorsGuess = 16;
}  // namespace

// Copies the objects only and lists the components still to be copied, each with the new object it
// belongs to. The list runs parents before children and keeps each object's component order, which
// CloneComponent relies on. The raw pointers in it stay valid while the owning pointers move up
// the recursion.
std::unique_ptr<SceneObject> World::CopyHierarchy(const SceneObject& original, CloneContext& context,
                                                  std::vector<std::pair<SceneObject*, const Component*>>& components) {
    auto copy = std::make_unique<SceneObject>(*this, original.name);
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->_activeSelf = original._activeSelf;
    Transform& t = copy->GetTransform();
    t.SetLocalPosition(original.GetTransform().LocalPosition());
    t.SetLocalRotation(original.GetTransform().LocalRotation());
    t.SetLocalScale(original.GetTransform().LocalScale());
    context.Map(original.GetAnchor().get(), copy->GetAnchor());
    copy->_components.reserve(original._components.size());
    copy->_children.reserve(original._children.size());
    for (auto& c : original.Components()) {
        // The component's copy does not exist yet, so its anchor points at nothing until the copy
        // takes it over in Clone.
        context.Map(c->GetAnchor().get(), Referable::MakeAnchor(nullptr));
        components.emplace_back(copy.get(), c.get());
    }
    for (auto& child : original.Children()) copy->AdoptChild(CopyHierarchy(*child, context, components));
    return copy;
}

// Works in two rounds: CopyHierarchy builds the objects and maps every old anchor to a new one,
// then the component copies are made and attached. Creations stay queued until the copy has its
// owner, place and activity, so an OnCreate finds the finished hierarchy.
SceneObject& World::Clone(const SceneObject& original, Vec3 position, float rotation, SceneObject* parent) {
    PendingCreation pending;
    PendingCreation* outer = std::exchange(_pending, &pending);
    SceneObject* root = nullptr;
    {
        CloneContext context;
        context.Reserve(ClonedAnchorsGuess);
        std::vector<std::pair<SceneObject*, const Component*>> components;
        components.reserve(ClonedAnchorsGuess);
        // Sized beforehand by CloneBytes, so that the copy's objects, components and anchors can
        // lie together; it has to stand before the first of them is made.
        ObjectArena::Scope together(CloneBytes(original));
        std::unique_ptr<SceneObject> copy = CopyHierarchy(original, context, components);
        root = copy.get();
        pending.components.reserve(components.size());
        // Every anchor exists before any field is copied, so references between
        // the copied components resolve whatever their order. A component's copy
        // takes the anchor prepared for it as it is made.
        for (auto& [object, source] : components) {
            std::unique_ptr<Component> component = source->Clone();
            component->_enabled = source->_enabled;
            std::shared_ptr<Anchor> prepared = CloneContext::Remap(source->GetAnchor());
            // A copy that already took its prepared anchor while being made needs nothing more;
            // any other adopts it here, so that references remapped to that anchor find the
            // component.
            if (component->GetAnchor() != prepared) component->AdoptAnchor(std::move(prepared));
            object->Attach(std::move(component));
        }
        if (parent)
            parent->AdoptChild(std::move(copy));
        else
            _scenes.Active().Add(std::move(copy));
    }
    // Replaces the place copied from the original, before any creation call can read it.
    root->GetTransform().SetPosition(position);
    root->GetTransform().SetRotation(rotation);
    root->RefreshActiveInHierarchy(!parent || parent->ActiveInHierarchy());
    // Restored before the flush, since `pending` dies with this call.
    _pending = outer;
    FlushCreations(pending);
    return *root;
}

// The copy becomes a root of the active scene even when the original has a parent; it takes the
// original's position and rotation, not its local ones.
SceneObject& World::Clone(const SceneObject& original) {
    return Clone(original, original.GetTransform().Position(), original.GetTransform().Rotation());
}

// Finds the copy's component by its position in the list: the original's third component has index
// 2, and so has its counterpart. at() throws if the copy has fewer components by then.
Component& World::CloneComponent(const Component& component, Vec3 position, float rotation, SceneObject* parent) {
    const SceneObject& original = component.Object();
    auto& list = original.Components();
    auto index = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &component; }) - list.begin();
    SceneObject& copy = Clone(original, position, rotation, parent);
    return *copy.Components().at(static_cast<std::size_t>(index));
}

// --- destruction ---------------------------------------------------------

void World::Destroy(SceneObject& object) {
    // Templates are left alone, and `_destroying` keeps a second call from queueing the object
    // again.
    if (object.IsTemplate() || object._destroying) return;
    object._destroying = true;
    _markedForDestruction.emplace_back(object);
}

// Does not ask for `_destroying`, so an object already marked can still be ended now; its queued
// reference then reads null in DestroyMarked.
void World::DestroyImmediate(SceneObject& object) {
    if (object.IsTemplate()) return;
    DestroyNow(object);
}

// Goes over the hierarchy twice: every component is stopped and disabled before the first one is
// told of its destruction. For a parent A and a child B, each with one enabled component, the
// order is disable A, disable B, destroy A, destroy B. The objects are deleted only after that.
void World::DestroyNow(SceneObject& object) {
    // Stops a call that comes back from one of the handlers below. MarkDying marks the children as
    // well, so a child cannot be ended separately meanwhile.
    if (object._dying) return;
    // Ending a clone reads nearly all of its block: fetch it at once.
    ObjectArena::PrefetchBlockOf(&object);
    MarkDying(object);
    Ref<SceneObject> self(object);

    TreeComponents tree(*this, object);
    // Read before the refresh, which switches the object off and would hide that it was active.
    bool wasActive = object.ActiveInHierarchy();
    object.RefreshActiveInHierarchy(false);
    for (std::size_t i = tree.first; i < tree.last; ++i) {
        Component* c = _treeComponents[i].Get();
        if (!c || !c->_created) continue;
        _scheduler.StopAllOf(c);
        _scheduler.CancelAllOf(c);
        if (wasActive && c->_enabled) Disable(*c);
    }
    for (std::size_t i = tree.first; i < tree.last; ++i) {
        Component* c = _treeComponents[i].Get();
        if (!c) continue;
        // Marked and taken out of the frame order before the handlers run, so that a pass under
        // way does not call it again. A component that was never created leaves without an event
        // or an OnDestroyed.
        c->_destroyed = true;
        ClearSlot(*c);
        if (!c->_created) continue;
        _componentDestroyed.OnNext(c);
        c->OnDestroyed();
    }
    // A handler may have brought about the deletion of the object; `object` must not be touched
    // then.
    if (!self) return;
    std::unique_ptr<SceneObject> owned;
    if (object.Parent())
        owned = object.Parent()->DetachChild(object);
    else if (object._scene)
        owned = object._scene->Remove(object);
    // `owned` deletes the hierarchy here; every reference to it now reads null.
}

void World::MarkDying(SceneObject& object) {
    // Setting `_destroying` too makes a Destroy call from a handler return without queueing the
    // object.
    object._dying = object._destroying = true;
    for (auto& child : object.Children()) MarkDying(*child);
}

// Uses `_treeComponents` as a stack: this tree occupies the places from `first` up to `last`,
// above those of the calls still running.
World::TreeComponents::TreeComponents(World& world, SceneObject& root)
    : list(world._treeComponents), first(list.size()) {
    Push(root);
    last = list.size();
}

// Cuts the list back to where this tree began, so nested trees have to end before the outer one,
// as scopes do.
World::TreeComponents::~TreeComponents() { list.erase(list.begin() + static_cast<std::ptrdiff_t>(first), list.end()); }

void World::TreeComponents::Push(SceneObject& object) {
    for (auto& c : object.Components()) list.emplace_back(*c);
    for (auto& child : object.Children()) Push(*child);
}

void World::Destroy(Component& component) {
    if (component.Object().IsTemplate() || component._destroyed) return;
    // The same component may be queued twice. DestroyMarked skips the second entry, which by then
    // reads null or destroyed.
    _componentsMarkedForDestruction.emplace_back(component);
}

void World::DestroyComponentNow(Component& component) {
    _scheduler.StopAllOf(&component);
    _scheduler.CancelAllOf(&component);
    // Has to come before `_destroyed` is set and before the detach, while the component is still
    // whole and its object can be asked.
    if (component._created && component._enabled && component.Object().ActiveInHierarchy()) Disable(component);
    component._destroyed = true;
    ClearSlot(component);
    if (component._created) {
        _componentDestroyed.OnNext(&component);
        component.OnDestroyed();
    }
    component.Object().Detach(component);  // deleted here
}

namespace {
// How many marked objects ahead of the one ending the end of a frame fetches.
constexpr std::size_t EndAhead = 4;
}  // namespace

void World::DestroyMarked() {
    // Destruction calls may mark more; they go in the same frame.
    while (!_markedForDestruction.empty() || !_componentsMarkedForDestruction.empty()) {
        // The lists being ended swap with the marked ones, so both keep their room from frame to frame.
        std::vector<Ref<Component>>& components = _componentsEnding;
        components.swap(_componentsMarkedForDestruction);
        for (auto& ref : components)
            if (Component* c = ref.Get(); c && !c->_destroyed) DestroyComponentNow(*c);
        components.clear();
        std::vector<Ref<SceneObject>>& marked = _objectsEnding;
        marked.swap(_markedForDestruction);
        // Each end reads most of its object's block, which lies apart from the others: the
        // blocks a few places ahead are fetched while this one ends, their references before.
        for (std::size_t i = 0; i < marked.size(); ++i) {
            if (i + 2 * EndAhead < marked.size()) Prefetch(marked[i + 2 * EndAhead].GetAnchor().get());
            if (i + EndAhead < marked.size())
                if (const SceneObject* ahead = marked[i + EndAhead].Get()) ObjectArena::PrefetchBlockOf(ahead);
            if (SceneObject* o = marked[i].Get()) DestroyNow(*o);
        }
        marked.clear();
    }
}

void World::KeepAcrossLoads(SceneObject& object) {
    // Given a child, the whole hierarchy it belongs to moves. Objects in no scene and those
    // already kept stay where they are.
    SceneObject& root = object.Root();
    if (root.IsTemplate() || !root._scene || root._scene == &_scenes.Kept()) return;
    _scenes.Kept().Add(root._scene->Remove(root));
}

// --- queries -------------------------------------------------------------

std::vector<SceneObject*> World::FindAllWithTag(const std::string& tag) {
    std::vector<SceneObject*> found;
    auto wanted = [&](const SceneObject& o) { return o.tag == tag && o.ActiveInHierarchy() && !o._dying; };
    if (tag.empty()) {
        // Untagged objects are not filed: they are looked for the long way.
        for (Scene* scene : {&_scenes.Active(), &_scenes.Kept()}) {
            for (auto& root : scene->Roots()) {
                std::vector<SceneObject*> objects;
                CollectTree(*root, objects);
                for (SceneObject* o : objects)
                    if (wanted(*o)) found.push_back(o);
            }
        }
        return found;
    }
    const std::vector<SceneObject*>* filed = _tags.Find(tag);
    if (!filed) return found;
    for (SceneObject* o : *filed)
        if (wanted(*o) && o->InLoadedScenes()) found.push_back(o);
    // The index does not promise hierarchy order, so the sort gives the order of a walk through
    // the scenes.
    std::sort(found.begin(), found.end(),
              [](const SceneObject* a, const SceneObject* b) { return SceneObject::WalkedBefore(*a, *b); });
    return found;
}

// Finds the object that FindAllWithTag would put first, by keeping the earliest match of one pass
// instead of sorting them all.
SceneObject* World::FindWithTag(const std::string& tag) {
    if (tag.empty()) {
        auto all = FindAllWithTag(tag);
        return all.empty() ? nullptr : all.front();
    }
    SceneObject* first = nullptr;
    if (const std::vector<SceneObject*>* filed = _tags.Find(tag))
        for (SceneObject* o : *filed)
            if (o->ActiveInHierarchy() && !o->_dying && o->InLoadedScenes() &&
                (!first || SceneObject::WalkedBefore(*o, *first)))
                first = o;
    return first;
}

// --- the frame -----------------------------------------------------------

std::uint64_t World::AddHook(FramePhase phase, Hook hook) {
    std::uint64_t id = _nextHookId++;
    _hooks.push_back({phase, {id, std::make_shared<const Hook>(std::move(hook))}});
    return id;
}

void World::RemoveHook(std::uint64_t id) {
    std::erase_if(_hooks, [&](auto& h) { return h.second.first == id; });
}

void World::RunHooks(FramePhase phase) {
    _clock._phase = phase;
    // The hooks due are shared, so one that removes itself or adds others runs to its end. They
    // lie on a stack kept from frame to frame: a hook that runs hooks again stacks its own above.
    const std::size_t first = _dueHooks.size();
    for (auto& [p, hook] : _hooks)
        if (p == phase) _dueHooks.push_back(hook.second);
    const std::size_t end = _dueHooks.size();
    for (std::size_t i = first; i < end; ++i) {
        std::shared_ptr<const Hook> hook = _dueHooks[i];
        (*hook)();
    }
    _dueHooks.resize(first);
}

namespace {
// How many components ahead of the one called a pass fetches.
constexpr int CallsFetchAhead = 8;

// Turns a FrameCall bit into its place in `_due`: 1, 2 and 4 give 0, 1 and 2. Due goes the other
// way with `1 << call`.
int CallIndex(std::uint8_t call) { return std::countr_zero(call); }

// Walks the places of the set bits among the first `count` of a bit list. Each step reads the
// bits again from just past the place it gave last, so bits changed meanwhile count as they are now.
class SetBits {
public:
    SetBits(const std::vector<std::uint64_t>& bits, std::size_t count) : _bits(bits), _count(count) {}

    // The place of the next set bit, or `count` when there is none.
    std::size_t Next() {
        while (_from < _count) {
            const std::size_t word = _from / Bits;
            // The mask drops the bits before `_from`: starting from place 67, word 1 is read
            // without its lowest three bits.
            if (const std::uint64_t left = _bits[word] & (~std::uint64_t{0} << (_from % Bits))) {
                const std::size_t at = word * Bits + static_cast<std::size_t>(std::countr_zero(left));
                // The last word may hold bits past the count, set for components added during the
                // pass. With a count of 70, a bit at 75 ends the walk.
                if (at >= _count) break;
                _from = at + 1;
                return at;
            }
            _from = (word + 1) * Bits;
        }
        _from = _count;
        return _count;
    }

private:
    static constexpr std::size_t Bits = 64;

    // A reference to the vector itself, not to its storage, because MarkDue may enlarge it between
    // two steps.
    const std::vector<std::uint64_t>& _bits;
    std::size_t _count;
    std::size_t _from = 0;  // where the next look starts
};
}  // namespace

template <class Call>
void World::ForEachRunning(FrameCall which, Call call) {
    // Components added during the pass wait for the next frame.
    const std::size_t count = _components.size();
    const std::vector<std::uint64_t>& due = _due[CallIndex(which)];
    // A call may change who is due: each step reads the bits past the component called last.
    SetBits calls(due, count);
    // The components called and their objects lie apart in memory: the ones a few calls ahead
    // are fetched while this one runs.
    SetBits ahead(due, count);
    for (int k = 0; k < CallsFetchAhead; ++k) ahead.Next();
    for (std::size_t at = calls.Next(); at < count; at = calls.Next()) {
        if (const std::size_t next = ahead.Next(); next < count) {
            Prefetch(_components[next].component);
            Prefetch(_components[next].object, ObjectFrameBytes);
        }
        Component& component = *_components[at].component;
        assert(IsRunning(component));
        call(component);
    }
#ifndef NDEBUG
    for (std::size_t i = 0; i < _components.size(); ++i) {
        const FrameEntry& entry = _components[i];
        assert(!entry.component || entry.running == IsRunning(*entry.component));
        for (std::size_t c = 0; c < FrameCalls; ++c)
            assert(((_due[c][i / EntriesPerWord] >> (i % EntriesPerWord)) & 1) == Due(entry, c));
    }
#endif
}

void World::RunStarts() {
    if (!_startsMayBeDue) return;
    _startsMayBeDue = false;
    // Components made by a Start wait for the next frame; both lists keep their room.
    std::vector<Ref<Component>> waiting = std::move(_startingNow);
    waiting.swap(_waitingForStart);
    for (auto& ref : waiting) {
        Component* c = ref.Get();
        if (!c || c->_destroyed || c->_started) continue;
        if (c->_enabled && c->Object().ActiveInHierarchy()) {
            c->_started = true;
            RefreshRunning(*c);
            c->Start();
        } else {
            _waitingForStart.push_back(std::move(ref));
        }
    }
    waiting.clear();
    _startingNow = std::move(waiting);
}

void World::RunFixedStep() {
    _clock._inFixedStep = true;
    _clock._phase = FramePhase::FixedStep;
    ForEachRunning(FrameCall::FixedUpdate, [](Component& c) { c.FixedUpdate(); });
    _physics.Step();
    _scheduler.RunAfterFixedStep();
    _clock._inFixedStep = false;
}

void World::Step(float unscaledDelta) {
    float delta = std::clamp(unscaledDelta, 0.0f, Clock::MaxFrameDelta);
    _clock._unscaledDeltaTime = delta;
    _clock._deltaTime = delta * _clock._timeScale;
    _clock._gameTime += _clock._deltaTime;
    _clock._unscaledTime += delta;
    _clock._frameCount++;

    _clock._phase = FramePhase::Input;
    if (_inputBackend) _inputBackend->Poll(_input);
    RunHooks(FramePhase::Input);
    RunStarts();

    _clock._fixedAccumulator += _clock._deltaTime;
    const double step = _clock._fixedDeltaTime;
    while (step > 0 && _clock._fixedAccumulator + 1e-7 >= step) {
        _clock._fixedAccumulator -= step;
        RunFixedStep();
    }

    _clock._phase = FramePhase::Update;
    ForEachRunning(FrameCall::Update, [](Component& c) { c.Update(); });
    _clock._phase = FramePhase::Routines;
    _scheduler.RunFramePhase();
    RunHooks(FramePhase::Tweens);
    _clock._phase = FramePhase::LateUpdate;
    ForEachRunning(FrameCall::LateUpdate, [](Component& c) { c.LateUpdate(); });
    RunHooks(FramePhase::Audio);
    RunHooks(FramePhase::Draw);

    _clock._phase = FramePhase::EndOfFrame;
    DestroyMarked();
    _scenes.RunEndOfFrame();
    Compact();
    if (DrawRegistry* draw = ServiceIfMade<DrawRegistry>()) draw->CloseDueSlots();
    // Tools that look at the finished frame, the next scene already built.
    RunHooks(FramePhase::EndOfFrame);
    _clock._phase = FramePhase::Idle;
}

void World::PassBy(Component& component, FrameCall call) {
    // The slot number counts only if that entry still holds this very component; otherwise the
    // mark would land on a stranger or outside the list.
    if (component._slot >= _components.size() || _components[component._slot].component != &component) return;
    _components[component._slot].passedBy |= call;
    MarkDue(component._slot);
}

bool World::IsRunning(const Component& c) {
    return c._started && !c._destroyed && c._enabled && c.Object().ActiveInHierarchy();
}

void World::RefreshRunning(Component& component) {
    _startsMayBeDue = true;
    if (component._slot >= _components.size() || _components[component._slot].component != &component) return;
    _components[component._slot].running = IsRunning(component);
    MarkDue(component._slot);
}

// Leaves a hole instead of erasing, because a pass may be walking the list by index. A second call
// finds the slot no longer holding the component and returns, so each hole is counted once.
void World::ClearSlot(Component& component) {
    if (component._slot >= _components.size() || _components[component._slot].component != &component) return;
    _components[component._slot] = {nullptr, nullptr};
    MarkDue(component._slot);
    _firstHole = std::min(_firstHole, component._slot);
    ++_holes;
}

bool World::Due(const FrameEntry& entry, std::size_t call) {
    // With `passedBy` at 5, the bits for FixedUpdate and LateUpdate, only index 1, Update, is due.
    return entry.component && entry.running && !(entry.passedBy & (1 << call));
}

// Must follow every change to an entry. Slot 70, for example, has its bits in word 1 at bit 6 of
// each list.
void World::MarkDue(std::size_t slot) {
    const FrameEntry& entry = _components[slot];
    const std::size_t word = slot / EntriesPerWord;
    const std::uint64_t bit = std::uint64_t{1} << (slot % EntriesPerWord);
    for (std::size_t c = 0; c < FrameCalls; ++c) {
        std::vector<std::uint64_t>& due = _due[c];
        if (due.size() <= word) due.resize(word + 1, 0);
        if (Due(entry, c))
            due[word] |= bit;
        else
            due[word] &= ~bit;
    }
}

void World::Compact() {
    // Passes skip the cleared slots; they are closed only once there are as many of them as
    // components, and only the part from the first of them moves.
    if (!TimeToClose(_holes, _components.size())) return;
    auto from = _components.begin() + static_cast<std::ptrdiff_t>(_firstHole);
    _components.erase(std::remove_if(from, _components.end(), [](const FrameEntry& e) { return !e.component; }),
                      _components.end());
    for (std::size_t i = _firstHole; i < _components.size(); ++i) {
        if (i + CallsFetchAhead < _components.size()) Prefetch(_components[i + CallsFetchAhead].component);
        _components[i].component->_slot = i;
    }
    const std::size_t firstWord = _firstHole / EntriesPerWord;
    for (auto& due : _due) due.resize(firstWord);
    for (std::size_t i = firstWord * EntriesPerWord; i < _components.size(); ++i) MarkDue(i);
    _firstHole = SIZE_MAX;
    _holes = 0;
}

}  // namespace engine
