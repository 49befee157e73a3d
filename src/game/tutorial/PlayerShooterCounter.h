#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "game/data/PositionData.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "rx/Observable.h"
#include "rx/ObservableValue.h"
#include "rx/SubscriptionBag.h"

namespace tutorial {

// Counts the player's shots from a marked cell. Each time its panel is shown it
// marks the cell seven steps clockwise from the player (a walk either way round)
// and counts only the shots fired while the player stands there. The count is
// kept while the panel is hidden; the marker goes with it.
class PlayerShooterCounter : public engine::Cloneable<PlayerShooterCounter> {
public:
    static constexpr int TargetOffset = 7;

    engine::Ref<player::PlayerShooter> playerShooter;
    engine::Ref<player::PlayerMovement> playerMovement;
    // The marker's template; its clone stands on the target cell.
    engine::Ref<engine::SceneObject> targetTemplate;
    engine::Ref<engine::SceneObject> instance;
    data::PositionData targetPosition;
    bool isOnPosition = false;

    int Counter() const { return _counter->Value(); }
    // The count at once, then every shot that counts.
    rx::Observable<int> ObserveCount() const { return _counter->AsObservable(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override { _compositeDisposable->Dispose(); }

private:
    engine::Fresh<rx::ObservableValue<int>> _counter;
    engine::Fresh<rx::SubscriptionBag> _compositeDisposable;
};

}  // namespace tutorial
