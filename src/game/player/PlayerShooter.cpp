#include "game/player/PlayerShooter.h"

#include <stdexcept>

#include "engine/Clock.h"
#include "engine/Scheduler.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/data/PositionData.h"
#include "rx/Timer.h"

namespace player {

void PlayerShooter::StartDelayed(float delayInSec) {
    _delayDisposable->Clear();
    rx::Timer(delayInSec).Subscribe([this] { StartShoot(); }).AddTo(*_delayDisposable);
}

void PlayerShooter::StartShoot() {
    if (IsShooting()) return;
    *_attackRoutine = StartRoutine(Attack(attackDelayInSec));
}

void PlayerShooter::StopShoot() {
    _delayDisposable->Clear();
    StopRoutine(*_attackRoutine);
}

void PlayerShooter::Shoot(bool isFakeBullet) {
    auto* fromToBullet = dynamic_cast<attacks::bullets::IFromToBullet*>((isFakeBullet ? fakeBullet : bullet).Get());
    if (!fromToBullet) throw std::logic_error("Player bullet template must be a bullet that flies from point to point");

    // Free-standing points, not cells of the rings: from where the player stands to the centre.
    const data::PositionData start(0, GetTransform().Position().xy());
    const data::PositionData target(0, {0, 0});
    attacks::bullets::AttackMaker::FromToAttackOnce(*fromToBullet, start, target, bulletFlyDurationInSec, nullptr,
                                                    nullptr);
    _onShootSubject->OnNext();
}

engine::Routine PlayerShooter::Attack(float delay) {
    for (;;) {
        if (!IsLocked()) Shoot(false);
        // Counted from the frame of the shot, that frame included.
        float elapsed = 0;
        while (elapsed < delay) {
            elapsed += engine::Time::DeltaTime();
            co_await engine::NextFrame{};
        }
    }
}

// The routine stops with the object's deactivation without telling, so the handle alone is not enough.
bool PlayerShooter::IsShooting() const {
    return *_attackRoutine && GetWorld().GetScheduler().IsRunning(_attackRoutine->Id());
}

}  // namespace player
