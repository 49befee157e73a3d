// Any text as the saved grades (or, after a leading '=', any JSON value in their place):
// reading never crashes, a save written after it reads back sound and the same, and
// every grade the damaged save held readably is still in what is written.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzCheck.h"
#include "engine/JsonParse.h"
#include "engine/JsonRecord.h"
#include "game/enemy/common/enemiesList/EnemiesSave.h"

using namespace enemy::common::enemiesList;

namespace {

// The board the save is laid over: three chapters of three levels, none won.
EnemiesData Board() {
    std::vector<EnemyGroupData> chapters(3, EnemyGroupData(std::vector<EnemyData>(3)));
    return EnemiesData(std::move(chapters));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json stored = text;
    if (!text.empty() && text[0] == '=') {
        engine::JsonParse parsed = engine::JsonParse::Of(std::string_view(text).substr(1));
        if (parsed.Ok()) stored = std::move(parsed.value);
    }
    EnemiesSave save = EnemiesSave::Read(stored);

    EnemiesData board = Board();
    board.TakeGradesFrom(save.data);
    EnemiesData written = board.WithLevelsBeyond(save.data);
    std::string json = engine::ToJson(written);

    EnemiesSave reread = EnemiesSave::Read(json);
    fuzz::Check(reread.IsSound(), "a written save reads back without damage");
    fuzz::Check(engine::ToJson(reread.data) == json, "a written save reads back what was written");
    const auto& chapters = save.data.enemyGroupList;
    const auto& writtenChapters = written.enemyGroupList;
    for (std::size_t g = 0; g < chapters.size(); ++g) {
        for (std::size_t i = 0; i < chapters[g].enemies.size(); ++i) {
            bool isWritten = g < writtenChapters.size() && i < writtenChapters[g].enemies.size();
            WinType read = chapters[g].enemies[i].winType;
            fuzz::Check(isWritten ? writtenChapters[g].enemies[i].winType == read : read == WinType::None,
                        "every grade read is written back in its place");
        }
    }
    fuzz::Check(save.damage.size() <= EnemiesSave::ListedDamage && save.damage.size() <= save.damageCount,
                "damage is listed within its bound");
    return 0;
}
