#pragma once

namespace engine {
class World;
}

namespace content {

// The bosses of the levels as templates, cloned at the arena's centre by the
// battle. Each is its boss component on a logical object of the enemy layer, with
// its hit points, a round collider the player's shots hit, and its picture over a
// large shadow, breathing, flashing when hit and fading while the player is behind it.
class BossTemplates {
public:
    static constexpr const char* Wolf = "WolfMage";
    static constexpr const char* Cat = "CatMage";
    static constexpr const char* Flame = "FlameMage";
    static constexpr const char* Frog = "FrogMage";
    static constexpr const char* Rock = "RockMage";
    static constexpr const char* Frozen = "FrozenMage";
    static constexpr const char* Witch = "WitchMage";
    static constexpr const char* Spider = "SpiderMage";
    static constexpr const char* Lich = "LichMage";
    // Not a level's boss: the tutorial scene puts it in the arena itself.
    static constexpr const char* Tutorial = "TutorialMage";

    // Needs the bullet templates.
    static void Create(engine::World& world);
};

}  // namespace content
