/*
 * Turns the player's shots and accepted steps into one-shot clips on a single source. Shooter and
 * movement are looked up separately on the same object, so one that is absent leaves the other's
 * sound working.
 */
#include "game/sound/PlayerSounds.h"

#include "engine/SceneObject.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"

namespace sound {

void PlayerSounds::Start() {
    if (auto* shooter = Object().GetComponent<player::PlayerShooter>())
        shooter->ObserveShoot().Subscribe([this](const rx::Unit&) { Play(shotSound); }).AddTo(*_disposable);
    if (auto* movement = Object().GetComponent<player::PlayerMovement>())
        movement->ObserveMovement().Subscribe([this](player::PlayerMovement::MovementDirection) { Play(stepSound); })
            .AddTo(*_disposable);
}

void PlayerSounds::OnDestroyed() { _disposable->Dispose(); }

void PlayerSounds::Play(const engine::audio::Clip& clip) {
    if (audioSource) audioSource->PlayOneShot(clip);
}

}  // namespace sound
