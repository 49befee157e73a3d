#include "content/ui/SettingsPanel.h"

#include <string>

#include "content/JoystickSettingsPanel.h"
#include "content/SoundClips.h"
#include "content/ui/OptionsPanel.h"
#include "content/ui/UiKit.h"
#include "engine/Localization.h"
#include "engine/SceneObject.h"
#include "engine/WindowSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/MenuTable.h"
#include "game/ui/screens/settings/SettingsScreen.h"
#include "game/ui/widgets/SwitchBetween.h"

namespace content::ui {

namespace {

using engine::SceneObject;
using ::ui::screens::settings::SettingsScreen;

using ::ui::MenuTable;
// A switch's labels sit on its halves; the knob lights the chosen one.
constexpr engine::Vec2 SwitchSize{720, 130};
constexpr float KnobShift = 176;

engine::ui::Text& Caption(SceneObject& parent, const char* name, const char* entry, Vec2 position, float fontSize = 44) {
    auto& text = Label(parent, name, "", Centre, position, {760, 64}, fontSize);
    text.Localised(MenuTable, entry);
    text.color = CaptionColor;
    return text;
}

// One of a switch's two labels: an entry of the menu's texts, or a text of its own.
engine::ui::Text& SwitchLabel(SceneObject& track, const char* name, float x, const std::string& entry,
                              const std::string& literal) {
    auto& text = Label(track, name, "", Centre, {x, 2}, {320, 80}, 46);
    if (entry.empty())
        text.text = literal;
    else
        text.Localised(MenuTable, entry);
    return text;
}

struct SwitchText {
    std::string entry;    // of the menu's texts
    std::string literal;  // shown as it is, when there is no entry
};

// A two-way slide switch: on lights `on` and puts the knob under it, off lights `off`.
// `onAtRight` chooses the half the on state sits on.
engine::ui::Toggle& Switch(SceneObject& parent, const char* name, Vec2 position, const SwitchText& off,
                           const SwitchText& on, bool onAtRight) {
    auto& rect = Element(parent, name, Centre, position, SwitchSize);
    auto& track = rect.Object().AddComponent<engine::ui::Image>();
    track.sprite = engine::Sprite{"ui_switch_track"};
    auto& toggle = rect.Object().AddComponent<engine::ui::Toggle>();
    toggle.targetGraphic = track;
    toggle.highlightedScale = 1.02f;
    toggle.pressedScale = 0.97f;
    auto& ring = Picture(rect.Object(), "Focus", "ui_focus_pill", Centre, {}, SwitchSize + Vec2{28, 28});
    ring.Object().SetActive(false);
    toggle.focusFrame = ring.Object();

    float side = onAtRight ? 1.0f : -1.0f;
    auto& knob = Element(rect.Object(), "Knob", Centre, {side * KnobShift, 0}, {350, 100});
    knob.Object().AddComponent<engine::ui::Image>().sprite = engine::Sprite{"ui_switch_knob"};
    knob.Object().GetComponent<engine::ui::Image>()->raycastTarget = false;
    auto& offLabel = SwitchLabel(rect.Object(), "Off", -side * KnobShift, off.entry, off.literal);
    auto& onLabel = SwitchLabel(rect.Object(), "On", side * KnobShift, on.entry, on.literal);

    // The widget lights its "right" label while on: that is the on label, wherever it is drawn.
    auto& widget = rect.Object().AddComponent<::ui::widgets::SwitchBetween>();
    widget.handle = knob;
    widget.leftText = offLabel;
    widget.rightText = onLabel;
    widget.onClick = SoundClips::Get(SoundClips::Click);
    return toggle;
}

// The locale at `index` by its own name, or nothing when there is none.
SwitchText LocaleName(std::size_t index) {
    const auto& locales = engine::Localization::Instance().AvailableLocales();
    return {"", index < locales.size() ? locales[index].name : std::string()};
}

}  // namespace

SettingsPanel::Parts SettingsPanel::Build(SceneObject& parent, engine::Color backdrop) {
    auto& root = Filling(parent, "SettingsScreen").Object();
    root.SetActive(false);
    root.AddComponent<engine::ui::CanvasGroup>();
    auto& dim = Filling(root, "Backdrop").Object().AddComponent<engine::ui::Image>();
    dim.color = backdrop;
    auto& screen = root.AddComponent<SettingsScreen>();

    // The card, top to bottom: the title, the controls, the language, then sound and screen.
    auto& card = Picture(root, "Card", "ui_panel", Centre, {}, {900, 1120});
    card.raycastTarget = true;
    screen.window = card.Object();
    screen.settings = card.Object();
    auto& ribbon = Picture(card.Object(), "Ribbon", "ui_ribbon", Top, {0, 0}, {760, 190});
    Label(ribbon.Object(), "Title", "", Centre, {0, 18}, {540, 110}, 74).Localised(MenuTable, "settings");
    auto& close = IconButton(card.Object(), "Close", "controls_close_cross", TopRight, {-84, -150}, 120);
    screen.closeButton = close;

    Caption(card.Object(), "ControlsCaption", "controls", {0, 350});
    auto& controls = Switch(card.Object(), "Controls", {0, 255}, {"controls_buttons", ""}, {"controls_joystick", ""},
                            true);
    screen.controlToggle = controls;
    auto& configure = TextButton(card.Object(), "Configure", ButtonStyle::Secondary, "icon_settings", "", Centre,
                                 {0, 120}, {640, 116});
    configure.Object().GetComponentInChildren<engine::ui::Text>(true)->Localised(MenuTable, "configure_joystick");
    screen.configureControl = configure;

    // On is the first language offered, drawn first.
    Caption(card.Object(), "LanguageCaption", "language", {0, -10});
    screen.languageToggle = Switch(card.Object(), "Language", {0, -105}, LocaleName(1), LocaleName(0), false);

    Caption(card.Object(), "SoundCaption", "sound_and_screen", {0, -235});
    const bool desktop = engine::WindowSettings::HasWindow;
    const float spacing = desktop ? 230 : 260;
    const float left = desktop ? -spacing : -spacing / 2;
    auto toggleWithCaption = [&](const char* name, const char* icon, const char* entry, float x) -> engine::ui::Toggle& {
        auto& toggle = IconToggle(card.Object(), name, icon, Centre, {x, -345}, 150);
        auto& caption = Label(card.Object(), "Caption", "", Centre, {x, -455}, {230, 52}, 36);
        caption.Localised(MenuTable, entry);
        caption.color = CaptionColor;
        caption.bold = false;
        return toggle;
    };
    screen.musicToggle = toggleWithCaption("Music", "icon_music", "music", left);
    screen.soundToggle = toggleWithCaption("Sounds", "icon_sound", "sounds", left + spacing);
    if (desktop) screen.fullScreenToggle = toggleWithCaption("FullScreen", "icon_fullscreen", "full_screen", left + 2 * spacing);
    screen.firstSelected = controls;
    // The options hang from the card's lower edge, as the ribbon hangs from its upper one.
    auto& more = TextButton(card.Object(), "Options", ButtonStyle::Primary, "icon_options", "", Bottom, {0, -10},
                            {520, 116});
    more.Object().GetComponentInChildren<engine::ui::Text>(true)->Localised(MenuTable, "options");
    screen.optionsButton = more;

    // The joystick's own card takes the settings card's place.
    JoystickSettingsPanel::Parts joystick = JoystickSettingsPanel::Build(root);
    joystick.panel.SetActive(false);
    screen.joystickSettings = joystick.panel;
    engine::Ref<SettingsScreen> owner = screen;
    joystick.close.ObserveClick().Subscribe([owner](rx::Unit) {
        if (owner) owner->OpenJoystickSettings(false);
    });
    OptionsPanel::Parts options = OptionsPanel::Build(root);
    screen.options = options.panel;
    screen.optionsClose = options.close;
    return {root, screen, close};
}

}  // namespace content::ui
