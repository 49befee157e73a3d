#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/enemy/common/enemiesList/EnemiesData.h"
#include "game/enemy/common/enemiesList/EnemiesSave.h"
#include "game/enemy/common/enemiesList/EnemyTemplateGroup.h"
#include "game/enemy/common/enemiesList/WinType.h"
#include "rx/EventStream.h"
#include "rx/Observable.h"

namespace enemy::common::enemiesList {

// The chapters and levels of the game: the boss template and best grade of every
// level, and the level being played. One list lives for the whole run; the level
// board hands it the chapters, the battle asks it for its boss and reports the win.
class EnemiesList : public engine::Cloneable<EnemiesList> {
public:
    static constexpr const char* EnemiesSaveKey = "enemiesSavedState";
    // A damaged save is kept verbatim under this prefix and the first free number, 1 and up,
    // before anything is written over it; a later damage takes the next number.
    static constexpr const char* DamagedSaveKeyPrefix = "enemiesSavedState.damaged.";

    // Boss template of chapter g, level i at [g].templates[i].
    std::vector<EnemyTemplateGroup> templates;

    // The first list of the run; null before it is created and once it is destroyed.
    static EnemiesList* Instance();

    // The current level's and chapter's results; null while they name no level.
    const EnemyData* CurrEnemyData() const;
    const EnemyGroupData* CurrEnemyGroupData() const;
    // The current level's boss template; null while it names no level.
    engine::Ref<engine::SceneObject> CurrentEnemyTemplate() const;

    // The grade of the last win reported in this run.
    WinType GetLastWinType() const { return _lastWinType; }
    int GetCurrentEnemyId() const { return _currEnemyId; }
    int GetCurrentEnemyGroupId() const { return _currEnemyGroupId; }

    // Indices that name no level are ignored: the current level stays. A new level ends practice.
    void SetCurrentEnemy(int groupId, int enemyId);
    // Battles of the current level practise the phase of this index (0 the first)
    // until another level is chosen; nothing fights the whole battle.
    void SetPracticePhase(std::optional<int> phase) { _practicePhase = phase; }
    std::optional<int> PracticePhase() const { return _practicePhase; }
    void InitEnemiesTemplates(std::vector<EnemyTemplateGroup> enemyTemplates);

    // Takes the authored chapters (every grade None) and lays the saved grades over
    // them level by level; returns the held result, which later wins keep up to date.
    // A damaged save is kept aside verbatim and each level it cannot tell takes its
    // grade from the preferences backup, else reads None; the warning counts both.
    // When the preferences file itself was damaged, the warning says which of its
    // grades the restored settings changed, or that they could not be checked.
    const EnemiesData& FillByActualEnemiesData(EnemiesData enemiesData);
    // The chapters with the grades as they stand now, wins of this run included.
    const EnemiesData& GetEnemiesData() const { return _enemiesData; }

    // A win outside practice: the level, its chapter and the grade of this win.
    struct LevelWin {
        int id = 0;
        int groupId = 0;
        WinType winType = WinType::None;
    };

    // Records the win on the current level and tells it (ObserveLevelWon), whatever the
    // grade; the stored grade only ever rises, and saves when it does. A win at a game
    // speed under 1 marks the grade it raises as assisted (AssistedGrades).
    void OnEnemyDefeated(int playerHealthCount, float gameSpeed = 1);
    // Every win of any list, told before its grade is compared with the stored one.
    static rx::Observable<LevelWin> ObserveLevelWon() { return _levelWon.AsObservable(); }
    // The next level of the chapter; after its last level, the next chapter once this
    // one is complete, otherwise this chapter's first level not won yet.
    void NextAvailableEnemy();
    // The current chapter is the last one (or lies past it, so the game ends rather than loading no boss).
    bool IsLastEnemy() const;

    // Saves the board's grades, and those of saved levels past the board's end.
    void SaveEnemiesState();
    void SaveJson(const std::string& json);
    // Empty when nothing was saved.
    std::string ReadSavedJson() const;

protected:
    // The first list becomes the instance and outlives scene loads; a later one,
    // brought by its scene being loaded again, switches itself off.
    void OnCreate() override;

private:
    struct GradeCount {
        std::size_t restored = 0;
        std::size_t gone = 0;
    };

    EnemyData* CurrentEnemy();
    // Keeps the damaged text under a key of its own; that key.
    std::string KeepDamagedSaveAside(const nlohmann::json& stored);
    // Fills the levels the save could not tell from the backup's save.
    GradeCount RestoreFromBackup(EnemiesSave& save) const;
    void ReportGradesOfADamagedFile(EnemiesSave& save);
    static std::string DamageList(const EnemiesSave& save);
    static std::string Restored(const GradeCount& count);

    int _currEnemyId = 0;
    int _currEnemyGroupId = 0;
    EnemiesData _enemiesData;
    EnemiesData _savedData;  // the save as last read, in its own shape
    WinType _lastWinType = WinType::None;
    bool _damagedFileReported = false;
    std::optional<int> _practicePhase;
    static inline rx::EventStream<LevelWin> _levelWon;
};

}  // namespace enemy::common::enemiesList
