/*
 * Runs one level's button on the board: what it shows, when it opens and what it asks for. Pointer
 * events note the start and end of a press, Update turns a long press into opening or closing, and
 * clicks leave as requests through Ask. The two ids have to be set before ShowWin, as the assisted
 * mark, the line of records and the watch button are looked up by them.
 */
#include "game/enemy/common/enemiesList/EnemyItem.h"

#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemy/common/enemiesList/AssistedGrades.h"
#include "game/enemy/common/enemiesList/BestWinWatch.h"
#include "game/enemy/common/enemiesList/LevelRecords.h"

namespace enemy::common::enemiesList {

void EnemyItem::ShowWin(WinType winType) {
    _winType = winType;
    // The badges start at Bronze, so Gold, grade 3, takes place 2. None would wrap round to a huge
    // index, and a grade without a sprite in winTypes hides the badge.
    auto place = static_cast<std::size_t>(winType) - 1;
    bool shown = winType != WinType::None && place < winTypes.size();
    if (auto* mark = assistedMark.Get()) mark->SetActive(shown && AssistedGrades::IsAssisted(groupId, enemyId));
    ShowRecord();
    // The details depend on the grade just stored, so the current open state is applied again.
    ShowOpen(_shownOpen);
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

void EnemyItem::Ask(Request::Kind kind, int phase) {
    _requests->OnNext({.kind = kind, .groupId = groupId, .enemyId = enemyId, .winType = _winType, .phase = phase});
}

void EnemyItem::OnClick() {
    // The flag is used up here, so only the click that ends the long press is swallowed.
    if (std::exchange(_longPressed, false)) return;
    Ask(Request::Kind::Fight);
}

bool EnemyItem::HasFocus() const {
    auto& events = engine::ui::EventSystem::Current();
    const engine::ui::Selectable* selected = events.Selected();
    if (!selected || !events.ShowsFocus()) return false;
    // Climbing the parents lets the focus on a button beneath the item count as focus on the item.
    for (const engine::SceneObject* at = &selected->Object(); at; at = at->Parent())
        if (at == &Object()) return true;
    return false;
}

bool EnemyItem::IsOpen() const {
    return _heldOpen || HasFocus() || engine::ui::EventSystem::Current().IsHovered(*this);
}

void EnemyItem::Close() { _heldOpen = false; }

void EnemyItem::ShowOpen(bool open) {
    _shownOpen = open;
    if (auto* text = recordText.Get()) text->Object().SetActive(open);
    const bool won = _winType != WinType::None;
    if (auto* shown = details.Get()) shown->SetActive(open && won);
    if (auto* watch = watchButton.Get())
        watch->Object().SetActive(GetWorld().Service<BestWinWatch>().CanWatch({groupId, enemyId}));
}

void EnemyItem::Start() {
    Button::Start();
    if (auto* watch = watchButton.Get())
        watch->ObserveClick().Subscribe([this](rx::Unit) { Ask(Request::Kind::WatchBestWin); }).AddTo(*_subscriptions);
    // The index is the phase, so an unset button is skipped without shifting the phases after it.
    for (std::size_t i = 0; i < practiceButtons.size(); ++i)
        if (auto* practice = practiceButtons[i].Get())
            practice->ObserveClick().Subscribe([this, i](rx::Unit) {
                Ask(Request::Kind::Practice, static_cast<int>(i));
            }).AddTo(*_subscriptions);
    ShowOpen(false);
}

void EnemyItem::Update() {
    const double now = GetWorld().GetClock().UnscaledTime();
    // A press that became a drag (the board scrolls) is no long press.
    if (_pressedAt >= 0 && CurrentState() != State::Pressed) _pressedAt = -1;
    // A press begun at 10.0 acts at the first update from 10.5 on. Clearing _pressedAt lets it
    // toggle only once per press; a second long press closes the item again.
    if (_pressedAt >= 0 && now - _pressedAt >= LongPressInSec) {
        _pressedAt = -1;
        _longPressed = true;
        _heldOpen = !_heldOpen;
        if (_heldOpen) Ask(Request::Kind::Opened);
    }
    if (bool open = IsOpen(); open != _shownOpen) ShowOpen(open);
}

void EnemyItem::OnDestroyed() {
    // The click handlers capture this, so they are let go before the button's own teardown.
    _subscriptions->Dispose();
    Button::OnDestroyed();
}

void EnemyItem::OnPointerDown(const engine::ui::PointerEvent& event) {
    Button::OnPointerDown(event);
    _pressedAt = GetWorld().GetClock().UnscaledTime();
    // A long press that ended without a click would otherwise leave the flag set and swallow the
    // next real click.
    _longPressed = false;
    if (auto* image = icon.Get()) image->color = pressColor;
}

void EnemyItem::OnPointerUp(const engine::ui::PointerEvent& event) {
    Button::OnPointerUp(event);
    _pressedAt = -1;
    if (auto* image = icon.Get()) image->color = engine::Color::White();
}

}  // namespace enemy::common::enemiesList
