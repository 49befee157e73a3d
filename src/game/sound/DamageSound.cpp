/*
 * Replays one source on each damage event of the Health on the same object, and stays silent
 * without either.
 */
#include "game/sound/DamageSound.h"

#include "engine/SceneObject.h"
#include "game/common/Health.h"

namespace sound {

void DamageSound::Start() {
    _health = Object().GetComponent<common::Health>();
    if (!_health) return;
    _health->ObserveDamage().Subscribe([this](int) {
        if (damageSound) damageSound->Play();
    }).AddTo(*_disposable);
}

void DamageSound::OnDestroyed() { _disposable->Dispose(); }

}  // namespace sound
