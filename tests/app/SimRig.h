#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/CommandLine.h"
#include "app/SimCommand.h"

// Runs of `ringbound sim` inside the test process, and reading their event logs.
namespace sim_rig {

using Json = nlohmann::json;
using Events = std::vector<Json>;

// A fresh folder for one test's event logs and preferences, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ringbound-sim-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        _path = pattern;
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    std::string operator/(const std::string& name) const { return (_path / name).string(); }

private:
    std::filesystem::path _path;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs `ringbound sim` in this process, writing its events to `eventsFile`, and reads them back.
inline Events Sim(std::vector<std::string> options, const std::string& eventsFile) {
    options.insert(options.end(), {"--events", eventsFile});
    app::Command sim = app::MakeSimCommand();
    EXPECT_EQ(sim.run(app::CommandLine::Parse(options, sim.options)), 0);
    Events events;
    std::ifstream in(eventsFile);
    for (std::string line; std::getline(in, line);) events.push_back(Json::parse(line));
    return events;
}

inline Events Select(const Events& events, const std::string& event) {
    Events selected;
    for (const Json& e : events)
        if (e["event"] == event) selected.push_back(e);
    return selected;
}

// The scenes the run loaded, in order.
inline std::vector<std::string> ScenesLoaded(const Events& events) {
    std::vector<std::string> scenes;
    for (const Json& e : Select(events, "scene_loaded")) scenes.push_back(e["scene"]);
    return scenes;
}

}  // namespace sim_rig
