/*
 * Reads and writes the player's options through the engine's preference store and keeps no copy,
 * so a change shows at the next read. Text scale and game speed are read through ReadChoice and
 * the two switches through ReadSwitch, which replace a stored value that is not offered with the
 * default and report it through WarnOnce; the master volume is clamped instead. The setters for
 * scale and speed store what they are given, so matching happens on reading.
 */
#include "game/preferences/OptionsPrefs.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <span>
#include <string>

#include "engine/Log.h"
#include "engine/Preferences.h"

namespace preferences {

namespace {

// A value is told about once per run, however often it is read.
void WarnOnce(const std::string& key, const std::string& stored, const std::string& instead) {
    static std::set<std::string> told;
    // The key is joined with the value, so a different bad value under the same key still gets its
    // own warning.
    if (!told.insert(key + "=" + stored).second) return;
    engine::Log::Warning("preferences: \"" + key + "\" holds " + stored + ", which is not an offered value; " +
                         instead + " serves instead");
}

std::string Shown(float value) {
    std::string text = std::to_string(value);
    // 1.25 arrives as 1.250000 and becomes 1.25; 1 arrives as 1.000000, is cut to "1." and loses
    // its point below.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
}

// The offered value the stored one stands for; the first one when it stands for none.
float ReadChoice(const char* key, std::span<const float> choices) {
    float stored = engine::Preferences::Instance().GetFloat(key, choices.front());
    // The offered values lie at least 0.1 apart, so this tolerance matches one at most. The exact
    // constant is returned rather than the stored number, which lets IsFullSpeed compare with ==.
    for (float choice : choices)
        if (std::abs(stored - choice) < 1e-4f) return choice;
    WarnOnce(key, Shown(stored), Shown(choices.front()));
    return choices.front();
}

bool ReadSwitch(const char* key) {
    int stored = engine::Preferences::Instance().GetInt(key, 0);
    if (stored == 0 || stored == 1) return stored == 1;
    WarnOnce(key, std::to_string(stored), "0");
    return false;
}

}  // namespace

float OptionsPrefs::GetMasterVolume() {
    float stored = engine::Preferences::Instance().GetFloat(MasterVolumeKey, MaxVolume);
    return std::clamp(stored, MinVolume, MaxVolume);
}

void OptionsPrefs::SetMasterVolume(float volume) {
    engine::Preferences::Instance().SetFloat(MasterVolumeKey, std::clamp(volume, MinVolume, MaxVolume));
}

bool OptionsPrefs::IsReducedFlashing() { return ReadSwitch(ReducedFlashingKey); }
void OptionsPrefs::SetReducedFlashing(bool isOn) { engine::Preferences::Instance().SetInt(ReducedFlashingKey, isOn); }

bool OptionsPrefs::IsHighContrastBullets() { return ReadSwitch(HighContrastBulletsKey); }
void OptionsPrefs::SetHighContrastBullets(bool isOn) {
    engine::Preferences::Instance().SetInt(HighContrastBulletsKey, isOn);
}

float OptionsPrefs::GetTextScale() { return ReadChoice(TextScaleKey, TextScales); }
void OptionsPrefs::SetTextScale(float scale) { engine::Preferences::Instance().SetFloat(TextScaleKey, scale); }

float OptionsPrefs::GetGameSpeed() { return ReadChoice(GameSpeedKey, GameSpeeds); }
void OptionsPrefs::SetGameSpeed(float speed) { engine::Preferences::Instance().SetFloat(GameSpeedKey, speed); }

nlohmann::ordered_json OptionsPrefs::Describe() {
    // A float 0.9 widens to about 0.89999998 as a double; rounding to three decimals gives 0.9
    // again.
    auto rounded = [](float value) { return std::round(static_cast<double>(value) * 1000) / 1000; };
    return {{MasterVolumeKey, rounded(GetMasterVolume())},
            {ReducedFlashingKey, IsReducedFlashing() ? 1 : 0},
            {HighContrastBulletsKey, IsHighContrastBullets() ? 1 : 0},
            {TextScaleKey, rounded(GetTextScale())},
            {GameSpeedKey, rounded(GetGameSpeed())}};
}

}  // namespace preferences
