#pragma once

#include <array>
#include <string>
#include <utility>

namespace engine {
class World;
}

namespace app {

// The panels a picture can show (shot --ui), brought up as play brings them up.
struct ShotPanels {
    // Each panel's name with the game time it takes to settle (the win panel's badge lands
    // 1.5 s after it comes up).
    static constexpr std::array<std::pair<const char*, double>, 9> All{
        {{"pause", 0.5}, {"win", 2.6}, {"defeat", 1.2}, {"welcome", 0.5}, {"board", 0.6}, {"settings", 0.6},
         {"pause_settings", 0.6}, {"options", 0.6}, {"keys", 0.6}}};

    // Whether the panel belongs to the main menu rather than to a battle.
    static bool IsMenus(const std::string& panel);
    // Brings up a battle panel the way play does: pause as its button does, a win or a loss by
    // the fighter's last hit point; the welcome panel is up already. A menu panel as its
    // buttons bring it up. False when the scene is not the panel's.
    static bool Open(engine::World& world, const std::string& panel);
};

}  // namespace app
