#include "game/ui/widgets/BattleRecordText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/ui/Text.h"
#include "game/battle/LevelRecordKeeper.h"

namespace ui::widgets {

std::string BattleRecordText::FormatTime(double seconds) {
    long tenths = std::lround(std::max(seconds, 0.0) * 10);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld.%ld", tenths / 600, tenths / 10 % 60, tenths % 10);
    return text;
}

void BattleRecordText::OnEnable() {
    auto* watched = keeper.Get();
    if (!watched) return;
    watched->ObserveRecorded().Subscribe([this](const battle::RecordedBattle& battle) {
        if (auto* line = thisBattle.Get())
            line->Localised("Battle", "record_this_battle", {FormatTime(battle.timeInSec), std::to_string(battle.hits)});
        auto* bestLine = best.Get();
        if (!bestLine) return;
        if (battle.isNewBest)
            bestLine->Localised("Battle", "record_new_best");
        else
            bestLine->Localised("Battle", "record_best",
                                {FormatTime(battle.record.bestTimeInSec.value_or(0)),
                                 std::to_string(battle.record.fewestHits.value_or(0))});
    }).AddTo(*_subscriptions);
}

void BattleRecordText::OnDisable() { _subscriptions->Clear(); }

}  // namespace ui::widgets
