/*
 * Builds interface objects from code, giving each the rectangle that layout reads.
 */
#include "engine/ui/Elements.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Canvas& CreateCanvas(World& world, std::string name, int sortingOrder) {
    SceneObject& object = world.CreateObject(std::move(name));
    // Anchors 0 and 1 with a zero margin make this rectangle equal to its parent's, whatever the
    // screen size.
    object.AddComponent<RectTransform>().Stretch();
    auto& canvas = object.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

RectTransform& CreateElement(SceneObject& parent, std::string name) {
    return parent.CreateChild(std::move(name)).AddComponent<RectTransform>();
}

}  // namespace engine::ui
