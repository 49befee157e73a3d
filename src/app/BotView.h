#pragma once

#include <array>
#include <vector>

#include "engine/Vector.h"

namespace app {

// Something on the screen that would hurt the player if it touched it, as the
// bot sees it now: a round area in the arena plane moving on as it moved last,
// along a line or turning about the centre, hurting from a moment on (what a
// warning announces lands as it ends) and for a while or for as long as the bot
// looks ahead.
struct BotThreat {
    engine::Vec2 position;
    engine::Vec2 velocity;  // units per second, along a line
    float radius = 0;
    float fromInSec = 0;
    float untilInSec = 1e9f;
    // It stands still from then on (a pickup that has reached its cell).
    float stopsInSec = 1e9f;
    // Turning about the centre instead: its speeds away from it and about it.
    bool turns = false;
    float radialSpeed = 0;
    float degreesPerSec = 0;

    // Where it will be `t` seconds from now.
    engine::Vec2 At(float t) const;
};

// The player as the bot sees it. Angles are degrees about the centre, counter-
// clockwise; a step to the left on the keys goes clockwise.
struct BotBody {
    float angle = 0;        // where it is now, on a cell or between two
    int cellAngle = 0;      // the cell it stands on, or steps onto
    float arriveInSec = 0;  // until the running step ends; 0 when standing
    float readyInSec = 0;   // until a new step can begin
    float stepInSec = 0.1f;
    float cycleInSec = 0.24f;  // from one step's start to the next one's, keys held
    float radius = 0.3f;
    float immortalForInSec = 0;
};

struct BotView {
    static constexpr int Cells = 12;
    static constexpr int CellAngle = 360 / Cells;

    bool hasPlayer = false;
    float ringRadius = 0;
    BotBody body;
    // Cells of the outer ring held by blocking bullets, by angle / CellAngle.
    std::array<bool, Cells> blocked{};
    // Inner cells held by blocking bullets: a wall between the outer cell behind and the boss.
    std::array<bool, Cells> walled{};
    std::vector<BotThreat> threats;
    // What the hero wants to touch (a key to catch, an essence), moving as threats do.
    std::vector<BotThreat> pickups;
    // What the hero's shots hit away from the centre (a bomb on its way), and a shot's radius.
    std::vector<BotThreat> targets;
    float shotRadius = 0;

    static int CellIndex(int angle) { return ((angle % 360) + 360) % 360 / CellAngle; }
    // What standing on the outer cell at `angle` shoots at: 2 a target in its lane,
    // 1 the boss through an open lane, 0 a wall.
    int LaneValue(int angle) const;
};

}  // namespace app
