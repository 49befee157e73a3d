#pragma once

#include "engine/Component.h"

namespace engine::ui {

// Clips everything under its element to the element's rectangle (a scroll view's
// window): what lies outside is neither drawn nor hit by a finger.
class RectMask : public Cloneable<RectMask> {};

}  // namespace engine::ui
