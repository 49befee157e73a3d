#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/JsonRecord.h"
#include "engine/Preferences.h"
#include "game/enemy/common/enemiesList/EnemiesSave.h"

namespace {

namespace fs = std::filesystem;
using namespace enemy::common::enemiesList;

// Ten chapters of ten levels, every one won: a save as large as the game makes.
EnemiesData FullSave() {
    std::vector<EnemyGroupData> chapters(10, EnemyGroupData(std::vector<EnemyData>(10, EnemyData(WinType::Gold))));
    return EnemiesData(std::move(chapters));
}

// A start's load of the preferences folder: the file read, checked and parsed, the backup compared.
void LoadPreferences(benchmark::State& state) {
    fs::path folder = fs::temp_directory_path() / ("ringbound-bench-prefs-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    {
        engine::Preferences prefs(folder);
        prefs.SetString("enemiesSavedState", engine::ToJson(FullSave()));
        for (const char* key : {"currentControllerId", "currentLang", "tutorialCompleted", "gameStoryWatched"})
            prefs.SetInt(key, 1);
        prefs.SetFloat("shootArea", 0.3f);
    }
    engine::Preferences{folder};  // the backup is written once, as at every first start after a change
    for (auto _ : state) {
        engine::Preferences prefs(folder);
        benchmark::DoNotOptimize(prefs.GetInt("currentLang", -1));
    }
    fs::remove_all(folder);
}
BENCHMARK(LoadPreferences)->Unit(benchmark::kMicrosecond);

// Reading the saved grades entry by entry, as every build of the level board does.
void ReadSavedGrades(benchmark::State& state) {
    nlohmann::json stored = engine::ToJson(FullSave());
    for (auto _ : state) {
        EnemiesSave save = EnemiesSave::Read(stored);
        benchmark::DoNotOptimize(save.data.enemyGroupList.data());
    }
}
BENCHMARK(ReadSavedGrades)->Unit(benchmark::kMicrosecond);

}  // namespace
