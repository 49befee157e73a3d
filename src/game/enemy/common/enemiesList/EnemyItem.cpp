#include "game/enemy/common/enemiesList/EnemyItem.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemy/common/enemiesList/LevelRecords.h"
#include "game/enemy/common/enemiesList/AssistedGrades.h"
#include "game/ui/screens/menu/SelectLevelScreen.h"

namespace enemy::common::enemiesList {

void EnemyItem::ShowWin(WinType winType) {
    _winType = winType;
    auto place = static_cast<std::size_t>(winType) - 1;
    bool shown = winType != WinType::None && place < winTypes.size();
    if (auto* mark = assistedMark.Get()) mark->SetActive(shown && AssistedGrades::IsAssisted(groupId, enemyId));
    ShowRecord();
    engine::ui::Image* badge = winTypeImage.Get();
    if (!badge) return;
    if (shown) badge->sprite = winTypes[place];
    badge->Object().SetActive(shown);
}

void EnemyItem::ShowRecord() {
    engine::ui::Text* text = recordText.Get();
    if (!text) return;
    const LevelRecords records = LevelRecords::Load();
    const LevelRecord* record = records.Find({groupId, enemyId});
    if (!record || record->attempts == 0) {
        text->entry.clear();
        text->text.clear();
    } else if (record->bestTimeInSec) {
        text->Localised("Menu", "level_record_won",
                        {LevelRecord::FormatTime(*record->bestTimeInSec), std::to_string(record->attempts)});
    } else {
        text->Localised("Menu", "level_record_tried", {std::to_string(record->attempts)});
    }
}

void EnemyItem::SetId(int group, int enemy) {
    groupId = group;
    enemyId = enemy;
}

void EnemyItem::OnClick() {
    if (auto* screen = selectLevelScreen.Get()) screen->OnItemPressed(groupId, enemyId, _winType);
}

void EnemyItem::OnPointerDown(const engine::ui::PointerEvent& event) {
    Button::OnPointerDown(event);
    if (auto* image = icon.Get()) image->color = pressColor;
}

void EnemyItem::OnPointerUp(const engine::ui::PointerEvent& event) {
    Button::OnPointerUp(event);
    if (auto* image = icon.Get()) image->color = engine::Color::White();
}

}  // namespace enemy::common::enemiesList
