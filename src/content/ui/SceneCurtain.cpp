/*
 * Lays one clear black image over a canvas of its own and hands the image and the canvas group to
 * the fader, which drives both from then on.
 */
#include "content/ui/SceneCurtain.h"

#include "content/ui/UiKit.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/widgets/SceneFader.h"

namespace content::ui {

namespace {
// Above every panel of every scene.
constexpr int CurtainOrder = 1000;
}  // namespace

void SceneCurtain::Add(engine::World& world) {
    // A call made while a fader already exists adds nothing, so a second curtain cannot stack on
    // the first.
    if (::ui::widgets::SceneFader::Instance()) return;
    auto& canvas = engine::ui::CreateCanvas(world, "SceneCurtain", CurtainOrder).Object();
    auto& group = canvas.AddComponent<engine::ui::CanvasGroup>();
    auto& black = Filling(canvas, "Black").Object().AddComponent<engine::ui::Image>();
    // Alpha 0: adding the curtain does not itself darken the screen.
    black.color = {0, 0, 0, 0};
    auto& fader = canvas.AddComponent<::ui::widgets::SceneFader>();
    fader.blackScreen = black;
    fader.group = group;
}

}  // namespace content::ui
