#include "game/enemy/common/enemiesList/EnemiesList.h"

#include <utility>

#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/enemy/common/enemiesList/AssistedGrades.h"

namespace enemy::common::enemiesList {

namespace {

engine::Ref<EnemiesList> instance;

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
    if (EnemiesList* first = Instance(); first && first != this) {
        // The first list keeps the run's current level; a list brought in again with its scene goes.
        GetWorld().Destroy(*this);
        return;
    }
    instance = this;
    GetWorld().KeepAcrossLoads(Object());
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

EnemyData* EnemiesList::CurrentEnemy() { return const_cast<EnemyData*>(CurrEnemyData()); }

engine::Ref<engine::SceneObject> EnemiesList::CurrentEnemyTemplate() const {
    if (!IsIndexOf(templates, _currEnemyGroupId)) return nullptr;
    const auto& group = templates[static_cast<std::size_t>(_currEnemyGroupId)].templates;
    return IsIndexOf(group, _currEnemyId) ? group[static_cast<std::size_t>(_currEnemyId)] : nullptr;
}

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
    _savedData = {};
    auto stored = engine::Preferences::Instance().GetValue(EnemiesSaveKey);
    if (!stored || *stored == "") return _enemiesData;  // nothing saved yet

    EnemiesSave save = EnemiesSave::Read(*stored);
    if (!save.IsSound()) KeepDamagedSaveAside(*stored, save);
    _savedData = std::move(save.data);
    _enemiesData.TakeGradesFrom(_savedData);
    return _enemiesData;
}

void EnemiesList::KeepDamagedSaveAside(const nlohmann::json& stored, const EnemiesSave& save) {
    auto& preferences = engine::Preferences::Instance();
    std::string text = stored.is_string() ? stored.get<std::string>()
                                          : stored.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    std::string key;
    for (int n = 1;; ++n) {
        key = DamagedSaveKeyPrefix + std::to_string(n);
        auto kept = preferences.GetValue(key);
        if (kept && *kept == text) break;  // kept at an earlier start
        if (kept) continue;
        preferences.SetString(key, text);
        break;
    }

    std::string what;
    for (std::size_t i = 0; i < save.damage.size(); ++i) what += (i ? "; " : "") + save.damage[i];
    if (save.damageCount > save.damage.size())
        what += "; and " + std::to_string(save.damageCount - save.damage.size()) + " more";
    engine::Log::Warning("levels: the saved grades are damaged (" + what + "); kept the saved text as \"" + key +
                         "\"; every grade that reads well stays, the damaged levels read None");
}

void EnemiesList::OnEnemyDefeated(int playerHealthCount, float gameSpeed) {
    _lastWinType = WinTypeFromHealthCount(playerHealthCount);
    // Practice is no result: nothing is reported or stored.
    if (_practicePhase) return;
    analytics::LevelAnalytics::LevelCompleted(_currEnemyId, _currEnemyGroupId, _lastWinType);
    EnemyData* current = CurrentEnemy();
    if (!current) return;
    AssistedGrades::OnWin(_currEnemyGroupId, _currEnemyId, _lastWinType, current->winType, gameSpeed >= 1);
    if (_lastWinType <= current->winType) return;
    current->winType = _lastWinType;
    SaveEnemiesState();
}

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
        _currEnemyId = *group->NextAvailable();
    } else if (IsIndexOf(_enemiesData.enemyGroupList, _currEnemyGroupId + 1)) {
        ++_currEnemyGroupId;
        _currEnemyId = 0;
    } else {
        engine::Log::Warning("levels: the last chapter has no next level; the current level stays");
    }
}

bool EnemiesList::IsLastEnemy() const {
    return _currEnemyGroupId + 1 >= static_cast<int>(_enemiesData.enemyGroupList.size());
}

void EnemiesList::SaveEnemiesState() { SaveJson(engine::ToJson(_enemiesData.WithLevelsBeyond(_savedData))); }

void EnemiesList::SaveJson(const std::string& json) { engine::Preferences::Instance().SetString(EnemiesSaveKey, json); }

std::string EnemiesList::ReadSavedJson() const { return engine::Preferences::Instance().GetString(EnemiesSaveKey); }

}  // namespace enemy::common::enemiesList
