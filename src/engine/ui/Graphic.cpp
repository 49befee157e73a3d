/*
 * Looks the element's rectangle up afresh on each call, caching nothing.
 */
#include "engine/ui/Graphic.h"

#include "engine/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

RectTransform* Graphic::Rect() const { return Object().GetComponent<RectTransform>(); }

}  // namespace engine::ui
