#pragma once

namespace engine {
class SceneObject;
}
namespace engine::ui {
class Button;
class ScrollRect;
}  // namespace engine::ui
namespace battle {
class EnemiesDataInitializer;
}
namespace ui::screens::menu {
class SelectLevelScreen;
}

namespace content::ui {

// The level board: one card per chapter of content::Chapters, one portrait per
// boss with the badge of its best grade, a veil with a lock over each closed
// chapter, and a back button; the chapters scroll where they do not fit. Built
// hidden; it reads its chapters, levels and bosses from its own hierarchy.
class LevelBoardPanel {
public:
    struct Parts {
        engine::SceneObject& root;
        ::ui::screens::menu::SelectLevelScreen& screen;
        battle::EnemiesDataInitializer& board;
        engine::ui::ScrollRect& scroll;
        engine::ui::Button& back;
    };

    // Fills `parent` (an element of a canvas); the boss templates must be registered.
    static Parts Build(engine::SceneObject& parent);
};

}  // namespace content::ui
