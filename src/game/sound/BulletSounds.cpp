#include "game/sound/BulletSounds.h"

#include <type_traits>
#include <typeinfo>

#include "engine/Clock.h"
#include "engine/World.h"
#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/bullets/fromToBullet/BlockedBombFromToBullet.h"
#include "game/attacks/bullets/fromToBullet/BombFromToBullet.h"
#include "game/sound/AudioManager.h"

namespace sound {

namespace {
// Whether the component is of exactly this kind: the kinds heard here have no subkinds, and every
// component made and ended passes by, which a full dynamic cast would make costly.
template <class T>
    requires std::is_final_v<T>
bool Is(const engine::Component& component) {
    return typeid(component) == typeid(T);
}
}  // namespace

void BulletSounds::OnCreate() {
    GetWorld().ObserveComponentCreated().Subscribe([this](engine::Component* c) { OnComponentCreated(*c); })
        .AddTo(*_disposable);
    GetWorld().ObserveComponentDestroyed().Subscribe([this](engine::Component* c) { OnComponentDestroyed(*c); })
        .AddTo(*_disposable);
}

void BulletSounds::OnDestroyed() { _disposable->Dispose(); }

void BulletSounds::OnComponentCreated(engine::Component& component) {
    if (Is<attacks::bullets::WarningCircle>(component)) {
        Play(warningSound);
        return;
    }
    if (!Is<attacks::bullets::fromToBullet::BombFromToBullet>(component) &&
        !Is<attacks::bullets::fromToBullet::BlockedBombFromToBullet>(component))
        return;
    auto& bomb = static_cast<attacks::bullets::core::Bullet&>(component);
    engine::Ref<BulletSounds> self(*this);
    auto burst = [self] {
        if (self) self->Play(self->burstSound);
    };
    bomb.OnDestroy(burst);
    bomb.OnCollideDestroy(burst);
}

void BulletSounds::OnComponentDestroyed(engine::Component& component) {
    // A circle that goes with its scene warned of nothing that lands.
    if (Is<attacks::bullets::WarningCircle>(component) && !GetWorld().Scenes().IsUnloading())
        Play(landSound);
}

void BulletSounds::Play(const engine::audio::Clip& clip) {
    AudioManager* manager = AudioManager::Instance();
    if (!clip || !manager) return;
    auto frame = GetWorld().GetClock().FrameCount();
    auto [last, isNew] = _lastFrameOf->try_emplace(clip->name, frame);
    if (!isNew && last->second == frame) return;
    last->second = frame;
    manager->PlaySound(clip, false);
}

}  // namespace sound
