#pragma once

#include "engine/audio/AudioClip.h"

namespace content {

// The game's clips by name (assets/audio/audio.json). A clip missing from the
// manifest is null and plays nothing.
class SoundClips {
public:
    static constexpr const char* MenuMusic = "music_menu";
    static constexpr const char* BattleStart = "battle_start";
    static constexpr const char* Win = "win";
    static constexpr const char* Defeat = "defeat";
    static constexpr const char* PlayerShot = "player_shot";
    static constexpr const char* PlayerHit = "player_hit";
    static constexpr const char* BossHit = "boss_hit";
    static constexpr const char* Step = "step";
    static constexpr const char* BulletLand = "bullet_land";
    static constexpr const char* BulletBurst = "bullet_burst";
    static constexpr const char* Warning = "warning";
    static constexpr const char* Click = "click";

    static engine::audio::Clip Get(const char* name);
    // The battle track of a chapter (0 first); the last chapters share the last track.
    static engine::audio::Clip ChapterMusic(int chapter);
};

}  // namespace content
