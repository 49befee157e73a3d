#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/InputBackend.h"
#include "engine/Physics.h"
#include "engine/Ref.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Scheduler.h"
#include "engine/TagIndex.h"
#include "engine/TemplateStore.h"
#include "engine/Vector.h"
#include "rx/Scheduler.h"

namespace engine {

class Component;
class SceneObject;

// Everything that runs: the scenes, the templates, time, routines, contacts and
// input, stepped one frame at a time. One world is current at a time; game code
// reaches it through World::Current().
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();
    static World* CurrentOrNull();

    // One frame with the given real delta in seconds (clamped to 1/3 s).
    void Step(float unscaledDelta);

    Clock& GetClock() { return _clock; }
    Scheduler& GetScheduler() { return _scheduler; }
    Physics& GetPhysics() { return _physics; }
    Input& GetInput() { return _input; }
    void SetInputBackend(InputBackend* backend) { _inputBackend = backend; }
    SceneManager& Scenes() { return _scenes; }
    TemplateStore& Templates() { return _templates; }

    // A new root object in the active scene.
    SceneObject& CreateObject(std::string name);
    // Copies the object's whole hierarchy with all component fields; references
    // into that hierarchy are redirected into the copy. The copy's creation and
    // enabled calls run before this returns.
    SceneObject& Clone(const SceneObject& original, Vec3 position, float rotation, SceneObject* parent = nullptr);
    SceneObject& Clone(const SceneObject& original);
    // Clones the component's object and returns the matching component of the copy.
    template <class T>
    T& Clone(const T& component, Vec3 position, float rotation, SceneObject* parent = nullptr) {
        return static_cast<T&>(CloneComponent(component, position, rotation, parent));
    }

    // Destroys the object and its children at the end of the frame.
    void Destroy(SceneObject& object);
    void DestroyImmediate(SceneObject& object);
    // Removes one component from its object at the end of the frame.
    void Destroy(Component& component);
    // Moves a root object out of its scene so that it survives every later load.
    void KeepAcrossLoads(SceneObject& object);

    // Active objects in the loaded and kept scenes.
    SceneObject* FindWithTag(const std::string& tag);
    std::vector<SceneObject*> FindAllWithTag(const std::string& tag);

    // Every component right after its creation and enabled calls; tools watch the game through it.
    rx::Observable<Component*> ObserveComponentCreated() { return _componentCreated.AsObservable(); }
    // Every created component right before its destruction call.
    rx::Observable<Component*> ObserveComponentDestroyed() { return _componentDestroyed.AsObservable(); }

    // Per-world state of a layer above the engine (the tween runner, say), made on first use.
    // Each type of service has a number of its own, so a look-up after the first is an index.
    template <class T>
    T& Service() {
        const std::size_t number = ServiceNumber<T>();
        if (number < _servicesByNumber.size() && _servicesByNumber[number])
            return *static_cast<T*>(_servicesByNumber[number]);
        return *static_cast<T*>(FindService(number, typeid(T), [](World& world) -> std::shared_ptr<void> {
            return std::make_shared<T>(world);
        }));
    }

    // Engine layers and tools that run in a phase of every frame (input, tweens, drawing).
    using Hook = std::function<void()>;
    std::uint64_t AddHook(FramePhase phase, Hook hook);
    void RemoveHook(std::uint64_t id);

private:
    friend class SceneObject;
    friend class Component;
    friend class SceneManager;
    friend class ObjectTag;

    // Bits of the frame calls a component's type leaves as they are.
    enum FrameCall : std::uint8_t { FixedUpdate = 1, Update = 2, LateUpdate = 4 };
    // A component's place in the frame order, with what a pass over it needs to know, so that
    // passes read this list and only the components they call.
    struct FrameEntry {
        Component* component;       // null once destroyed
        SceneObject* object;        // the component's, so a pass can fetch it ahead without the component
        std::uint8_t passedBy = 0;  // FrameCall bits not made again
        bool running = false;       // started, enabled and on an active object
    };
    static constexpr std::size_t FrameCalls = 3;
    static constexpr std::size_t EntriesPerWord = 64;

    struct PendingCreation {
        std::vector<Ref<Component>> components;
    };

    static std::size_t NewServiceNumber();
    template <class T>
    static std::size_t ServiceNumber() {
        static const std::size_t number = NewServiceNumber();
        return number;
    }
    // The service of this type if one has been made, without making it.
    template <class T>
    T* ServiceIfMade() {
        const std::size_t number = ServiceNumber<T>();
        if (number < _servicesByNumber.size() && _servicesByNumber[number])
            return static_cast<T*>(_servicesByNumber[number]);
        auto made = _services.find(std::type_index(typeid(T)));
        return made == _services.end() ? nullptr : static_cast<T*>(made->second.get());
    }
    // The service of this type, made if it is missing, and remembered under its number.
    void* FindService(std::size_t number, const std::type_info& type, std::shared_ptr<void> (*make)(World&));

    Component& CloneComponent(const Component& component, Vec3 position, float rotation, SceneObject* parent);
    std::unique_ptr<SceneObject> CopyHierarchy(const SceneObject& original, CloneContext& context,
                                               std::vector<std::pair<SceneObject*, const Component*>>& components);

    // Called by scene objects as their components come and go.
    void Register(Component& component);
    void Create(Component& component);
    void ActivateTree(SceneObject& object);
    void DeactivateTree(SceneObject& object);
    void Enable(Component& component);
    void Disable(Component& component);

    // Creation calls of everything authored inside `build` run after it returns.
    void BuildDeferred(const std::function<void()>& build);
    void FlushCreations(PendingCreation& pending);

    TagIndex& Tags() { return _tags; }

    void DestroyNow(SceneObject& object);
    void MarkDying(SceneObject& object);
    void ClearSlot(Component& component);
    // Whether the pass of the call with this index calls the entry's component.
    static bool Due(const FrameEntry& entry, std::size_t call);
    // Brings the entry's bits in `_due` in line with it.
    void MarkDue(std::size_t slot);
    void PassBy(Component& component, FrameCall call);
    // Called whenever what makes the component run may have changed.
    void RefreshRunning(Component& component);
    static bool IsRunning(const Component& component);
    void DestroyMarked();
    void DestroyComponentNow(Component& component);

    void RunStarts();
    void RunFixedStep();
    template <class Call>
    void ForEachRunning(FrameCall which, Call call);
    void RunHooks(FramePhase phase);
    void Compact();

    Clock _clock;
    Scheduler _scheduler;
    Physics _physics;
    Input _input;
    InputBackend* _inputBackend = nullptr;
    TagIndex _tags;  // outlives every object
    TemplateStore _templates;
    SceneManager _scenes;

    std::vector<FrameEntry> _components;  // frame order
    // For each frame call, a bit per entry of `_components`: set while the pass calls it, so that
    // a pass skips at once the many components that leave that call as it is.
    std::array<std::vector<std::uint64_t>, FrameCalls> _due;
    std::size_t _firstHole = SIZE_MAX;    // the first null in _components, if any
    std::size_t _holes = 0;               // nulls in _components

    // The components of a hierarchy, parents' before children's, kept in `_treeComponents` for
    // the length of a call; calls made meanwhile put theirs above and take them off again.
    struct TreeComponents {
        TreeComponents(World& world, SceneObject& root);
        ~TreeComponents();
        TreeComponents(const TreeComponents&) = delete;
        TreeComponents& operator=(const TreeComponents&) = delete;
        void Push(SceneObject& object);

        std::vector<Ref<Component>>& list;
        std::size_t first;
        std::size_t last = 0;
    };
    std::vector<Ref<Component>> _treeComponents;
    std::vector<Ref<Component>> _waitingForStart;
    // Whether a component was made, or what makes one run changed, since starts were last looked
    // at: until then every waiting component still waits.
    bool _startsMayBeDue = false;
    std::vector<Ref<Component>> _startingNow;  // room for RunStarts, kept between frames
    std::vector<Ref<SceneObject>> _markedForDestruction;
    std::vector<Ref<Component>> _componentsMarkedForDestruction;
    // What the end of a frame is ending now, while more may be marked.
    std::vector<Ref<SceneObject>> _objectsEnding;
    std::vector<Ref<Component>> _componentsEnding;
    PendingCreation* _pending = nullptr;
    std::vector<std::pair<FramePhase, std::pair<std::uint64_t, std::shared_ptr<const Hook>>>> _hooks;
    std::vector<std::shared_ptr<const Hook>> _dueHooks;
    std::uint64_t _nextHookId = 1;
    rx::EventStream<Component*> _componentCreated;
    rx::EventStream<Component*> _componentDestroyed;
    std::unordered_map<std::type_index, std::shared_ptr<void>> _services;
    // The same services by their types' numbers (null where not made yet).
    std::vector<void*> _servicesByNumber;
    std::unique_ptr<rx::Scheduler> _timerScheduler;
    World* _previous;
};

}  // namespace engine
