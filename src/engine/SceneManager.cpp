/*
 * Switches the world from one named scene to the next. Load and LoadInBackground check the name
 * and record a request; RunEndOfFrame later passes it to LoadNow, which empties the old scene,
 * makes the new one active, announces the build, hands the builder to the world and then announces
 * the change. Loads leave the kept scene alone, while DestroyAll empties both.
 */
#include "engine/SceneManager.h"

#include <stdexcept>
#include <utility>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

SceneManager::SceneManager(World& world) : _world(world), _active(std::make_unique<Scene>("")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(std::string name, Builder builder) { _builders[std::move(name)] = std::move(builder); }

void SceneManager::Load(const std::string& name) {
    if (!IsRegistered(name)) throw std::out_of_range("no scene named \"" + name + "\"");
    _requested = name;
}

std::shared_ptr<SceneLoad> SceneManager::LoadInBackground(const std::string& name) {
    if (!IsRegistered(name)) throw std::out_of_range("no scene named \"" + name + "\"");
    _background = std::make_shared<SceneLoad>(name);
    return _background;
}

void SceneManager::Unload(Scene& scene) {
    // Destruction calls may create objects in the dying scene; they go with it.
    bool outer = std::exchange(_unloading, true);
    while (!scene.Roots().empty()) _world.DestroyNow(*scene.Roots().back());
    _unloading = outer;
}

void SceneManager::LoadNow(const std::string& name) {
    auto found = _builders.find(name);
    // Checked before anything is destroyed, so an unknown name leaves the active scene whole.
    if (found == _builders.end()) throw std::out_of_range("no scene named \"" + name + "\"");
    Unload(*_active);
    _active = std::make_unique<Scene>(name);
    // Copied, so a builder that registers its own name again does not replace the function it is
    // running in.
    Builder builder = found->second;
    _building.OnNext(name);
    _world.BuildDeferred([&] { builder(_world); });
    _activeChanged.OnNext(name);
}

void SceneManager::RunEndOfFrame() {
    if (_background) {
        // The first end of frame after the call reads the scene, the next one opens it.
        if (_background->_progress < 0.5f) {
            _background->_progress = 0.5f;
        } else {
            auto load = std::move(_background);
            LoadNow(load->SceneName());
            load->_progress = 1.0f;
        }
    }
    if (_requested) {
        // Cleared before the load, so a Load made by the builder stays requested for the next end
        // of frame.
        std::string name = std::move(*_requested);
        _requested.reset();
        LoadNow(name);
    }
}

void SceneManager::DestroyAll() {
    Unload(*_active);
    Unload(_kept);
}

}  // namespace engine
