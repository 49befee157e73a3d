// Which part of src/ may include which: the layers only look down, and so do the groups
// inside the engine and the game. Reads the sources as text, so it links nothing of the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// From the bottom up; each may include itself and what comes before it.
const std::vector<std::string> Layers{"rx", "engine", "tween", "game", "content", "app"};

// The groups of a layer from the bottom up, named by their folder under the layer ("" for
// the files directly in it). A layer without a table orders nothing inside itself.
const std::map<std::string, std::vector<std::string>> Groups{
    {"engine", {"", "audio", "ui", "sdl"}},
    {"game",
     {"data", "common", "attacks", "preferences", "player", "control", "sound", "enemy", "analytics", "battle", "ui",
      "tutorial"}},
};

struct Include {
    std::string from;  // the including file, relative to src/
    std::string to;    // what it includes, as written
};

std::vector<Include> IncludesOf(const fs::path& root) {
    static const std::regex Quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
    static const std::regex Angled(R"(^\s*#\s*include\s+<([^>]+)>)");
    std::vector<Include> includes;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
        const std::string from = fs::relative(entry.path(), root).generic_string();
        std::ifstream file(entry.path());
        std::smatch match;
        for (std::string line; std::getline(file, line);)
            if (std::regex_search(line, match, Quoted) || std::regex_search(line, match, Angled))
                includes.push_back({from, match[1].str()});
    }
    std::sort(includes.begin(), includes.end(),
              [](const Include& a, const Include& b) { return a.from + a.to < b.from + b.to; });
    return includes;
}

// The index of `name` in `order`, or -1.
int Rank(const std::vector<std::string>& order, const std::string& name) {
    auto found = std::find(order.begin(), order.end(), name);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

// The first folder of a path, and the folder after it ("" for a file directly in the first).
std::pair<std::string, std::string> LayerAndGroup(const std::string& path) {
    auto first = path.find('/');
    if (first == std::string::npos) return {"", ""};
    auto second = path.find('/', first + 1);
    return {path.substr(0, first), second == std::string::npos ? "" : path.substr(first + 1, second - first - 1)};
}

// Every include of `includes` that runs up a layer, or up a group inside one layer.
std::set<std::string> Upward(const std::vector<Include>& includes) {
    std::set<std::string> upward;
    for (const Include& include : includes) {
        auto [fromLayer, fromGroup] = LayerAndGroup(include.from);
        auto [toLayer, toGroup] = LayerAndGroup(include.to);
        const int from = Rank(Layers, fromLayer), to = Rank(Layers, toLayer);
        if (to < 0) continue;  // not one of ours
        bool up = to > from;
        if (to == from && Groups.count(fromLayer)) {
            const auto& order = Groups.at(fromLayer);
            up = Rank(order, toGroup) > Rank(order, fromGroup);
        }
        if (up) upward.insert(include.from + " -> " + include.to);
    }
    return upward;
}

TEST(Layering, IncludesOnlyLookDown) {
    const std::vector<Include> includes = IncludesOf(fs::path(RINGBOUND_SOURCE_DIR) / "src");
    ASSERT_GT(includes.size(), 1000u) << "the sources were not found";
    for (const std::string& edge : Upward(includes)) ADD_FAILURE() << "runs up: " << edge;
}

// Every group of the tables is a folder, so that a renamed one cannot slip out of its order.
TEST(Layering, TheTablesNameTheFoldersThatExist) {
    const fs::path src = fs::path(RINGBOUND_SOURCE_DIR) / "src";
    for (const std::string& layer : Layers) EXPECT_TRUE(fs::is_directory(src / layer)) << layer;
    for (const auto& [layer, order] : Groups) {
        std::set<std::string> folders;
        for (const auto& entry : fs::directory_iterator(src / layer))
            if (entry.is_directory()) folders.insert(entry.path().filename().string());
        std::set<std::string> named(order.begin(), order.end());
        named.erase("");
        EXPECT_EQ(folders, named) << layer;
    }
}

TEST(Layering, OnlyTheSdlBackendAndTheAppTalkToSdl) {
    for (const Include& include : IncludesOf(fs::path(RINGBOUND_SOURCE_DIR) / "src")) {
        if (include.to.rfind("SDL", 0) != 0) continue;
        auto [layer, group] = LayerAndGroup(include.from);
        EXPECT_TRUE(layer == "app" || (layer == "engine" && group == "sdl")) << include.from << " includes " << include.to;
    }
}

// The check itself: an include up a layer, up a group and a loop each count, one down does not.
TEST(Layering, AnUpwardIncludeIsFound) {
    const std::vector<Include> made{{"engine/World.cpp", "game/data/PositionData.h"},
                                    {"game/common/Health.cpp", "game/enemy/LichMage.h"},
                                    {"game/enemy/LichMage.cpp", "game/common/Health.h"},
                                    {"engine/sdl/SdlRenderer.cpp", "engine/ui/Canvas.h"},
                                    {"app/main.cpp", "content/GameScene.h"},
                                    {"content/GameScene.cpp", "nlohmann/json.hpp"}};
    EXPECT_EQ(Upward(made), (std::set<std::string>{"engine/World.cpp -> game/data/PositionData.h",
                                                   "game/common/Health.cpp -> game/enemy/LichMage.h"}));
}

}  // namespace
