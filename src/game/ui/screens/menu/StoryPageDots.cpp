/*
 * Repaints the dots from the story's current page on every LateUpdate, so it needs no word from
 * the story when a page turns.
 */
#include "game/ui/screens/menu/StoryPageDots.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/ui/screens/menu/StoryScreen.h"

namespace ui::screens::menu {

namespace {
constexpr float LitScale = 1.35f;
}  // namespace

void StoryPageDots::LateUpdate() {
    auto* teller = story.Get();
    if (!teller) return;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        auto* dot = dots[i].Get();
        if (!dot) continue;
        // Dots match pages by position: on page 2 the third dot is lit.
        bool current = static_cast<int>(i) == teller->CurrentPage();
        dot->color = current ? lit : unlit;
        float scale = current ? LitScale : 1;
        dot->Object().GetTransform().SetLocalScale({scale, scale, 1});
    }
}

}  // namespace ui::screens::menu
