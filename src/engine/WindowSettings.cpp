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
    if (!store.HasKey(WidthKey) || !store.HasKey(HeightKey)) return std::nullopt;
    // A hand-edited or damaged file may hold anything: the values are brought within reach of
    // any desktop before a sum of two can overflow.
    auto clamped = [&](const char* key, int low) { return std::clamp(store.GetInt(key), low, FarthestPoint); };
    Placement placement{clamped(XKey, -FarthestPoint), clamped(YKey, -FarthestPoint), clamped(WidthKey, 0),
                        clamped(HeightKey, 0)};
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
    // Where displays overlap (mirrored ones of different sizes), the one that shrinks the
    // window least takes it: a window one display shows whole opens as it was.
    std::optional<Placement> best;
    for (const Placement& display : displays) {
        // Shrunk to the display first: a window larger than its display is shown at the display's size.
        Placement fitted = stored;
        fitted.width = std::min(stored.width, display.width);
        fitted.height = std::min(stored.height, display.height);
        long long left = std::max(fitted.x, display.x);
        long long right = std::min<long long>(1LL * fitted.x + fitted.width, 1LL * display.x + display.width);
        long long top = std::max(fitted.y, display.y);
        long long bottom = std::min<long long>(1LL * fitted.y + fitted.height, 1LL * display.y + display.height);
        bool topOnDisplay = fitted.y >= display.y && 1LL * fitted.y + GripHeight <= 1LL * display.y + display.height;
        if (!topOnDisplay || right - left < GripWidth) continue;
        // And enough of the window itself to play in: a quarter of it.
        if (4 * (right - left) * std::max(0LL, bottom - top) < 1LL * fitted.width * fitted.height) continue;
        if (!best || 1LL * fitted.width * fitted.height > 1LL * best->width * best->height) best = fitted;
    }
    return best;
}

}  // namespace engine
