/*
 * Makes shots in two forms: items for an attack program, and shots fired on the spot. The program
 * items wrap a template in FireLater, which looks it up again at each run and then clones it
 * through NewInstance. The items that take two end handlers run the same Once methods as the
 * immediate shots, so both put their handlers on the new clone through Register. Cells and
 * handlers are kept by value in the items, which therefore do not depend on the caller's data,
 * only on the template still being there.
 */
#include "game/attacks/bullets/AttackMaker.h"

#include <utility>

#include "game/attacks/bullets/WarningCircle.h"
#include "game/attacks/sequence/impl/Wait.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace attacks::bullets {

using sequence::AttackSequence;
using sequence::impl::Callback;
using sequence::impl::Wait;

namespace {

// A callback that fires from the template each time it runs. It keeps the
// template through a reference that reads none once the template is gone.
template <class Side, class Fire>
std::shared_ptr<Callback> FireLater(Side& bullet, Fire fire) {
    // The reference needs the component side of the object, which the cast finds from the bullet
    // interface; the way back to the interface is the cast at each run.
    engine::Ref<engine::Component> held(dynamic_cast<engine::Component*>(&bullet));
    return Callback::From([held, fire = std::move(fire)] {
        // Casting null gives null, so once the template is gone the item still runs but makes no
        // shot.
        if (auto* bulletTemplate = dynamic_cast<Side*>(held.Get())) fire(*bulletTemplate);
    });
}

// Empty actions are skipped, since calling an empty std::function throws. A clone without a Bullet
// component gets no handlers and is otherwise left as it is.
void Register(engine::SceneObject& clone, const AttackMaker::Action& onDestroy,
              const AttackMaker::Action& onCollideDestroy) {
    auto* bullet = clone.GetComponent<core::Bullet>();
    if (!bullet) return;
    if (onDestroy) bullet->OnDestroy(onDestroy);
    if (onCollideDestroy) bullet->OnCollideDestroy(onCollideDestroy);
}

}  // namespace

std::shared_ptr<Callback> AttackMaker::FromToAttackSequence(IFromToBullet& bullet, const data::PositionData& to,
                                                            Action onDestroyCallback) {
    // The cell is copied into the lambda, because the caller's reference may be dead by the time
    // the program gets here.
    return FireLater(bullet, [to, onDestroyCallback = std::move(onDestroyCallback)](IFromToBullet& bulletTemplate) {
        engine::SceneObject& clone = bulletTemplate.NewInstance(ArenaCenter, to, 1);
        // The action is passed on without the check for an empty one that Register makes, which is
        // why this overload requires it.
        if (auto* made = clone.GetComponent<core::Bullet>()) made->OnDestroy(onDestroyCallback);
    });
}

std::shared_ptr<AttackSequence> AttackMaker::FromToAttackSequence(IFromToBullet& bullet, Pattern pattern,
                                                                  float speedScale, float everyAttackOffsetInSec) {
    AttackSequence::Items items;
    // Three cells give the items wait, shot, wait, shot, wait, shot, so even the first shot comes
    // after a wait.
    if (everyAttackOffsetInSec > 0) {
        for (const data::PositionData& to : pattern) {
            items.push_back(std::make_shared<Wait>(everyAttackOffsetInSec, true));
            items.push_back(FireLater(bullet, [to, speedScale](IFromToBullet& bulletTemplate) {
                bulletTemplate.NewInstance(ArenaCenter, to, speedScale);
            }));
        }
    } else {
        // One item fires the whole pattern, because separate items would come a tick apart. An
        // empty pattern still gives this one item, which then fires nothing.
        items.push_back(FireLater(bullet, [pattern = std::move(pattern), speedScale](IFromToBullet& bulletTemplate) {
            for (const data::PositionData& to : pattern) bulletTemplate.NewInstance(ArenaCenter, to, speedScale);
        }));
    }
    return std::make_shared<AttackSequence>(std::move(items), false);
}

std::shared_ptr<Callback> AttackMaker::FromToAttackSequence(IFromToBullet& bullet, const data::PositionData& to,
                                                            float speedScale, Action onDestroy,
                                                            Action onCollideDestroy) {
    // The handlers are moved into the item once but copied out of it at each run, so an item that
    // is run again still has them.
    return FireLater(bullet, [to, speedScale, onDestroy = std::move(onDestroy),
                              onCollideDestroy = std::move(onCollideDestroy)](IFromToBullet& bulletTemplate) {
        FromToAttackOnce(bulletTemplate, ArenaCenter, to, speedScale, onDestroy, onCollideDestroy);
    });
}

std::shared_ptr<Callback> AttackMaker::FromToAttackSequence(IFromToBullet& bullet, const data::PositionData& from,
                                                            const data::PositionData& to, float speedScale,
                                                            Action onDestroy, Action onCollideDestroy) {
    // Both cells are fixed when the item is built, not when it fires.
    return FireLater(bullet, [from, to, speedScale, onDestroy = std::move(onDestroy),
                              onCollideDestroy = std::move(onCollideDestroy)](IFromToBullet& bulletTemplate) {
        FromToAttackOnce(bulletTemplate, from, to, speedScale, onDestroy, onCollideDestroy);
    });
}

void AttackMaker::FromToAttackOnce(IFromToBullet& bullet, const data::PositionData& to, float speedScale,
                                   Action onDestroy, Action onCollideDestroy) {
    // The extra cell selects the overload below, so this does not call itself.
    FromToAttackOnce(bullet, ArenaCenter, to, speedScale, std::move(onDestroy), std::move(onCollideDestroy));
}

void AttackMaker::FromToAttackOnce(IFromToBullet& bullet, const data::PositionData& from,
                                   const data::PositionData& to, float speedScale, Action onDestroy,
                                   Action onCollideDestroy) {
    Register(bullet.NewInstance(from, to, speedScale), onDestroy, onCollideDestroy);
}

std::shared_ptr<AttackSequence> AttackMaker::PositionAttackSequence(IPositionBullet& bullet, Pattern pattern,
                                                                    float everyAttackOffsetInSec) {
    AttackSequence::Items items;
    for (const data::PositionData& target : pattern) {
        // The items stay one per cell with or without a wait: three cells give six items with one
        // and three without, whereas FromToAttackSequence joins its shots into one item when there
        // is no wait.
        if (everyAttackOffsetInSec > 0) items.push_back(std::make_shared<Wait>(everyAttackOffsetInSec, true));
        items.push_back(
            FireLater(bullet, [target](IPositionBullet& bulletTemplate) { bulletTemplate.NewInstance(target); }));
    }
    return std::make_shared<AttackSequence>(std::move(items), false);
}

std::shared_ptr<Callback> AttackMaker::PositionAttackSequence(IPositionBullet& bullet,
                                                              const data::PositionData& targetPosition,
                                                              Action onDestroy, Action onCollideDestroy) {
    return FireLater(bullet, [targetPosition, onDestroy = std::move(onDestroy),
                              onCollideDestroy = std::move(onCollideDestroy)](IPositionBullet& bulletTemplate) {
        PositionAttackOnce(bulletTemplate, targetPosition, onDestroy, onCollideDestroy);
    });
}

void AttackMaker::PositionAttackOnce(IPositionBullet& bullet, const Pattern& pattern) {
    // Fires at all cells within this call and registers no handlers; a cell listed twice gets two
    // bullets.
    for (const data::PositionData& target : pattern) bullet.NewInstance(target);
}

void AttackMaker::PositionAttackOnce(IPositionBullet& bullet, const data::PositionData& positionData,
                                     Action onDestroy, Action onCollideDestroy) {
    Register(bullet.NewInstance(positionData), onDestroy, onCollideDestroy);
}

engine::Vec2 AttackMaker::CalculateOffset(engine::Vec2 from, engine::Vec2 to, float shootOffsetRadius) {
    engine::Vec2 direction = to - from;
    float length = direction.Length();
    // Points this close give no usable direction, and dividing by a length of zero would spoil the
    // result.
    if (length < 1e-5f) return {};
    // From (0, 0) to (3, 4) the length is 5, so a radius of 0.5 gives (0.3, 0.4).
    return direction / length * shootOffsetRadius;
}

// Inside AttackMaker this method's name hides the class of the same name, so the parameter type
// has to be written with its namespace.
void AttackMaker::WarningCircle(bullets::WarningCircle& warningCircle, engine::Vec2 position, float durationInSec,
                                engine::Color color) {
    warningCircle.NewInstance(position, durationInSec, color);
}

void AttackMaker::DestroyAllBulletsByTag(const std::vector<engine::Ref<core::Bullet>>& bullets) {
    for (const engine::Ref<core::Bullet>& bulletTemplate : bullets) {
        // Without its template neither the tag nor the world to search can be read, so the entry
        // is passed over.
        if (!bulletTemplate) continue;
        engine::World& world = bulletTemplate->GetWorld();
        // The tag alone decides, so bullets cloned from another template with the same tag end
        // too. Tagged objects without a Bullet component are left alone.
        for (engine::SceneObject* object : world.FindAllWithTag(bulletTemplate->Object().tag))
            if (auto* bullet = object->GetComponent<core::Bullet>()) bullet->ForceDestroy();
    }
}

}  // namespace attacks::bullets
