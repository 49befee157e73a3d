#pragma once

namespace engine {
class World;
}

namespace content {

// The travelling bullets and the warning circle, as templates of the world.
// Each template is registered under its name and carries it as its tag, so
// AttackMaker::DestroyAllBulletsByTag clears one kind. A bullet is a logical
// object in the arena plane (bullet component, trigger circle, physics layer)
// with a drawn child that follows it on the squashed arena and holds the shadow
// and the raised picture.
class BulletTemplates {
public:
    static constexpr const char* Plain = "PlainBullet";
    static constexpr const char* Player = "PlayerBullet";  // a plain shot on the player's bullet layer
    static constexpr const char* Scaling = "ScalingBullet";
    static constexpr const char* Spike = "SpikeBullet";  // a scaling shot drawn as the cat mage's crystal spike
    static constexpr const char* Shield = "ShieldBullet";
    static constexpr const char* Essence = "EssenceBullet";  // the lich's essence: the player catches it
    // The big shot an essence sends into the lich; tagged "SpecialBullet", so it does not push the lich's bar.
    static constexpr const char* LichBigBullet = "LichBigBullet";
    static constexpr const char* LichWave = "LichWaveBullet";  // a slow plain shot of the lich's waves
    static constexpr const char* Curved = "CurvedBullet";
    static constexpr const char* FrogFlask = "FrogFlaskBullet";  // a curved shot thrown faster, for the frog mage
    static constexpr const char* Cloud = "CloudBullet";
    static constexpr const char* BlockedBomb = "BlockedBombBullet";
    static constexpr const char* Bomb = "BombBullet";
    static constexpr const char* WarningCircle = "WarningCircle";

    static void Create(engine::World& world);
};

}  // namespace content
