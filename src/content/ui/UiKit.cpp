/*
 * Builds a panel's widgets as small trees of scene objects. Each helper makes a child of the
 * parent it is given, adds the components and returns a reference, so the caller can go on to wire
 * or restyle it. The placed pieces get their rectangle from Element, and the buttons and the
 * toggle lay a focus ring and an icon over a face image on their own object. No state is kept
 * between calls.
 */
#include "content/ui/UiKit.h"

#include "content/SoundClips.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/widgets/SoundedUIElement.h"
#include "game/ui/widgets/VolumeCheckbox.h"

namespace content::ui {

namespace {

// The ink of the arena's outlines, under the letters.
constexpr engine::Color Ink{0.06f, 0.05f, 0.15f, 0.75f};
// A button's focus ring sits this far outside it.
constexpr float FocusMargin = 14;
// The icon fills this share of a round button.
constexpr float IconShare = 0.56f;

// Shared by the text and icon buttons. The caller makes the face first, on the same object,
// because the button takes it as its target graphic.
engine::ui::Button& MakeButton(engine::SceneObject& object, engine::ui::Image& face, const char* focusSprite,
                               Vec2 size) {
    auto& button = object.AddComponent<engine::ui::Button>();
    button.targetGraphic = face;
    // The size is the full width and height around a shared centre, so the margin counts twice: a
    // 400 by 100 button gets a 428 by 128 ring.
    auto& ring = Picture(object, "Focus", focusSprite, Centre, {}, size + Vec2{2 * FocusMargin, 2 * FocusMargin});
    ring.Object().SetActive(false);
    button.focusFrame = ring.Object();
    // Every press answers with a click.
    button.ObserveClick().Subscribe(
        [click = SoundClips::Get(SoundClips::Click)](rx::Unit) { ::ui::widgets::SoundedUIElement::PlaySound(click); });
    return button;
}

}  // namespace

engine::ui::RectTransform& Element(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 position,
                                   Vec2 size) {
    auto& rect = engine::ui::CreateElement(parent, name);
    rect.anchorMin = rect.anchorMax = anchor;
    // With the pivot in the middle whatever the anchor, a position names the element's centre, not
    // its edge.
    rect.pivot = Centre;
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return rect;
}

engine::ui::RectTransform& Filling(engine::SceneObject& parent, const char* name, float margin) {
    return engine::ui::CreateElement(parent, name).Stretch(margin);
}

engine::ui::Image& Picture(engine::SceneObject& parent, const char* name, const char* sprite, Vec2 anchor,
                           Vec2 position, Vec2 size) {
    auto& image = Element(parent, name, anchor, position, size).Object().AddComponent<engine::ui::Image>();
    image.sprite = engine::Sprite{sprite};
    // Icons and rings lie over a button's face, so they must leave the pointer to it.
    image.raycastTarget = false;
    return image;
}

engine::ui::Image& Picture(engine::ui::RectTransform& rect, const char* sprite, bool takesPointer) {
    auto& image = rect.Object().AddComponent<engine::ui::Image>();
    if (sprite) image.sprite = engine::Sprite{sprite};
    image.raycastTarget = takesPointer;
    return image;
}

engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const char* entry, Vec2 anchor, Vec2 position,
                        Vec2 size, float fontSize) {
    auto& text = Element(parent, name, anchor, position, size).Object().AddComponent<engine::ui::Text>();
    text.Localised("Battle", entry);
    text.fontSize = fontSize;
    text.bold = true;
    text.shadowColor = Ink;
    return text;
}

engine::ui::Button& TextButton(engine::SceneObject& parent, const char* name, ButtonStyle style, const char* icon,
                               const char* entry, Vec2 anchor, Vec2 position, Vec2 size) {
    auto& rect = Element(parent, name, anchor, position, size);
    // Added directly, not through Picture, which would turn off the face's pointer events.
    auto& face = rect.Object().AddComponent<engine::ui::Image>();
    face.sprite = engine::Sprite{style == ButtonStyle::Primary ? "ui_button_primary" : "ui_button_secondary"};
    auto& button = MakeButton(rect.Object(), face, "ui_focus_pill", size);
    // All parts scale with the height. At 400 by 100 the icon is 56 square and spans 27 to 83 from
    // the left; the label is 260 wide, centred 25 right of the middle, and spans 95 to 355. The
    // width must stay above 1.4 heights, or the label has no room.
    float iconSize = size.y * IconShare;
    Picture(rect.Object(), "Icon", icon, {0, 0.5f}, {size.y * 0.55f, 0}, {iconSize, iconSize});
    // The label takes the room right of the icon.
    auto& label = Label(rect.Object(), "Label", entry, Centre, {size.y * 0.25f, 2},
                        {size.x - size.y * 1.4f, size.y * 0.6f}, size.y * 0.34f);
    // White on the bright orange face would read at under 2:1; ink reads at well over 4.5:1.
    if (style == ButtonStyle::Primary) {
        // Ink is partly transparent for its use as a shadow, so the letters take its colour at
        // full alpha.
        label.color = {Ink.r, Ink.g, Ink.b, 1};
        label.shadowColor = {0, 0, 0, 0};
    }
    return button;
}

engine::ui::Button& IconButton(engine::SceneObject& parent, const char* name, const char* icon, Vec2 anchor,
                               Vec2 position, float size) {
    auto& rect = Element(parent, name, anchor, position, {size, size});
    auto& face = rect.Object().AddComponent<engine::ui::Image>();
    face.sprite = engine::Sprite{"ui_button_round"};
    auto& button = MakeButton(rect.Object(), face, "ui_focus_round", {size, size});
    Picture(rect.Object(), "Icon", icon, Centre, {}, {size * IconShare, size * IconShare});
    return button;
}

engine::ui::Toggle& IconToggle(engine::SceneObject& parent, const char* name, const char* icon, Vec2 anchor,
                               Vec2 position, float size) {
    auto& rect = Element(parent, name, anchor, position, {size, size});
    auto& face = rect.Object().AddComponent<engine::ui::Image>();
    face.sprite = engine::Sprite{"ui_button_round"};
    // A toggle is no Button, so the ring is set up here again as MakeButton does it, and the click
    // sound goes to the checkbox below instead of a subscription.
    auto& toggle = rect.Object().AddComponent<engine::ui::Toggle>();
    toggle.targetGraphic = face;
    auto& ring = Picture(rect.Object(), "Focus", "ui_focus_round", Centre, {},
                         {size + 2 * FocusMargin, size + 2 * FocusMargin});
    ring.Object().SetActive(false);
    toggle.focusFrame = ring.Object();
    Picture(rect.Object(), "Icon", icon, Centre, {}, {size * IconShare, size * IconShare});
    auto& checkbox = rect.Object().AddComponent<::ui::widgets::VolumeCheckbox>();
    // Same place and size as the icon, so the mark covers it exactly.
    auto& off = Picture(rect.Object(), "Off", "icon_off", Centre, {}, {size * IconShare, size * IconShare});
    checkbox.unselected = off.Object();
    checkbox.onClick = SoundClips::Get(SoundClips::Click);
    return toggle;
}

Panel MakePanel(engine::SceneObject& canvas, const char* name, const char* windowSprite, Vec2 windowSize,
                const char* ribbonSprite, const char* titleEntry, engine::Color backdrop) {
    auto& root = Filling(canvas, name).Object();
    // On the root, above both backdrop and window, so that one group covers the whole panel.
    root.AddComponent<engine::ui::CanvasGroup>();
    // The backdrop takes the touches meant for whatever lies under the panel.
    auto& dim = Filling(root, "Backdrop").Object().AddComponent<engine::ui::Image>();
    dim.color = backdrop;
    auto& window = Picture(root, "Window", windowSprite, Centre, {}, windowSize).Object();
    // Hung by its centre on the window's top edge: of its 190 units of height, 95 stand above the
    // card.
    auto& ribbon = Picture(window, "Ribbon", ribbonSprite, Top, {0, 0}, {760, 190});
    Label(ribbon.Object(), "Title", titleEntry, Centre, {0, 18}, {600, 110}, 78);
    return {root, window};
}

}  // namespace content::ui
