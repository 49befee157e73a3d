#pragma once

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"

namespace attacks::bullets::fallingBullet::floatingBullet {

// Shows the moving picture once a share of a rise or fall is done, turned upside
// down when the motion goes against the way the picture points.
class MoveYSpriteChanger {
public:
    MoveYSpriteChanger(float fromY, float toY, float changeSpriteOffsetPercent, engine::Sprite move,
                       engine::Vec2 moveSpriteDirection, engine::Ref<engine::SpriteRenderer> spriteRenderer);

    // Acts once, on the first height between the change height and the end.
    void OnMoveY(engine::SceneObject& transform);

private:
    float _toY;
    float _changeY;
    bool _needsTurn;
    engine::Sprite _move;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    bool _isChanged = false;
};

}  // namespace attacks::bullets::fallingBullet::floatingBullet
