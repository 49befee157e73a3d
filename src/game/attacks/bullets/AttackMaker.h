#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/impl/Callback.h"
#include "game/data/PositionData.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace attacks::bullets {

class WarningCircle;

// Turns bullet templates and cells into attacks: program items that fire when
// the boss's program reaches them, or shots fired at once. The boss fires from
// the arena centre. An item keeps its template and clones from it each time it runs.
class AttackMaker {
public:
    using Pattern = std::vector<data::PositionData>;
    using Action = std::function<void()>;  // may be empty where it is optional

    // How far travelling bullets set their ends off towards their target.
    static constexpr float DefaultOffset = 0.5f;
    static inline const data::PositionData ArenaCenter{0, {0, 0}};

    // From the centre to `to` at speed scale 1; `onDestroyCallback` is required.
    static std::shared_ptr<sequence::impl::Callback> FromToAttackSequence(IFromToBullet& bullet,
                                                                          const data::PositionData& to,
                                                                          Action onDestroyCallback);
    // From the centre to every cell in order: after a wait of `everyAttackOffsetInSec`
    // each, or all in one tick when it is not above 0.
    static std::shared_ptr<sequence::AttackSequence> FromToAttackSequence(IFromToBullet& bullet, Pattern pattern,
                                                                          float speedScale,
                                                                          float everyAttackOffsetInSec);
    static std::shared_ptr<sequence::impl::Callback> FromToAttackSequence(IFromToBullet& bullet,
                                                                          const data::PositionData& to,
                                                                          float speedScale, Action onDestroy,
                                                                          Action onCollideDestroy);
    static std::shared_ptr<sequence::impl::Callback> FromToAttackSequence(IFromToBullet& bullet,
                                                                          const data::PositionData& from,
                                                                          const data::PositionData& to,
                                                                          float speedScale, Action onDestroy,
                                                                          Action onCollideDestroy);

    static void FromToAttackOnce(IFromToBullet& bullet, const data::PositionData& to, float speedScale,
                                 Action onDestroy, Action onCollideDestroy);
    static void FromToAttackOnce(IFromToBullet& bullet, const data::PositionData& from, const data::PositionData& to,
                                 float speedScale, Action onDestroy, Action onCollideDestroy);

    // One item per cell, each after a wait of `everyAttackOffsetInSec` when it is
    // above 0: without a wait the bullets still come one tick apart.
    static std::shared_ptr<sequence::AttackSequence> PositionAttackSequence(IPositionBullet& bullet, Pattern pattern,
                                                                            float everyAttackOffsetInSec);
    static std::shared_ptr<sequence::impl::Callback> PositionAttackSequence(IPositionBullet& bullet,
                                                                            const data::PositionData& targetPosition,
                                                                            Action onDestroy,
                                                                            Action onCollideDestroy);

    static void PositionAttackOnce(IPositionBullet& bullet, const Pattern& pattern);
    static void PositionAttackOnce(IPositionBullet& bullet, const data::PositionData& positionData, Action onDestroy,
                                   Action onCollideDestroy);

    // From `from` towards `to`, `shootOffsetRadius` long; zero for points closer than 1e-5.
    static engine::Vec2 CalculateOffset(engine::Vec2 from, engine::Vec2 to, float shootOffsetRadius);

    static void WarningCircle(bullets::WarningCircle& warningCircle, engine::Vec2 position, float durationInSec,
                              engine::Color color);

    // Ends by force every bullet on the arena that carries the tag of one of the
    // templates; one already ended by force is left alone.
    static void DestroyAllBulletsByTag(const std::vector<engine::Ref<core::Bullet>>& bullets);
};

}  // namespace attacks::bullets
