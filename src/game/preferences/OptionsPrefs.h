#pragma once

#include <array>

#include <nlohmann/json.hpp>

namespace preferences {

// The options that make the game easier to see, hear and play: the player's own
// master level, calmer flashes, bullets that stand out, larger text and a slower
// battle. Every read falls back to the default, with one warning, when the stored
// value is of another kind or none of the offered values.
class OptionsPrefs {
public:
    static constexpr const char* MasterVolumeKey = "Master Volume";
    static constexpr const char* ReducedFlashingKey = "reducedFlashing";
    static constexpr const char* HighContrastBulletsKey = "highContrastBullets";
    static constexpr const char* TextScaleKey = "textScale";
    static constexpr const char* GameSpeedKey = "gameSpeed";

    // Decibels; the bottom is off.
    static constexpr float MinVolume = -80;
    static constexpr float MaxVolume = 0;
    static constexpr std::array<float, 3> TextScales{1, 1.25f, 1.5f};
    static constexpr std::array<float, 4> GameSpeeds{1, 0.9f, 0.8f, 0.7f};

    // The player's master level: a stored value outside -80..0 is held to it.
    static float GetMasterVolume();
    static void SetMasterVolume(float volume);

    static bool IsReducedFlashing();
    static void SetReducedFlashing(bool isOn);

    static bool IsHighContrastBullets();
    static void SetHighContrastBullets(bool isOn);

    // One of TextScales.
    static float GetTextScale();
    static void SetTextScale(float scale);

    // One of GameSpeeds: how fast the battle runs against full speed.
    static float GetGameSpeed();
    static void SetGameSpeed(float speed);
    static bool IsFullSpeed() { return GetGameSpeed() == GameSpeeds[0]; }

    // Every option under its key, as read now (what a run starts with).
    static nlohmann::ordered_json Describe();

    OptionsPrefs() = delete;
};

}  // namespace preferences
