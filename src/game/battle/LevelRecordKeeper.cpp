/*
 * Measures one battle and files its result. While the battle runs it counts the player's hits and
 * the time; the first of the player's death, the boss's death or this component's destruction then
 * closes it through Record, which updates the stored records and publishes the outcome.
 */
#include "game/battle/LevelRecordKeeper.h"

#include "engine/Clock.h"
#include "game/battle/GameController.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace battle {

namespace {

using enemy::common::enemiesList::EnemiesList;
using enemy::common::enemiesList::LevelId;
using enemy::common::enemiesList::LevelRecords;

}  // namespace

rx::Observable<RecordedBattle> LevelRecordKeeper::ObserveRecorded() const {
    // The empty value has to be filtered out before Select dereferences it.
    return _recorded->AsObservable()
        .Where([](const std::optional<RecordedBattle>& battle) { return battle.has_value(); })
        .Select([](const std::optional<RecordedBattle>& battle) { return *battle; });
}

void LevelRecordKeeper::OnCreate() {
    GameController* controller = gameController.Get();
    EnemiesList* levels = EnemiesList::Instance();
    if (!controller || !levels || !levels->CurrEnemyData()) return;
    _isPractice = levels->PracticePhase().has_value();
    controller->PlayerHealth().ObserveDamage().Subscribe([this](int) { ++_hits; }).AddTo(*_subscriptions);
    controller->PlayerHealth().ObserveDeath().Subscribe([this](int) { Record(false); }).AddTo(*_subscriptions);
    // The boss's death can be watched only once the boss has been published.
    controller->WaitForEnemyInit().First().Subscribe([this](const engine::Ref<enemy::basis::EnemyBase>& boss) {
        boss->health->ObserveDeath().Subscribe([this](int) { Record(true); }).AddTo(*_subscriptions);
    }).AddTo(*_subscriptions);
}

void LevelRecordKeeper::Update() {
    GameController* controller = gameController.Get();
    // Time stands still while the player is locked and after the battle has ended.
    if (_ended || !controller || !controller->player || controller->player->IsLocked()) return;
    _timeInSec += engine::Time::DeltaTime();
}

void LevelRecordKeeper::OnDestroyed() {
    // A battle left on the way still counts as an attempt, with the time it took.
    if (_timeInSec > 0) Record(false);
    _subscriptions->Clear();
}

void LevelRecordKeeper::Record(bool won) {
    EnemiesList* levels = EnemiesList::Instance();
    // The first outcome stands: after a win, the Record(false) from OnDestroyed stops here.
    if (_ended || !levels) return;
    // Set before the practice check, so a practice battle also ends, but stores and publishes
    // nothing.
    _ended = true;
    if (_isPractice) return;
    RecordedBattle battle;
    battle.level = LevelId{levels->GetCurrentEnemyGroupId(), levels->GetCurrentEnemyId()};
    battle.won = won;
    battle.timeInSec = _timeInSec;
    battle.hits = _hits;
    LevelRecords records = LevelRecords::Load();
    battle.isNewBest = records.At(battle.level).AddBattle(won, _timeInSec, _hits);
    // Copied after AddBattle, so the published record includes this battle.
    battle.record = *records.Find(battle.level);
    // Saved before publishing, so a listener that loads the records finds this battle in them.
    records.Save();
    _recorded->OnNext(battle);
}

}  // namespace battle
