/*
 * Looks the player up once at the start, then compares its height with the arena line on every
 * update and touches the material only when the answer changes.
 */
#include "game/enemy/common/EnemyTransparencyController.h"

#include "engine/World.h"

namespace enemy::common {

void EnemyTransparencyController::Start() { _playerObject = GetWorld().FindWithTag("Player"); }

void EnemyTransparencyController::Update() {
    const bool isTransparent = isPlayerOnTopPartOfArena();
    // The flag starts false, so a player who begins on the near half causes no write.
    if (isTransparent != _isTransparent) SetTransparent(isTransparent);
}

void EnemyTransparencyController::SetTransparent(bool isTransparent) {
    _isTransparent = isTransparent;
    spriteRenderer->materialColor = isTransparent ? _transparent : engine::Color::White();
}

bool EnemyTransparencyController::isPlayerOnTopPartOfArena() const {
    // The comparison is strict: y = 1 gives false, y = 1.1 gives true.
    return _playerObject && _playerObject->GetTransform().Position().y > TopPartOfArenaMinY;
}

}  // namespace enemy::common
