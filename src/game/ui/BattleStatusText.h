#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/TextRenderer.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class GameController;
}

namespace ui {

// The battle's plain status lines until the battle screens exist: both fighters'
// hit points and the outcome, with keys to leave (Escape), retry (R) and go on
// to the next battle after a win (Enter).
class BattleStatusText : public engine::Cloneable<BattleStatusText> {
public:
    engine::Ref<battle::GameController> gameController;
    engine::Ref<engine::TextRenderer> playerText;
    engine::Ref<engine::TextRenderer> enemyText;
    engine::Ref<engine::TextRenderer> outcomeText;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void ShowOutcome(bool won);

    engine::Fresh<rx::SubscriptionBag> _subscriptions;
    bool _isOver = false;
    bool _isWon = false;
};

}  // namespace ui
