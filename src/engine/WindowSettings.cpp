/*
 * Remembers the fullscreen choice and the window's placement in Preferences, and checks whether a
 * placement still suits the displays at hand. The constructor starts from the stored flag, and
 * SetFullscreen updates the store before the live value. What StoredPlacement returns can be given
 * to FitOnto, whose empty result means the window could not be grasped on any display.
 */
#include "engine/WindowSettings.h"

#include <algorithm>
#include <utility>

#include "engine/Preferences.h"

namespace engine {

WindowSettings::WindowSettings(World&) : _fullscreen(StoredFullscreen()) {}

bool WindowSettings::StoredFullscreen() { return Preferences::Instance().GetInt(FullscreenKey, 0) != 0; }

void WindowSettings::SetFullscreen(bool fullscreen) {
    // Setting the current value again ends here, without a write to the store.
    if (fullscreen == IsFullscreen()) return;
    Preferences::Instance().SetInt(FullscreenKey, fullscreen ? 1 : 0);
    _fullscreen.Set(fullscreen);
}

std::optional<WindowSettings::Placement> WindowSettings::StoredPlacement() {
    const Preferences& store = Preferences::Instance();
    // Only the size keys are required; the position is read without a check.
    if (!store.HasKey(WidthKey) || !store.HasKey(HeightKey)) return std::nullopt;
    Placement placement{store.GetInt(XKey), store.GetInt(YKey), store.GetInt(WidthKey), store.GetInt(HeightKey)};
    if (placement.width <= 0 || placement.height <= 0) return std::nullopt;
    return placement;
}

void WindowSettings::StorePlacement(const Placement& placement) {
    // Each write reaches the disk; a window that stayed where it was writes nothing.
    Preferences& store = Preferences::Instance();
    for (auto [key, value] : {std::pair{XKey, placement.x}, {YKey, placement.y}, {WidthKey, placement.width},
                              {HeightKey, placement.height}})
        if (!store.HasKey(key) || store.GetInt(key) != value) store.SetInt(key, value);
}

std::optional<WindowSettings::Placement> WindowSettings::FitOnto(const Placement& stored,
                                                                 const std::vector<Placement>& displays) {
    // Enough of the title bar to take hold of the window: its top edge, a good bit of it.
    constexpr int GripWidth = 80;
    constexpr int GripHeight = 24;
    for (const Placement& display : displays) {
        int left = std::max(stored.x, display.x);
        // right - left is the visible width, negative when the two lie apart. On a display from 0
        // to 1920, a window 800 wide at x 1860 shows 60 and is passed over; at 1800 it shows 120
        // and is accepted.
        int right = std::min(stored.x + stored.width, display.x + display.width);
        // Here y grows downwards, so stored.y is the window's top edge.
        bool topOnDisplay = stored.y >= display.y && stored.y + GripHeight <= display.y + display.height;
        if (!topOnDisplay || right - left < GripWidth) continue;
        Placement fitted = stored;
        // Only the size is cut down; the position stays, so part of the window may still hang over
        // an edge.
        fitted.width = std::min(stored.width, display.width);
        fitted.height = std::min(stored.height, display.height);
        return fitted;
    }
    return std::nullopt;
}

}  // namespace engine
