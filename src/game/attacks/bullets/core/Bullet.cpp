/*
 * Runs a bullet through one chain of states at a time. OnCreate builds the default, on-collide and
 * on-force-destroy chains and starts the default one; Update passes frames to whichever chain is
 * current. The first contact and the first ForceDestroy each swap the current chain through
 * ReplaceStateHolder, if the kind has a chain for that ending. The Notify methods push into event
 * streams, and the callbacks subscribed to them share one bag, which OnDestroyed clears.
 */
#include "game/attacks/bullets/core/Bullet.h"

#include <iterator>
#include <utility>
#include <vector>

#include "game/attacks/bullets/core/state/EndingStatesHolder.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DestroyPhysicsProcessor.h"
#include "engine/Ref.h"

namespace attacks::bullets::core {

namespace {
// Runs the action once, at the first value pushed after the call.
void SubscribeFirst(rx::EventStream<rx::Unit>& stream, std::function<void()> action, rx::SubscriptionBag& bag) {
    stream.AsObservable().First().Subscribe([action = std::move(action)] { action(); }).AddTo(bag);
}
}  // namespace

void Bullet::ForceDestroy() {
    if (_isForceDestroyed) return;
    // Set before the swap, because the new chain's start runs callbacks that may call ForceDestroy
    // again.
    _isForceDestroyed = true;
    ReplaceStateHolder(_onForceDestroyStatesHolder->get());
}

void Bullet::OnDestroy(std::function<void()> onDestroy) {
    SubscribeFirst(*_onDestroy, std::move(onDestroy), *_compositeDisposable);
}

void Bullet::OnForceDestroy(std::function<void()> onForceDestroy) {
    SubscribeFirst(*_onForceDestroy, std::move(onForceDestroy), *_compositeDisposable);
}

void Bullet::OnCollideDestroy(std::function<void()> onCollideDestroy) {
    SubscribeFirst(*_onCollideDestroy, std::move(onCollideDestroy), *_compositeDisposable);
}

// --- chains ------------------------------------------------------------------

// The base chains end the bullet as its Destroyed state does, each in one block made now.
std::unique_ptr<state::IStatesHolder> Bullet::BuildOnCollideStatesHolder() {
    return std::make_unique<state::EndingStatesHolder>(engine::Ref<engine::SceneObject>(Object()),
                                                       [this] { NotifyCollideDestroyed(); });
}

std::unique_ptr<state::IStatesHolder> Bullet::BuildOnForceDestroyStatesHolder() {
    return std::make_unique<state::EndingStatesHolder>(engine::Ref<engine::SceneObject>(Object()),
                                                       [this] { NotifyForceDestroyed(); });
}

std::unique_ptr<state::IState> Bullet::Initializing(state::StatesHolder&) { return nullptr; }

std::unique_ptr<state::IState> Bullet::Alive(state::StatesHolder&) { return nullptr; }

std::unique_ptr<state::IState> Bullet::Destroying(state::StatesHolder&) { return nullptr; }

std::unique_ptr<state::IState> Bullet::Destroyed(state::StatesHolder& statesHolder, std::function<void()> onStart) {
    auto destroyed = std::make_unique<state::State>(
        statesHolder, nullptr,
        std::make_unique<state::processors::common::impl::DestroyPhysicsProcessor>(
            engine::Ref<engine::SceneObject>(Object())));
    if (onStart) destroyed->OnStart(std::move(onStart));
    return destroyed;
}

void Bullet::BuildStateHolders() {
    BuildDefaultStates();
    *_onCollideStatesHolder = BuildOnCollideStatesHolder();
    *_onForceDestroyStatesHolder = BuildOnForceDestroyStatesHolder();
}

void Bullet::BuildDefaultStates() {
    // The stage builders get the holder while it is still empty, so they may keep the reference
    // but must not run the chain; Init fills it below.
    state::StatesHolder& holder = *_defaultStatesHolder;
    // Asked in this order; a stage a kind does not have leaves no slot.
    std::unique_ptr<state::IState> stages[] = {
        Initializing(holder),
        Alive(holder),
        Destroying(holder),
        Destroyed(holder, [this] { NotifyDestroyed(); }),
    };
    // With the base stages the first three are null, so one state remains and starting the chain
    // goes straight to Destroyed.
    std::vector<std::unique_ptr<state::IState>> states;
    states.reserve(std::size(stages));
    for (auto& stage : stages)
        if (stage) states.push_back(std::move(stage));
    holder.Init(std::move(states));
}

void Bullet::ReplaceStateHolder(state::IStatesHolder* newStatesHolder) {
    // A kind without that chain carries on in its running one.
    if (!newStatesHolder) return;
    (*_currStateHolder)->Finish();
    *_currStateHolder = newStatesHolder;
    // Comes last, so that a swap made from inside this start finishes the new chain and not the
    // old one again.
    newStatesHolder->Start();
}

void Bullet::NotifyDestroyed() { _onDestroy->OnNext(); }

void Bullet::NotifyForceDestroyed() { _onForceDestroy->OnNext(); }

void Bullet::NotifyCollideDestroyed() { _onCollideDestroy->OnNext(); }

// --- lifecycle -----------------------------------------------------------------

void Bullet::OnCreate() {
    // All chains must exist before the default one starts, since its first state may already lead
    // to a swap.
    BuildStateHolders();
    *_currStateHolder = &*_defaultStatesHolder;
    (*_currStateHolder)->Start();
}

void Bullet::Update() { (*_currStateHolder)->Update(); }

void Bullet::OnTriggerEnter(engine::Collider&) {
    // Only the first contact of a bullet's life counts, whether or not the kind reacts to it.
    if (_isCollided) return;
    _isCollided = true;
    // The contact flag is separate from the forced one, so a later ForceDestroy can still replace
    // the on-collide chain.
    ReplaceStateHolder(_onCollideStatesHolder->get());
}

// Clears the subscriptions first, so nothing pushed while the current chain finishes reaches a
// subscriber.
void Bullet::OnDestroyed() {
    // Callbacks of others are dropped without being called.
    _compositeDisposable->Clear();
    (*_currStateHolder)->Finish();
}

}  // namespace attacks::bullets::core
