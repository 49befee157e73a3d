#pragma once

namespace engine {
class World;
}

namespace ui::screens::game {

// What a pause panel does to the battle behind it: game time stands still and all
// sound is muted while it holds. Holding or releasing twice changes nothing, so a
// panel may release on the press that hides it and again when it is gone.
class PauseHold {
public:
    void Hold(engine::World& world);
    // Time runs on at `timeScale`, the pace of the battle behind the panel.
    void Release(engine::World& world, float timeScale);

private:
    bool _isHeld = false;
};

}  // namespace ui::screens::game
