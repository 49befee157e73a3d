/*
 * While the panel is enabled, each battle the keeper reports rewrites the two localised lines;
 * disabling it ends the subscription.
 */
#include "game/ui/widgets/BattleRecordText.h"

#include "engine/ui/Text.h"
#include "game/battle/LevelRecordKeeper.h"

namespace ui::widgets {

void BattleRecordText::OnEnable() {
    auto* watched = keeper.Get();
    if (!watched) return;
    watched->ObserveRecorded().Subscribe([this](const battle::RecordedBattle& battle) {
        if (auto* line = thisBattle.Get())
            line->Localised("Battle", "record_this_battle", {enemy::common::enemiesList::LevelRecord::FormatTime(battle.timeInSec), std::to_string(battle.hits)});
        auto* bestLine = best.Get();
        // The lines are independent: without a best line, this battle's own line has still been
        // written above.
        if (!bestLine) return;
        if (battle.isNewBest)
            bestLine->Localised("Battle", "record_new_best");
        else
            bestLine->Localised("Battle", "record_best",
                                {enemy::common::enemiesList::LevelRecord::FormatTime(battle.record.bestTimeInSec.value_or(0)),
                                 std::to_string(battle.record.fewestHits.value_or(0))});
    }).AddTo(*_subscriptions);
}

// Clear empties the bag but leaves it usable, so the next OnEnable can subscribe again.
void BattleRecordText::OnDisable() { _subscriptions->Clear(); }

}  // namespace ui::widgets
