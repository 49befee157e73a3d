#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class LevelRecordKeeper;
}
namespace engine::ui {
class Text;
}

namespace ui::widgets {

// The win panel's two lines on the fight: this battle's time and hits, and the
// level's best, or "New best" when this battle is one.
class BattleRecordText : public engine::Cloneable<BattleRecordText> {
public:
    engine::Ref<battle::LevelRecordKeeper> keeper;
    engine::Ref<engine::ui::Text> thisBattle;
    engine::Ref<engine::ui::Text> best;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace ui::widgets
