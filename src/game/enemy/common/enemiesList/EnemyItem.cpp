#include "game/enemy/common/enemiesList/EnemyItem.h"

#include "engine/ui/Image.h"
#include "game/enemy/common/enemiesList/AssistedGrades.h"
#include "game/ui/screens/menu/SelectLevelScreen.h"

namespace enemy::common::enemiesList {

void EnemyItem::ShowWin(WinType winType) {
    _winType = winType;
    auto place = static_cast<std::size_t>(winType) - 1;
    bool shown = winType != WinType::None && place < winTypes.size();
    if (auto* mark = assistedMark.Get()) mark->SetActive(shown && AssistedGrades::IsAssisted(groupId, enemyId));
    engine::ui::Image* badge = winTypeImage.Get();
    if (!badge) return;
    if (shown) badge->sprite = winTypes[place];
    badge->Object().SetActive(shown);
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
