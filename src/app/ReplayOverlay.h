#pragma once

#include <SDL.h>

#include "app/ReplayControls.h"

namespace app {

// Draws the replay viewer's controls over the battle: the strip along the bottom with the speed
// button (one, two or three arrow heads for 1x, 2x and 4x), the bar of the frames played so far
// and the close button, and while paused a round play sign in the middle, which a tap answers.
// The control under the mouse pointer is lit.
void DrawReplayOverlay(SDL_Renderer* renderer, const ReplayControls& controls, double progress, bool ended);

}  // namespace app
