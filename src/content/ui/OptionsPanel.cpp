#include "content/ui/OptionsPanel.h"

#include <tuple>

#include "content/ui/ControlsPanel.h"
#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/ui/MenuTable.h"
#include "game/ui/screens/settings/ProgressTransfer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ui/screens/settings/ControlsCard.h"
#include "game/ui/screens/settings/OptionsCard.h"

namespace content::ui {

namespace {

using engine::SceneObject;
using engine::HorizontalAlign;

using ::ui::MenuTable;
constexpr engine::Color ValueColor{1, 0.88f, 0.5f, 1};

// A row's name at the left and, when given, its reading at the right.
engine::ui::Text& RowCaption(SceneObject& card, const char* name, const char* entry, float y, float width) {
    auto& caption = Label(card, name, "", Centre, {-(RowWidth - width) / 2, y}, {width, 60}, 42);
    caption.Localised(MenuTable, entry);
    caption.color = CaptionColor;
    caption.horizontal = HorizontalAlign::Left;
    return caption;
}

struct VolumeRow {
    engine::ui::Slider& slider;
    engine::ui::Text& value;
};

// A level: its name and reading on one line, the slider under it.
VolumeRow Volume(SceneObject& card, const char* name, const char* entry, float y) {
    RowCaption(card, name, entry, y, 520);
    auto& value = Label(card, "Value", "", Centre, {RowWidth / 2 - 110, y}, {220, 60}, 42);
    value.color = ValueColor;
    value.horizontal = HorizontalAlign::Right;

    auto& track = Element(card, "Slider", Centre, {0, y - 78}, {RowWidth, 56});
    auto& groove = track.Object().AddComponent<engine::ui::Image>();
    groove.sprite = engine::Sprite{"controls_slider_track"};
    auto& slider = track.Object().AddComponent<engine::ui::Slider>();
    slider.targetGraphic = groove;
    auto& fill = Filling(track.Object(), "Fill", 12);
    fill.Object().AddComponent<engine::ui::Image>().sprite = engine::Sprite{"controls_slider_fill"};
    slider.fillRect = fill;
    auto& handle = Picture(track.Object(), "Handle", "joystick_handle", Centre, {}, {96, 96});
    slider.handleRect = handle.Object().GetComponent<engine::ui::RectTransform>();
    auto& ring = Picture(track.Object(), "Focus", "ui_focus_pill", Centre, {}, {RowWidth + 28, 84});
    ring.Object().SetActive(false);
    slider.focusFrame = ring.Object();
    return {slider, value};
}

struct ChoiceRow {
    engine::ui::Button& button;
    engine::ui::Text& value;
};

// A choice: its name at the left, a button at the right that shows the current one and moves on.
ChoiceRow Choice(SceneObject& card, const char* name, const char* entry, float y) {
    RowCaption(card, name, entry, y, 460);
    auto& button = TextButton(card, "Choice", ButtonStyle::Secondary, "icon_next", "", Centre,
                              {RowWidth / 2 - 140, y}, {280, 104});
    auto* value = button.Object().GetComponentInChildren<engine::ui::Text>(true);
    return {button, *value};
}

}  // namespace

OptionsPanel::Parts OptionsPanel::Build(SceneObject& parent) {
    auto& panelImage = Picture(parent, "Options", "ui_panel_tall", Centre, {}, CardSize);
    SceneObject& panel = panelImage.Object();
    // Made whole before it comes alive: opened, the card reads its parts.
    panel.SetActive(false);
    panelImage.raycastTarget = true;
    auto& ribbon = Picture(panel, "Ribbon", "ui_ribbon", Top, {0, 0}, {760, 190});
    Label(ribbon.Object(), "Title", "", Centre, {0, 18}, {540, 110}, 74).Localised(MenuTable, "options");
    auto& card = panel.AddComponent<::ui::screens::settings::OptionsCard>();

    // Top to bottom: the three levels, the choices, the assisted mark's meaning.
    float y = CardSize.y / 2 - 260;
    auto volume = [&](const char* name, const char* entry, engine::Ref<engine::ui::Slider>& slider,
                      engine::Ref<engine::ui::Text>& value) {
        VolumeRow row = Volume(panel, name, entry, y);
        slider = row.slider;
        value = row.value;
        y -= 158;
    };
    volume("Master", "master_volume", card.masterSlider, card.masterValue);
    volume("Music", "music_volume", card.musicSlider, card.musicValue);
    volume("Sounds", "sounds_volume", card.soundsSlider, card.soundsValue);
    auto choice = [&](const char* name, const char* entry, engine::Ref<engine::ui::Button>& button,
                      engine::Ref<engine::ui::Text>& value) {
        ChoiceRow row = Choice(panel, name, entry, y);
        button = row.button;
        value = row.value;
        y -= 112;
    };
    choice("ReducedFlashing", "reduced_flashing", card.reducedFlashingButton, card.reducedFlashingValue);
    choice("HighContrast", "high_contrast_bullets", card.highContrastButton, card.highContrastValue);
    choice("TextSize", "text_size", card.textScaleButton, card.textScaleValue);
    choice("GameSpeed", "game_speed", card.gameSpeedButton, card.gameSpeedValue);
    engine::Ref<engine::ui::Text> controlsValue;
    choice("Keys", "keys", card.controlsButton, controlsValue);
    controlsValue->Localised(MenuTable, "change_keys");

    Picture(panel, "AssistedMark", "mark_assisted", Centre, {-RowWidth / 2 + 28, y + 20}, {56, 56});
    auto& note = Label(panel, "AssistedNote", "", Centre, {40, y}, {RowWidth - 80, 110}, 34);
    note.Localised(MenuTable, "assisted_note");
    note.color = CaptionColor;
    note.bold = false;
    note.wrap = true;
    note.horizontal = HorizontalAlign::Left;
    note.vertical = engine::VerticalAlign::Top;

    // Progress carried to another device, under everything else.
    y -= 150;
    auto& transfer = panel.AddComponent<::ui::screens::settings::ProgressTransfer>();
    for (auto [name, entry, x] : {std::tuple{"ExportProgress", "export_progress", -195.0f},
                                  {"ImportProgress", "import_progress", 195.0f}}) {
        auto& button = TextButton(panel, name, ButtonStyle::Secondary, name[0] == 'E' ? "icon_next" : "icon_retry", "",
                                  Centre, {x, y}, {370, 120});
        auto& label = *button.Object().GetComponentInChildren<engine::ui::Text>(true);
        label.Localised(MenuTable, entry);
        // Two words in a half-width button: on two lines they stay readable, in German too.
        label.wrap = true;
        (name[0] == 'E' ? transfer.exportButton : transfer.importButton) = button;
    }
    auto& status = Label(panel, "ProgressStatus", "", Centre, {0, y - 108}, {RowWidth, 80}, 30);
    status.color = CaptionColor;
    status.bold = false;
    status.wrap = true;
    transfer.status = status;

    // Last, so the focus opens on the first level rather than on the way out.
    auto& close = IconButton(panel, "Close", "controls_close_cross", TopRight, {-84, -150}, 120);
    // In front of everything on the card, which it covers while it is open.
    card.controls = ControlsPanel::Build(panel, *card.controlsButton);
    return {panel, card, close};
}

}  // namespace content::ui
