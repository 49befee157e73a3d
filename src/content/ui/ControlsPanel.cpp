#include "content/ui/ControlsPanel.h"

#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/settings/ControlsCard.h"

namespace content::ui {

namespace {

using engine::HorizontalAlign;

constexpr const char* Table = "Menu";
constexpr engine::Color CaptionColor{0.87f, 0.95f, 1, 1};
constexpr Vec2 CardSize{920, 1620};
constexpr float RowWidth = 760;
constexpr float CaptionWidth = 380;
constexpr float KeysWidth = 360;

struct ActionRow {
    const char* name;
    const char* entry;
};
// In the order of control::KeyAction.
constexpr ActionRow Rows[] = {
    {"StepLeft", "step_left"}, {"StepRight", "step_right"}, {"Pause", "pause_key"}, {"Confirm", "confirm_key"}};
static_assert(std::size(Rows) == control::KeyActionCount);

}  // namespace

::ui::screens::settings::ControlsCard& ControlsPanel::Build(engine::SceneObject& parent, engine::ui::Button& opener) {
    auto& panelImage = Picture(parent, "Controls", "ui_panel_tall", Centre, {}, CardSize);
    engine::SceneObject& panel = panelImage.Object();
    panel.SetActive(false);
    // It covers the options card whole: nothing behind it takes a touch or the focus.
    panelImage.raycastTarget = true;
    auto& ribbon = Picture(panel, "Ribbon", "ui_ribbon", Top, {0, 0}, {760, 190});
    Label(ribbon.Object(), "Title", "", Centre, {0, 18}, {540, 110}, 74).Localised(Table, "keys");
    auto& card = panel.AddComponent<::ui::screens::settings::ControlsCard>();
    card.opener = opener;

    float y = CardSize.y / 2 - 300;
    for (std::size_t a = 0; a < control::KeyActionCount; ++a) {
        auto& caption = Label(panel, Rows[a].name, "", Centre, {-(RowWidth - CaptionWidth) / 2, y}, {CaptionWidth, 60}, 42);
        caption.Localised(Table, Rows[a].entry);
        caption.color = CaptionColor;
        caption.horizontal = HorizontalAlign::Left;
        auto& button = TextButton(panel, "Keys", ButtonStyle::Secondary, "icon_next", "", Centre,
                                  {(RowWidth - KeysWidth) / 2, y}, {KeysWidth, 104});
        card.actionButtons[a] = button;
        card.actionKeys[a] = *button.Object().GetComponentInChildren<engine::ui::Text>(true);
        y -= 150;
    }

    auto& note = Label(panel, "Note", "", Centre, {0, y}, {RowWidth, 110}, 34);
    note.Localised(Table, "controls_note");
    note.color = CaptionColor;
    note.bold = false;
    note.wrap = true;

    auto& reset = TextButton(panel, "Reset", ButtonStyle::Secondary, "icon_retry", "", Centre, {0, y - 170}, {400, 120});
    reset.Object().GetComponentInChildren<engine::ui::Text>(true)->Localised(Table, "reset_keys");
    card.resetButton = reset;

    auto& close = IconButton(panel, "Close", "controls_close_cross", TopRight, {-84, -150}, 120);
    card.closeButton = close;
    return card;
}

}  // namespace content::ui
