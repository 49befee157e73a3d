/*
 * Picks one of two places by the screen's shape at each update and writes it to the card.
 */
#include "game/tutorial/LessonCardPlacement.h"

#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/RectTransform.h"

namespace tutorial {

void LessonCardPlacement::Refresh() {
    auto* rect = card.Get();
    if (!rect) return;
    engine::Vec2 screen = GetWorld().Service<engine::Screen>().Size();
    // A square screen counts as upright.
    const Place& place = screen.x > screen.y ? wide : upright;
    rect->anchorMin = rect->anchorMax = place.anchor;
    // Sharing the anchor's value, the pivot keeps a card anchored to an edge inside it.
    rect->pivot = place.anchor;
    rect->anchoredPosition = place.position;
    rect->Object().GetTransform().SetLocalScale({place.scale, place.scale, 1});
}

}  // namespace tutorial
