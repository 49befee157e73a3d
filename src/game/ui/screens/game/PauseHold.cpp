/*
 * Mutes the master volume and stops the world's clock until released. The flag makes repeated
 * calls do nothing, so a panel may hold or release from several of its hooks.
 */
#include "game/ui/screens/game/PauseHold.h"

#include "engine/World.h"
#include "game/sound/AudioManager.h"

namespace ui::screens::game {

namespace {

void SetMasterVolume(float volume) {
    if (auto* audio = sound::AudioManager::Instance()) audio->SetMasterVolume(volume);
}

}  // namespace

void PauseHold::Hold(engine::World& world) {
    if (_isHeld) return;
    _isHeld = true;
    SetMasterVolume(sound::AudioManager::MuteVolume);
    world.GetClock().SetTimeScale(0);
}

void PauseHold::Release(engine::World& world, float timeScale) {
    if (!_isHeld) return;
    _isHeld = false;
    SetMasterVolume(sound::AudioManager::NormalVolume);
    // The caller picks the speed; the one before the hold is not remembered.
    world.GetClock().SetTimeScale(timeScale);
}

}  // namespace ui::screens::game
