#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"

namespace engine::ui {
class Image;
}

namespace ui::screens::menu {

class StoryScreen;

// A row of dots under a story, one per page: the page read now is lit and larger.
class StoryPageDots : public engine::Cloneable<StoryPageDots> {
public:
    engine::Ref<StoryScreen> story;
    std::vector<engine::Ref<engine::ui::Image>> dots;
    engine::Color lit{1, 0.86f, 0.5f, 1};
    engine::Color unlit{0.62f, 0.6f, 0.85f, 0.75f};

protected:
    void LateUpdate() override;
};

}  // namespace ui::screens::menu
