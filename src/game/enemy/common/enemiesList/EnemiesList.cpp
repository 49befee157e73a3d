/*
 * Holds the board's grades and the current level, and moves grades between memory and the
 * preferences. FillByActualEnemiesData comes first: it takes the chapters, reads the save, repairs
 * or reports damage and lays the saved grades over them. SetCurrentEnemy and NextAvailableEnemy
 * then choose a level within that data, and OnEnemyDefeated raises its grade and saves. The save
 * as read stays in _savedData, so that later writes can carry levels the board lacks.
 */
#include "game/enemy/common/enemiesList/EnemiesList.h"

#include <optional>
#include <set>
#include <utility>

#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/RunLongInstance.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/AssistedGrades.h"

namespace enemy::common::enemiesList {

namespace {

engine::RunLongInstance<EnemiesList> instance;

template <class T>
bool IsIndexOf(const std::vector<T>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size();
}

std::string LevelName(int groupId, int enemyId) {
    return "chapter " + std::to_string(groupId) + " level " + std::to_string(enemyId);
}

}  // namespace

EnemiesList* EnemiesList::Instance() { return instance.Get(); }

void EnemiesList::OnCreate() {
    // The first list keeps the run's current level; a list brought in again with its scene goes.
    instance.Claim(*this);
}

const EnemyGroupData* EnemiesList::CurrEnemyGroupData() const {
    const auto& groups = _enemiesData.enemyGroupList;
    return IsIndexOf(groups, _currEnemyGroupId) ? &groups[static_cast<std::size_t>(_currEnemyGroupId)] : nullptr;
}

const EnemyData* EnemiesList::CurrEnemyData() const {
    const EnemyGroupData* group = CurrEnemyGroupData();
    if (!group || !IsIndexOf(group->enemies, _currEnemyId)) return nullptr;
    return &group->enemies[static_cast<std::size_t>(_currEnemyId)];
}

// The const_cast only takes off the const that CurrEnemyData adds; the data is this list's own and
// this method is not const.
EnemyData* EnemiesList::CurrentEnemy() { return const_cast<EnemyData*>(CurrEnemyData()); }

// Checked against templates and not the grades, since the two are filled by separate calls and may
// differ in shape.
engine::Ref<engine::SceneObject> EnemiesList::CurrentEnemyTemplate() const {
    if (!IsIndexOf(templates, _currEnemyGroupId)) return nullptr;
    const auto& group = templates[static_cast<std::size_t>(_currEnemyGroupId)].templates;
    return IsIndexOf(group, _currEnemyId) ? group[static_cast<std::size_t>(_currEnemyId)] : nullptr;
}

// Indices are checked against the grades data, so before FillByActualEnemiesData has supplied
// chapters every level is refused.
void EnemiesList::SetCurrentEnemy(int groupId, int enemyId) {
    const auto& groups = _enemiesData.enemyGroupList;
    if (!IsIndexOf(groups, groupId) || !IsIndexOf(groups[static_cast<std::size_t>(groupId)].enemies, enemyId)) {
        engine::Log::Warning("levels: there is no " + LevelName(groupId, enemyId) + "; the current level stays " +
                             LevelName(_currEnemyGroupId, _currEnemyId));
        return;
    }
    _currEnemyGroupId = groupId;
    _currEnemyId = enemyId;
    _practicePhase.reset();
}

void EnemiesList::InitEnemiesTemplates(std::vector<EnemyTemplateGroup> enemyTemplates) {
    templates = std::move(enemyTemplates);
}

const EnemiesData& EnemiesList::FillByActualEnemiesData(EnemiesData enemiesData) {
    _enemiesData = std::move(enemiesData);
    // Cleared before the early return below, or a second fill with nothing saved would leave the
    // former save's levels to be written out again.
    _savedData = {};
    auto& preferences = engine::Preferences::Instance();
    auto stored = preferences.GetValue(EnemiesSaveKey);
    bool nothingSaved = !stored || *stored == "";
    auto loadState = preferences.GetLoadState();
    // With a damaged preferences file an absent save may itself be the loss, so only a clean load
    // ends here; otherwise an empty save goes on to the report.
    if (nothingSaved && loadState == engine::Preferences::LoadState::Clean) return _enemiesData;

    EnemiesSave save = nothingSaved ? EnemiesSave{} : EnemiesSave::Read(*stored);
    if (loadState != engine::Preferences::LoadState::Clean) {
        // Only reports: when the file itself was damaged, the grades are taken as the preferences
        // now give them.
        ReportGradesOfADamagedFile(save);
    } else if (!save.IsSound()) {
        // Has to precede KeepDamagedSaveAside, which writes to the preferences, and
        // RestoreFromBackup, which still needs the backup.
        preferences.HoldBackup();  // the backup keeps the grades this start could not read
        std::string key = KeepDamagedSaveAside(*stored);
        GradeCount count = RestoreFromBackup(save);
        engine::Log::Warning("levels: the saved grades are damaged (" + DamageList(save) + "); kept the saved text as \"" +
                             key + "\"; " + Restored(count));
    }
    // Taken after the repair, so grades restored from the backup also reach _savedData, including
    // those of levels the board does not show.
    _savedData = std::move(save.data);
    _enemiesData.TakeGradesFrom(_savedData);
    return _enemiesData;
}

namespace {

// Tells "no save" (no value or an empty text) apart from a save that was read and found damaged.
std::optional<EnemiesSave> ReadIfSaved(const std::optional<nlohmann::json>& stored) {
    if (!stored || *stored == "") return std::nullopt;
    return EnemiesSave::Read(*stored);
}

WinType GradeAt(const EnemiesData& data, std::size_t g, std::size_t i) {
    return data.enemyGroupList[g].enemies[i].winType;
}

// Grows the data to reach the place: chapter 2, level 3 in empty data makes three chapters, the
// last with four levels. The places in between are only default-made and are not marked as read.
void PutGrade(EnemiesData& data, std::size_t g, std::size_t i, WinType grade) {
    if (data.enemyGroupList.size() <= g) data.enemyGroupList.resize(g + 1);
    auto& levels = data.enemyGroupList[g].enemies;
    if (levels.size() <= i) levels.resize(i + 1);
    levels[i].winType = grade;
}

}  // namespace

std::string EnemiesList::DamageList(const EnemiesSave& save) {
    std::string what;
    for (std::size_t i = 0; i < save.damage.size(); ++i) what += (i ? "; " : "") + save.damage[i];
    // The list of damage may be shorter than its count: 5 descriptions for a count of 8 end with
    // "and 3 more".
    if (save.damageCount > save.damage.size())
        what += "; and " + std::to_string(save.damageCount - save.damage.size()) + " more";
    return what;
}

std::string EnemiesList::Restored(const GradeCount& count) {
    return std::to_string(count.restored) + (count.restored == 1 ? " grade" : " grades") +
           " restored from the backup, " + std::to_string(count.gone) + (count.gone == 1 ? " level" : " levels") +
           " whose grade is gone (they read None); every other grade reads as saved";
}

EnemiesList::GradeCount EnemiesList::RestoreFromBackup(EnemiesSave& save) const {
    GradeCount count;
    auto backup = ReadIfSaved(engine::Preferences::Instance().GetBackupValue(EnemiesSaveKey));
    if (backup) {
        for (auto [g, i] : backup->readLevels) {
            // A grade the save could tell wins over the backup's, which may be older.
            if (save.ReadWell(g, i)) continue;
            PutGrade(save.data, g, i, GradeAt(backup->data, g, i));
            // Marks the level as read, so the count of lost levels below leaves it out.
            save.readLevels.insert({g, i});
            ++count.restored;
        }
    }
    // The levels of the board or of the save that neither the save nor its backup could tell.
    std::set<std::pair<std::size_t, std::size_t>> unread;
    for (const EnemiesData* shape : {&_enemiesData, static_cast<const EnemiesData*>(&save.data)})
        for (std::size_t g = 0; g < shape->enemyGroupList.size(); ++g)
            for (std::size_t i = 0; i < shape->enemyGroupList[g].enemies.size(); ++i)
                if (!save.ReadWell(g, i)) unread.insert({g, i});
    // A set, because a level found in both the board and the save must count once.
    count.gone = unread.size();
    return count;
}

void EnemiesList::ReportGradesOfADamagedFile(EnemiesSave& save) {
    // The board may be filled more than once in a run; the damage is told only the first time.
    if (_damagedFileReported) return;
    _damagedFileReported = true;
    auto& preferences = engine::Preferences::Instance();
    auto damaged = ReadIfSaved(preferences.GetDamagedValue(EnemiesSaveKey));
    if (preferences.GetLoadState() == engine::Preferences::LoadState::Unverified) {
        engine::Log::Warning(
            "levels: the preferences file was damaged and had no good backup, so the grades cannot be checked: " +
            std::string(save.readLevels.empty() ? "no grade could be read from it, every saved grade is gone"
                                                : std::to_string(save.readLevels.size()) +
                                                      " grades read from it and may be wrong") +
            (save.IsSound() ? "" : "; its damage: " + DamageList(save)));
        return;
    }
    // The grades come from the backup: count those the damaged file had lost or changed.
    GradeCount count;
    for (auto [g, i] : save.readLevels) {
        // Without a readable save in the damaged file nothing can be the same, so every grade read
        // counts as restored.
        bool same = damaged && damaged->ReadWell(g, i) && GradeAt(damaged->data, g, i) == GradeAt(save.data, g, i);
        if (!same) ++count.restored;
    }
    // Levels that only the damaged file can tell are lost with it, but a grade of None there was
    // no loss.
    if (damaged)
        for (auto [g, i] : damaged->readLevels)
            if (!save.ReadWell(g, i) && GradeAt(damaged->data, g, i) != WinType::None) ++count.gone;
    if (!save.IsSound()) count.gone += save.damageCount;
    engine::Log::Warning("levels: the preferences file was damaged; the grades are those of the last good save: " +
                         Restored(count));
}

std::string EnemiesList::KeepDamagedSaveAside(const nlohmann::json& stored) {
    auto& preferences = engine::Preferences::Instance();
    // Text is kept as it is. Other JSON is written on one line, with invalid UTF-8 replaced,
    // because the default handler would throw on it.
    std::string text = stored.is_string() ? stored.get<std::string>()
                                          : stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string key;
    // Stops at the first number that is free or already holds this very text, so starting again
    // with the same damage adds no copy. If 1 holds another text and 2 is free, the text goes
    // under 2.
    for (int n = 1;; ++n) {
        key = DamagedSaveKeyPrefix + std::to_string(n);
        auto kept = preferences.GetValue(key);
        if (kept && *kept == text) break;  // kept at an earlier start
        if (kept) continue;
        preferences.SetString(key, text);
        break;
    }
    return key;
}

void EnemiesList::OnEnemyDefeated(int playerHealthCount, float gameSpeed) {
    // Set before the practice check, so GetLastWinType tells the grade of a practice win too.
    _lastWinType = WinTypeFromHealthCount(playerHealthCount);
    // Practice is no result: nothing is reported or stored.
    if (_practicePhase) return;
    _levelWon.OnNext({_currEnemyId, _currEnemyGroupId, _lastWinType});
    EnemyData* current = CurrentEnemy();
    if (!current) return;
    // Must run before the stored grade is raised, as it compares the two. It also runs for a win
    // that raises nothing, since a full-speed tie clears the mark.
    AssistedGrades::OnWin(_currEnemyGroupId, _currEnemyId, _lastWinType, current->winType, gameSpeed >= 1);
    if (_lastWinType <= current->winType) return;
    current->winType = _lastWinType;
    SaveEnemiesState();
}

// In a chapter of three levels, level 0 leads to 1 whether or not 1 was won before. From level 2
// the way leads back to the first level not won, or to level 0 of the next chapter when all are
// won. Practice ends even when the level stays.
void EnemiesList::NextAvailableEnemy() {
    _practicePhase.reset();
    const EnemyGroupData* group = CurrEnemyGroupData();
    if (!group || !IsIndexOf(group->enemies, _currEnemyId)) {
        engine::Log::Warning("levels: " + LevelName(_currEnemyGroupId, _currEnemyId) +
                             " does not exist, so there is no next level");
        return;
    }
    if (static_cast<std::size_t>(_currEnemyId) + 1 < group->enemies.size()) {
        ++_currEnemyId;
    } else if (!group->IsCompleted()) {
        // Relies on NextAvailable giving a level whenever the chapter is not completed.
        _currEnemyId = *group->NextAvailable();
    } else if (IsIndexOf(_enemiesData.enemyGroupList, _currEnemyGroupId + 1)) {
        ++_currEnemyGroupId;
        _currEnemyId = 0;
    } else {
        engine::Log::Warning("levels: the last chapter has no next level; the current level stays");
    }
}

bool EnemiesList::IsLastEnemy() const {
    // Looks at the chapter alone. With three chapters, chapter 1 gives 2 >= 3, false, and chapter
    // 2 gives true; an empty list gives true as well.
    return _currEnemyGroupId + 1 >= static_cast<int>(_enemiesData.enemyGroupList.size());
}

// _savedData may keep older grades for levels the board shows; that does no harm, as only levels
// beyond the board are taken from it.
void EnemiesList::SaveEnemiesState() { SaveJson(engine::ToJson(_enemiesData.WithLevelsBeyond(_savedData))); }

void EnemiesList::SaveJson(const std::string& json) { engine::Preferences::Instance().SetString(EnemiesSaveKey, json); }

std::string EnemiesList::ReadSavedJson() const { return engine::Preferences::Instance().GetString(EnemiesSaveKey); }

}  // namespace enemy::common::enemiesList
