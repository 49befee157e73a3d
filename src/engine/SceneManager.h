#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scene.h"
#include "engine/SceneLoad.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace engine {

class World;

// Scenes by name. A scene is built by its registered builder, which creates
// the scene's objects; loading a scene destroys the previous one except the
// objects kept across loads.
class SceneManager {
public:
    using Builder = std::function<void(World&)>;

    explicit SceneManager(World& world);
    ~SceneManager();

    void Register(std::string name, Builder builder);
    bool IsRegistered(const std::string& name) const { return _builders.count(name) > 0; }

    // Loads at the end of the current frame.
    void Load(const std::string& name);
    // Loads over the next frames; the load is done in a later frame than the call.
    std::shared_ptr<SceneLoad> LoadInBackground(const std::string& name);
    // Leaves the current scene and builds the named one at once (start-up and tools).
    void LoadNow(const std::string& name);

    Scene& Active() { return *_active; }
    Scene& Kept() { return _kept; }
    const std::string& ActiveName() const { return _active->Name(); }
    // True while the objects of a scene that is being left are destroyed.
    bool IsUnloading() const { return _unloading; }
    // The name of each newly active scene.
    rx::Observable<std::string> ObserveActiveSceneChanged() { return _activeChanged.AsObservable(); }
    // The name of each scene about to be built, once the scene before it is gone: what
    // its objects are made with (random seeds, say) can still be set here.
    rx::Observable<std::string> ObserveSceneBuilding() { return _building.AsObservable(); }

    // End of frame: completes a due plain or background load.
    void RunEndOfFrame();
    // Destroys every scene object, kept ones too (the world is closing).
    void DestroyAll();

private:
    void Unload(Scene& scene);

    World& _world;
    std::map<std::string, Builder> _builders;
    std::unique_ptr<Scene> _active;
    Scene _kept{"kept"};
    std::optional<std::string> _requested;
    std::shared_ptr<SceneLoad> _background;
    rx::EventStream<std::string> _activeChanged;
    rx::EventStream<std::string> _building;
    bool _unloading = false;
};

}  // namespace engine
