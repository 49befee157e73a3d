#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"

namespace battle {
class GameController;
}
namespace engine {
class SceneObject;
}
namespace engine::ui {
class Image;
}

namespace ui::widgets {

// The boss's protection bar, for a boss that has one (the lich): when the boss
// arrives its ProtectionBar gets `healthImage` to fill and `bar` is shown; for
// any other boss `bar` stays hidden.
class EnemyProtectionBar : public engine::Cloneable<EnemyProtectionBar> {
public:
    engine::Ref<battle::GameController> gameController;
    // What is shown only for a protected boss: the frame with its fill.
    engine::Ref<engine::SceneObject> bar;
    engine::Ref<engine::ui::Image> healthImage;

protected:
    void Start() override;
};

}  // namespace ui::widgets
