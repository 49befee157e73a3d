#pragma once

#include <functional>
#include <memory>

#include "game/attacks/bullets/core/IBullet.h"
#include "game/attacks/bullets/core/IDefaultStatesMaker.h"
#include "game/attacks/bullets/core/state/IState.h"
#include "game/attacks/bullets/core/state/IStatesHolder.h"
#include "game/attacks/bullets/core/state/StatesHolder.h"
#include "game/common/CellHolder.h"
#include "engine/Component.h"
#include "engine/Fresh.h"
#include "rx/EventStream.h"
#include "rx/SubscriptionBag.h"
#include "rx/Unit.h"

namespace attacks::bullets::core {

// Every projectile. A bullet lives through a chain of states; it swaps to its
// on-collide chain at its first contact and to its on-force-destroy chain the
// first time it is ended by force. Kinds only decide which states the chains hold.
// The chains are built when the clone is created, so each clone owns its own; the
// base on-collide and on-force-destroy chains wait until they are first needed.
class Bullet : public engine::Cloneable<Bullet, common::CellHolder>, public IBullet, public IDefaultStatesMaker {
public:
    void ForceDestroy() override;
    void OnDestroy(std::function<void()> onDestroy) override;
    void OnForceDestroy(std::function<void()> onForceDestroy) override;
    void OnCollideDestroy(std::function<void()> onCollideDestroy) override;

protected:
    // None: the bullet ignores contacts.
    virtual std::unique_ptr<state::IStatesHolder> BuildOnCollideStatesHolder();
    // None: forced destruction is ignored.
    virtual std::unique_ptr<state::IStatesHolder> BuildOnForceDestroyStatesHolder();

    std::unique_ptr<state::IState> Initializing(state::StatesHolder& statesHolder) override;
    std::unique_ptr<state::IState> Alive(state::StatesHolder& statesHolder) override;
    std::unique_ptr<state::IState> Destroying(state::StatesHolder& statesHolder) override;
    // Destroys the bullet's scene object at the end of the frame.
    std::unique_ptr<state::IState> Destroyed(state::StatesHolder& statesHolder,
                                             std::function<void()> onStart) override;

    // Finishes the running chain and starts the given one; none is ignored.
    void ReplaceStateHolder(state::IStatesHolder* newStatesHolder);

    // Start actions of the states that announce how the bullet ended.
    void NotifyDestroyed();
    void NotifyForceDestroyed();
    void NotifyCollideDestroyed();

    void OnCreate() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnDestroyed() override;

private:
    void BuildStateHolders();
    // The bullet's own chain, in which every kind's stages run.
    void BuildDefaultStates();

    // Held in place: the chain a frame calls into lies in the bullet itself.
    engine::Fresh<state::StatesHolder> _defaultStatesHolder;
    engine::Fresh<std::unique_ptr<state::IStatesHolder>> _onCollideStatesHolder;
    engine::Fresh<std::unique_ptr<state::IStatesHolder>> _onForceDestroyStatesHolder;
    engine::Fresh<state::IStatesHolder*> _currStateHolder;  // one of the three above

    engine::Fresh<rx::EventStream<rx::Unit>> _onDestroy;
    engine::Fresh<rx::EventStream<rx::Unit>> _onForceDestroy;
    engine::Fresh<rx::EventStream<rx::Unit>> _onCollideDestroy;
    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;

    bool _isCollided = false;
    bool _isForceDestroyed = false;
};

}  // namespace attacks::bullets::core
