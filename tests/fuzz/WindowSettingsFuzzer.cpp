// Any bytes in the place of preferences.json, and after a zero byte the usable areas of up
// to four displays (x, y, width, height as 32-bit integers): the stored window reads within
// the desktop's reach, stores and reads back the same, and opens only where a display shows
// its title bar and a quarter of it, as it was when a display shows it whole.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "RunFolder.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/WindowSettings.h"

namespace {

using engine::WindowSettings;
using Placement = WindowSettings::Placement;

const fuzz::RunFolder& Folder() {
    static const fuzz::RunFolder folder("window");
    return folder;
}

std::vector<Placement> Displays(std::string_view bytes) {
    constexpr std::size_t MostDisplays = 4;
    std::vector<Placement> displays;
    while (bytes.size() >= 4 * sizeof(std::int32_t) && displays.size() < MostDisplays) {
        std::int32_t side[4];
        std::memcpy(side, bytes.data(), sizeof side);
        displays.push_back({side[0], side[1], side[2], side[3]});
        bytes.remove_prefix(sizeof side);
    }
    return displays;
}

// The window's title bar, the grip at its top, lies on the display, and so
// does a quarter of the window; the window is no larger than the display.
bool Shows(const Placement& display, const Placement& window) {
    auto overlap = [](long long from, long long length, long long displayFrom, long long displayLength) {
        return std::max(0LL, std::min(from + length, displayFrom + displayLength) - std::max(from, displayFrom));
    };
    long long across = overlap(window.x, window.width, display.x, display.width);
    long long down = overlap(window.y, window.height, display.y, display.height);
    bool titleBar = window.y >= display.y && 1LL * window.y + WindowSettings::GripHeight <= 1LL * display.y + display.height && across >= WindowSettings::GripWidth;
    return window.width <= display.width && window.height <= display.height && titleBar &&
           4 * across * down >= 1LL * window.width * window.height;
}

bool Within(const Placement& display, const Placement& window) {
    return window.x >= display.x && window.y >= display.y &&
           1LL * window.x + window.width <= 1LL * display.x + display.width &&
           1LL * window.y + window.height <= 1LL * display.y + display.height;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
    Folder().MakeEmpty();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto split = input.find('\0');
    Folder().Write(engine::Preferences::FileName, input.substr(0, split));
    const std::vector<Placement> displays = split == std::string_view::npos
                                                ? std::vector<Placement>{{0, 0, 1920, 1050}, {1920, 0, 1280, 1024}}
                                                : Displays(input.substr(split + 1));

    engine::Preferences::Open(Folder().Path());
    std::optional<Placement> stored = WindowSettings::StoredPlacement();
    if (!stored) return 0;
    constexpr int Far = WindowSettings::FarthestPoint;
    fuzz::Check(stored->x >= -Far && stored->x <= Far && stored->y >= -Far && stored->y <= Far,
                "a stored place lies within the desktop's reach");
    fuzz::Check(stored->width > 0 && stored->width <= Far && stored->height > 0 && stored->height <= Far,
                "a stored size is some window's");

    WindowSettings::StorePlacement(*stored);
    engine::Preferences::Open(Folder().Path());
    fuzz::Check(WindowSettings::StoredPlacement() == stored, "a stored placement reads back the same");

    std::optional<Placement> opened = WindowSettings::FitOnto(*stored, displays);
    if (opened) {
        fuzz::Check(opened->x == stored->x && opened->y == stored->y, "a window opens where it stood");
        fuzz::Check(opened->width > 0 && opened->width <= stored->width && opened->height > 0 &&
                        opened->height <= stored->height,
                    "a window opens at its size or shrunk");
        fuzz::Check(std::any_of(displays.begin(), displays.end(), [&](const Placement& d) { return Shows(d, *opened); }),
                    "a window opens where a display shows its title bar and a quarter of it");
    }
    if (stored->width >= WindowSettings::GripWidth && stored->height >= WindowSettings::GripHeight &&
        std::any_of(displays.begin(), displays.end(), [&](const Placement& d) { return Within(d, *stored); }))
        fuzz::Check(opened == stored, "a window wholly on a display opens as it was");
    return 0;
}
