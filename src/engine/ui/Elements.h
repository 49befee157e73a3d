#pragma once

#include <string>

namespace engine {
class SceneObject;
class World;
}  // namespace engine

namespace engine::ui {

class Canvas;
class RectTransform;

// A new root object in the active scene carrying a canvas that fills the screen.
Canvas& CreateCanvas(World& world, std::string name, int sortingOrder = 0);
// A new interface element under `parent`: a child object with its rectangle.
RectTransform& CreateElement(SceneObject& parent, std::string name);

}  // namespace engine::ui
