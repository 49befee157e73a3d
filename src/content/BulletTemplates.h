#pragma once

#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fromToBullet/CurvedFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/ScalingFromToBullet.h"

namespace engine {
class World;
}

namespace content {

// The travelling bullets that more than one fighter shoots, or that are kept as the
// plain example of their kind, and the warning circle, as templates of the world.
// Each template is registered under its name and carries it as its tag, so
// AttackMaker::DestroyAllBulletsByTag clears one kind. A bullet is a logical
// object in the arena plane (bullet component, trigger circle, physics layer)
// with a drawn child that follows it on the squashed arena and holds the shadow
// and the raised picture. A boss's own travelling bullets live in its file and
// are made with the makers below.
class BulletTemplates {
public:
    static constexpr const char* Plain = "PlainBullet";
    static constexpr const char* Player = "PlayerBullet";  // a plain shot on the player's bullet layer
    static constexpr const char* Scaling = "ScalingBullet";
    static constexpr const char* Curved = "CurvedBullet";
    static constexpr const char* Cloud = "CloudBullet";
    static constexpr const char* Bomb = "BombBullet";
    static constexpr const char* WarningCircle = "WarningCircle";

    static void Create(engine::World& world);

    // A shot that flies straight and turns to face where it flies.
    static attacks::bullets::fromToBullet::PlainFromToBullet& MakePlain(engine::World& world, const char* name,
                                                                        int layer, const char* sprite);
    // A shot that grows as it flies and casts its shadow on the floor.
    static attacks::bullets::fromToBullet::ScalingFromToBullet& MakeScaling(engine::World& world, const char* name,
                                                                            const char* sprite);
    // A shot thrown in an arc two units high that hurts only low, at the end of its
    // flight, and lies on the ground where it lands.
    static attacks::bullets::fromToBullet::CurvedFromToBullet& MakeCurved(engine::World& world, const char* name,
                                                                          const char* sprite);
    // The plain shot most bosses fire; made by Create.
    static attacks::bullets::fromToBullet::PlainFromToBullet& ThePlainShot(engine::World& world);
    // The one warning circle every marked landing clones; made by Create.
    static attacks::bullets::WarningCircle& TheWarningCircle(engine::World& world);
};

}  // namespace content
