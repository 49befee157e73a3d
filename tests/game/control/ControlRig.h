#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/player/Player.h"

namespace control_test {

// A player that writes down what it is asked instead of stepping.
class ListeningPlayer : public engine::Cloneable<ListeningPlayer, player::Player> {
public:
    std::string requests;

    void GoLeft() override { requests += 'L'; }
    void GoRight() override { requests += 'R'; }

protected:
    void Start() override {}
};

// A world fed by scripted input, with a listening player and a preferences
// store of its own for each test.
class ControlRig {
public:
    ControlRig() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        for (char& c : name) c = c == '/' ? '-' : c;  // parameterised tests have slashes in their names
        _folder = std::filesystem::temp_directory_path() / ("ringbound-control-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(_folder);
        engine::Preferences::Open(_folder);
        world.SetInputBackend(&input);
    }
    ~ControlRig() {
        engine::Preferences::Open(engine::Preferences::DefaultFolder());
        std::filesystem::remove_all(_folder);
    }
    ControlRig(const ControlRig&) = delete;
    ControlRig& operator=(const ControlRig&) = delete;

    void Frame() { world.Step(1.0f / 60); }

    // What the player was asked during one frame.
    std::string RequestsOfFrame() {
        listener.requests.clear();
        Frame();
        return listener.requests;
    }

    engine::World world;
    engine::HeadlessInput input;
    ListeningPlayer& listener = world.CreateObject("Player").AddComponent<ListeningPlayer>();

private:
    std::filesystem::path _folder;
};

}  // namespace control_test
