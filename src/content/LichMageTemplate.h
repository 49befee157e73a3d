#pragma once

namespace engine {
class World;
}
namespace enemy {
class LichMage;
}

namespace content {

// The lich mage, the last fight: its template, hit points, its protection bar and
// spheres, and its own bullets (the essence the player catches, the big star it
// sends back, the slow shots of its waves, its three fires, the slabs of the arena).
class LichMageTemplate {
public:
    static constexpr const char* Name = "LichMage";
    static constexpr const char* Essence = "EssenceBullet";  // the player catches it
    // The big shot an essence sends into the lich; tagged "SpecialBullet", so it does not push the lich's bar.
    static constexpr const char* BigBullet = "LichBigBullet";
    static constexpr const char* Wave = "LichWaveBullet";       // a slow plain shot of the waves
    static constexpr const char* Fire = "LichFire";             // the fires on the upper cells
    static constexpr const char* SweepFire = "LichSweepFire";   // the sweep along the lower half
    static constexpr const char* RageFire = "LichRageFire";     // the rings of fire on every second cell
    static constexpr const char* ArenaPart = "ArenaPart";       // a slab that falls onto an outer cell

    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a lich made elsewhere (the template, or a test's) with its bullets, making
    // them, and gives it its bar and spheres.
    static void Equip(engine::World& world, enemy::LichMage& lich);
};

}  // namespace content
