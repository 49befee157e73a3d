/*
 * Sets the target once, at creation: a 144 Hz display gets 60, a 50 Hz one is left alone.
 */
#include "game/battle/FrameRateController.h"

#include "engine/Screen.h"

namespace battle {

void FrameRateController::OnCreate() {
    engine::Screen& screen = engine::Screen::Current();
    if (screen.CurrentRefreshRate().Value() >= MaxFrameRate) screen.SetTargetFrameRate(MaxFrameRate);
}

}  // namespace battle
