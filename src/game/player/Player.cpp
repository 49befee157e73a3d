/*
 * Wires the player's parts together in Start and lets streams drive them. A loss of health feeds
 * the immortality stream, whose handler starts the blink and a timer that ends it; movement and
 * lock state together switch the shooter on and off. Steps and touches check the lock when they
 * arrive.
 */
#include "game/player/Player.h"

#include <tuple>

#include "engine/Collider.h"
#include "engine/SceneObject.h"
#include "game/player/ImmortalAnimator.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "rx/CombineLatest.h"
#include "rx/Timer.h"

namespace player {

void Player::GoLeft() {
    if (IsLocked() || !_playerMovement) return;
    if (*_isConfused)
        _playerMovement->GoRight();
    else
        _playerMovement->GoLeft();
}

void Player::GoRight() {
    if (IsLocked() || !_playerMovement) return;
    if (*_isConfused)
        _playerMovement->GoLeft();
    else
        _playerMovement->GoRight();
}

void Player::SetImmortal(bool isImmortal) {
    if (isImmortal)
        _immortalAnimator->Play();
    else
        _immortalAnimator->Stop();
    health->SetIsImmortal(isImmortal);
}

void Player::DamageIfCan(engine::Collider& collider) {
    if (IsLocked()) return;
    // An immortal player's health drops the hit by itself.
    if (damageLayers.Contains(collider.Object().layer)) health->Damage(1, false);
}

void Player::Start() {
    _immortalitySubject->AsObservable()
        .Subscribe([this](int seconds) {
            // Drops the timer of an earlier span, which would otherwise end the new one early: 2
            // seconds granted at 0 and 5 more at 1 last until 6, not 2.
            _immortalityTimerDisposable->Clear();
            SetImmortal(true);
            rx::Timer(static_cast<float>(seconds))
                .Subscribe([this] { SetImmortal(false); })
                .AddTo(*_immortalityTimerDisposable);
        })
        .AddTo(*_immortalityDisposable);

    health->ObserveDamage()
        .Subscribe([this](int) { SetImmortalFor(immortalAfterDamageTimeInSec); })
        .AddTo(*_healthDisposable);

    // These lookups must precede the CombineLatest below, which uses the movement to subscribe and
    // reaches the shooter during that call.
    _playerMovement = Object().GetComponent<PlayerMovement>();
    _playerShooter = Object().GetComponent<PlayerShooter>();
    _immortalAnimator = Object().GetComponent<ImmortalAnimator>();

    // Both sides replay, so this decides at once and again at every step edge and every lock write.
    rx::CombineLatest(_playerMovement->ObserveIsMoving(), _isLocked->AsObservable())
        .Subscribe([this](const std::tuple<bool, bool>& movingAndLocked) {
            const auto [isMoving, isLocked] = movingAndLocked;
            // When a step ends on an unlocked player both flags are false and shooting restarts
            // after the delay; either flag being true stops it.
            if (isMoving || isLocked)
                _playerShooter->StopShoot();
            else
                _playerShooter->StartDelayed(cantShootAfterMoveInSec);
        })
        .AddTo(*_shootingDisposable);
}

void Player::OnDestroyed() {
    // The callbacks capture `this`, so a pending timer or a later hit must not reach a destroyed
    // player.
    _immortalityTimerDisposable->Dispose();
    _immortalityDisposable->Dispose();
    _healthDisposable->Dispose();
    _shootingDisposable->Dispose();
}

}  // namespace player
