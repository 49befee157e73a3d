#pragma once

#include <string>

namespace engine {

// A background scene load in progress: it completes in a later frame.
class SceneLoad {
public:
    explicit SceneLoad(std::string scene) : _scene(std::move(scene)) {}

    const std::string& SceneName() const { return _scene; }
    float Progress() const { return _progress; }
    bool IsDone() const { return _progress >= 1.0f; }

private:
    friend class SceneManager;
    std::string _scene;
    float _progress = 0;
};

}  // namespace engine
