#pragma once

#include <string>

#include "engine/Vector.h"

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class Image;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine::ui

// The pieces Ringbound's panels are made of, in one look: a panel reads as a
// list of these, each with its place and size in canvas units (1080 wide).
namespace content::ui {

using engine::Vec2;

// Anchor points of a parent: where an element hangs and what its position counts from.
inline constexpr Vec2 Centre{0.5f, 0.5f};
inline constexpr Vec2 Top{0.5f, 1};
inline constexpr Vec2 Bottom{0.5f, 0};
inline constexpr Vec2 TopLeft{0, 1};
inline constexpr Vec2 TopRight{1, 1};

// The light text colour on the dark cards, and the one of a caption beside a setting.
inline constexpr engine::Color Parchment{0.93f, 0.9f, 1, 1};
inline constexpr engine::Color CaptionColor{0.87f, 0.95f, 1, 1};
// The arena shows through the pause, dimmed; the win panel darkens it more.
inline constexpr engine::Color PauseBackdrop{0.03f, 0.02f, 0.1f, 0.6f};
inline constexpr engine::Color WinBackdrop{0.05f, 0.03f, 0.14f, 0.72f};
// Previews are drawn small (100 px); a battle panel's portrait shows them this much larger.
inline constexpr float PreviewZoom = 2.9f;
// The options card, which the controls card covers whole, and the width of a row on them.
inline constexpr Vec2 CardSize{920, 1620};
inline constexpr float RowWidth = 760;

enum class ButtonStyle { Primary, Secondary };

// A bare element: a child with its rectangle.
engine::ui::RectTransform& Element(engine::SceneObject& parent, const char* name, Vec2 anchor, Vec2 position,
                                   Vec2 size);
// A child filling its parent, inset by `margin`.
engine::ui::RectTransform& Filling(engine::SceneObject& parent, const char* name, float margin = 0);
// A sprite; it takes no pointer events (it is decoration) unless it is a control's.
engine::ui::Image& Picture(engine::SceneObject& parent, const char* name, const char* sprite, Vec2 anchor,
                           Vec2 position, Vec2 size);
// A sprite (none when null) on an element made already; it takes pointer events only when asked.
engine::ui::Image& Picture(engine::ui::RectTransform& rect, const char* sprite, bool takesPointer = false);
// A localised text of the "Battle" table, bold with a soft shadow.
engine::ui::Text& Label(engine::SceneObject& parent, const char* name, const char* entry, Vec2 anchor, Vec2 position,
                        Vec2 size, float fontSize);
// A pill button with an icon at its left and a localised label.
engine::ui::Button& TextButton(engine::SceneObject& parent, const char* name, ButtonStyle style, const char* icon,
                               const char* entry, Vec2 anchor, Vec2 position, Vec2 size);
// A round button showing an icon.
engine::ui::Button& IconButton(engine::SceneObject& parent, const char* name, const char* icon, Vec2 anchor,
                               Vec2 position, float size);
// A round on/off button: its icon, struck through while off (a VolumeCheckbox draws it).
engine::ui::Toggle& IconToggle(engine::SceneObject& parent, const char* name, const char* icon, Vec2 anchor,
                               Vec2 position, float size);

// A full-screen panel: a dimmed, touch-blocking backdrop and a window card in
// the middle with a ribbon carrying its title. Its canvas group fades it.
struct Panel {
    engine::SceneObject& root;
    engine::SceneObject& window;
};
Panel MakePanel(engine::SceneObject& canvas, const char* name, const char* windowSprite, Vec2 windowSize,
                const char* ribbonSprite, const char* titleEntry, engine::Color backdrop);

}  // namespace content::ui
