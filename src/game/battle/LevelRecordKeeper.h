#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/enemy/common/enemiesList/LevelRecords.h"
#include "rx/Observable.h"
#include "rx/SubscriptionBag.h"
#include "rx/ValueStream.h"

namespace battle {

class GameController;

// One fought battle as the level's records took it in.
struct RecordedBattle {
    enemy::common::enemiesList::LevelId level;
    bool won = false;
    double timeInSec = 0;
    int hits = 0;
    // The level's record with this battle in it.
    enemy::common::enemiesList::LevelRecord record;
    bool isNewBest = false;
};

// Times the battle while the fighters are free to fight and counts the hits the
// player takes; when the battle ends (a win, a loss, or leaving it) it adds the
// battle to the level's records and saves them. A practice battle keeps nothing.
class LevelRecordKeeper : public engine::Cloneable<LevelRecordKeeper> {
public:
    engine::Ref<GameController> gameController;

    // The battle once it has been recorded (the win panel shows it); nothing before.
    rx::Observable<RecordedBattle> ObserveRecorded() const;
    double TimeInSec() const { return _timeInSec; }
    int Hits() const { return _hits; }

protected:
    // Subscribes here, right after the controller stored the grade, so the record is in
    // before any panel opens on the boss's death.
    void OnCreate() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Record(bool won);

    double _timeInSec = 0;
    int _hits = 0;
    bool _ended = false;
    bool _isPractice = false;
    engine::Fresh<rx::ValueStream<std::optional<RecordedBattle>>> _recorded;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace battle
