/*
 * Builds the key settings card as a hidden panel inside the given parent and returns its
 * ControlsCard component. One downward cursor, y, places everything: each action row lowers it by
 * a fixed step, then the note and the Reset button hang from where the rows ended. Along the way
 * the card component is handed the opener, the buttons and their text elements, with array slots
 * indexed by action.
 */
#include "content/ui/ControlsPanel.h"

#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/MenuTable.h"
#include "game/ui/screens/settings/ControlsCard.h"

namespace content::ui {

namespace {

using engine::HorizontalAlign;

using ::ui::MenuTable;
constexpr float KeysWidth = 370;
// Must clear a whole row: the buttons reach 94 + 52 = 146 below the caption's centre and the next
// caption starts at 166, leaving a gap of 20.
constexpr float RowStep = 196;

struct ActionRow {
    const char* name;
    const char* entry;
};
// In the order of control::KeyAction.
constexpr ActionRow Rows[] = {
    {"StepLeft", "step_left"}, {"StepRight", "step_right"}, {"Pause", "pause_key"}, {"Confirm", "confirm_key"}};
// Keeps Rows[a] in bounds in the loop below; it checks only the count, so a reordered enum would
// still compile with wrong captions.
static_assert(std::size(Rows) == control::KeyActionCount);

}  // namespace

::ui::screens::settings::ControlsCard& ControlsPanel::Build(engine::SceneObject& parent, engine::ui::Button& opener) {
    auto& panelImage = Picture(parent, "Controls", "ui_panel_tall", Centre, {}, CardSize);
    engine::SceneObject& panel = panelImage.Object();
    // Hidden before its parts are added, so it never shows half built.
    panel.SetActive(false);
    // It covers the options card whole: nothing behind it takes a touch or the focus.
    panelImage.raycastTarget = true;
    auto& ribbon = Picture(panel, "Ribbon", "ui_ribbon", Top, {0, 0}, {760, 190});
    Label(ribbon.Object(), "Title", "", Centre, {0, 18}, {540, 110}, 74).Localised(MenuTable, "keys");
    auto& card = panel.AddComponent<::ui::screens::settings::ControlsCard>();
    card.opener = opener;

    // Each action: its name, and under it the keyboard's keys at the left and the pad's buttons at the right.
    float y = CardSize.y / 2 - 280;
    for (std::size_t a = 0; a < control::KeyActionCount; ++a) {
        auto& caption = Label(panel, Rows[a].name, "", Centre, {0, y}, {RowWidth, 60}, 42);
        caption.Localised(MenuTable, Rows[a].entry);
        caption.color = CaptionColor;
        caption.horizontal = HorizontalAlign::Left;
        float buttonsY = y - 94;
        // Centred at half the leftover width, so its outer edge lines up with the caption's left
        // edge.
        auto& keys = TextButton(panel, "Keys", ButtonStyle::Secondary, "icon_keyboard", "", Centre,
                                {-(RowWidth - KeysWidth) / 2, buttonsY}, {KeysWidth, 104});
        card.actionButtons[a] = keys;
        // Dereferenced unchecked: TextButton has to create a Text child even for an empty label.
        card.actionKeys[a] = *keys.Object().GetComponentInChildren<engine::ui::Text>(true);
        auto& pad = TextButton(panel, "PadButtons", ButtonStyle::Secondary, "icon_gamepad", "", Centre,
                               {(RowWidth - KeysWidth) / 2, buttonsY}, {KeysWidth, 104});
        card.padButtons[a] = pad;
        card.padKeys[a] = *pad.Object().GetComponentInChildren<engine::ui::Text>(true);
        y -= RowStep;
    }

    // The loop already stepped past the last row.
    y -= 60;
    auto& note = Label(panel, "Note", "", Centre, {0, y}, {RowWidth, 150}, 34);
    note.Localised(MenuTable, "controls_note");
    note.color = CaptionColor;
    note.bold = false;
    note.wrap = true;

    auto& reset = TextButton(panel, "Reset", ButtonStyle::Secondary, "icon_retry", "", Centre, {0, y - 180}, {400, 120});
    reset.Object().GetComponentInChildren<engine::ui::Text>(true)->Localised(MenuTable, "reset_keys");
    card.resetButton = reset;

    auto& close = IconButton(panel, "Close", "controls_close_cross", TopRight, {-84, -150}, 120);
    card.closeButton = close;
    return card;
}

}  // namespace content::ui
