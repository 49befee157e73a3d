#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "game/control/Direction.h"
#include "game/control/controllers/SwipeTracker.h"

namespace ui::screens::menu {

class FakePlayer;

// The main menu's way into play: an upward swipe anywhere off the buttons
// sends the figure walking.
class MainMenuTouchController : public engine::Cloneable<MainMenuTouchController> {
public:
    // In screen pixels, as a battle's swipes.
    static constexpr float MinSwipeDistance = 100.0f;

    engine::Ref<FakePlayer> fakePlayer;

    control::Direction GetDirection() const;
    void StartGame();

protected:
    void Update() override;
    void OnDisable() override { _swipe.Reset(); }

private:
    control::controllers::SwipeTracker _swipe;
};

}  // namespace ui::screens::menu
