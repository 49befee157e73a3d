#include "content/ui/BossBars.h"

#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/CameraRatioController.h"
#include "game/ui/widgets/AspectLayout.h"

namespace content::ui {

namespace {

using Placement = ::ui::widgets::AspectLayout::Placement;
// The bars and what hangs under them (a protected boss's second bar and its spheres) take
// this much room; upright, its top is where the name always stood, under the hearts.
constexpr Vec2 GroupSize{900, 216};
constexpr Placement Upright{Top, {0, -292}, GroupSize};
// Over the arena the band is about 190 units high: the group fits in it at this size, a
// little below the screen's top edge, level with the hearts and the pause button.
constexpr Placement Wide{Top, {0, -100}, GroupSize, 0.78f};

}  // namespace

BossBars BossBars::Build(engine::SceneObject& hud) {
    auto& group = Element(hud, "BossBars", Upright.anchor, Upright.position, Upright.size).Object();
    auto& name = Label(group, "BossName", "", Top, {0, -32}, {820, 64}, 46);
    auto& frame = Picture(group, "BossBar", "ui_bar_frame", Top, {0, -102}, {820, 72});
    auto& fill = Picture(frame.Object(), "Fill", "ui_bar_fill", Centre, {}, {788, 44});
    fill.fillMethod = engine::ui::Image::FillMethod::Horizontal;

    auto& layout = group.AddComponent<::ui::widgets::AspectLayout>();
    layout.pieces = {{*group.GetComponent<engine::ui::RectTransform>(), Upright, Wide}};
    // The arena fills the height exactly where the camera stops fitting it to the width.
    layout.wideBelowRatio = battle::CameraRatioController::MinArenaWidthRatio;
    return {group, name, frame, fill};
}

}  // namespace content::ui
