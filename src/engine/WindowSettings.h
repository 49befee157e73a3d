#pragma once

#include <optional>
#include <vector>


#include "rx/Observable.h"
#include "rx/ObservableValue.h"

namespace engine {

class World;

// The desktop window as the game may change it: full screen or not, and where the
// window stood when the game last closed. Both are kept in the preferences; the
// window backend reads them when it opens the window and follows every change. On
// a phone the game fills the screen and none of it applies.
class WindowSettings {
public:
    static constexpr const char* FullscreenKey = "windowFullscreen";
    static constexpr const char* XKey = "windowX";
    static constexpr const char* YKey = "windowY";
    static constexpr const char* WidthKey = "windowWidth";
    static constexpr const char* HeightKey = "windowHeight";

#if defined(__ANDROID__) || defined(RINGBOUND_PHONE)
    static constexpr bool HasWindow = false;
#else
    static constexpr bool HasWindow = true;
#endif

    // A window's place on the desktop and its size, in the desktop's points.
    struct Placement {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
        bool operator==(const Placement&) const = default;
    };

    explicit WindowSettings(World&);

    // The stored state at once, then every change.
    rx::Observable<bool> ObserveFullscreen() const { return _fullscreen.AsObservable(); }
    bool IsFullscreen() const { return _fullscreen.Value(); }
    // Stores the choice and tells the window.
    void SetFullscreen(bool fullscreen);

    // The stored choice, for the window before any world exists.
    static bool StoredFullscreen();
    // The placement stored when the window last closed; none before the first close,
    // or when what is stored is no window (a size of nothing).
    static std::optional<Placement> StoredPlacement();
    static void StorePlacement(const Placement& placement);
    // Stored values beyond this many points from the desktop's origin are taken as this far.
    static constexpr int FarthestPoint = 1 << 20;

    // Where a stored window may open on displays with these usable areas (y down, as
    // desktops count): as it was when its title bar and a quarter of it lie on a display,
    // else none (the display it stood on is gone, and it opens centred); a window larger
    // than its display shrinks to fit.
    // Enough of the title bar to take hold of the window: its top edge, a good bit of it.
    static constexpr int GripWidth = 80;
    static constexpr int GripHeight = 24;
    static std::optional<Placement> FitOnto(const Placement& stored, const std::vector<Placement>& displays);

private:
    rx::ObservableValue<bool> _fullscreen;
};

}  // namespace engine
