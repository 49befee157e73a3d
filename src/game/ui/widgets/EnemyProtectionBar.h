#pragma once

#include <vector>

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
namespace enemy::specific {
class SpheresHolder;
}

namespace ui::widgets {

// The protection of a boss that has one (the lich): when the boss arrives its
// ProtectionBar gets `healthImage` to fill, `bar` is shown, and each of
// `sphereImages` glows while the sphere of its place is still there (the highest
// place goes first) and dims to a socket once it is spent. For any other boss
// `bar` stays hidden.
class EnemyProtectionBar : public engine::Cloneable<EnemyProtectionBar> {
public:
    // A spent sphere's socket keeps this much of its picture.
    static constexpr float SpentAlpha = 0.3f;
    // How quickly a sphere's picture follows: most of the way in a quarter of a second.
    static constexpr float FadePerSec = 9;

    engine::Ref<battle::GameController> gameController;
    // What is shown only for a protected boss: the frame with its fill and the spheres.
    engine::Ref<engine::SceneObject> bar;
    engine::Ref<engine::ui::Image> healthImage;
    std::vector<engine::Ref<engine::ui::Image>> sphereImages;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<enemy::specific::SpheresHolder> _spheres;
};

}  // namespace ui::widgets
