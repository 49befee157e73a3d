#pragma once

#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"
#include "engine/ui/Button.h"
#include "game/enemy/common/enemiesList/WinType.h"

namespace engine::ui {
class Image;
class Text;
}
namespace ui::screens::menu {
class SelectLevelScreen;
}

namespace enemy::common::enemiesList {

// One level of the level board: the boss's icon, the badge of its best grade, and
// the press that starts it. A button, so the focus of keys and pads reaches it; its
// click is wired to OnClick by the board's author.
class EnemyItem : public engine::Cloneable<EnemyItem, engine::ui::Button> {
public:
    // The icon's tint while a finger holds the item.
    engine::Color pressColor{0.72f, 0.7f, 0.85f, 1};
    // The chapter's and the level's index, set when the board is rebuilt from its hierarchy.
    int groupId = 0;
    int enemyId = 0;
    engine::Ref<ui::screens::menu::SelectLevelScreen> selectLevelScreen;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> winTypeImage;
    // The badges of Bronze, Silver and Gold, in this order.
    std::vector<engine::Sprite> winTypes;
    // Beside the badge while the grade was won below full game speed (AssistedGrades).
    engine::Ref<engine::SceneObject> assistedMark;
    // The level's records in one line: its fastest win and its attempts.
    engine::Ref<engine::ui::Text> recordText;
    // The boss of this level.
    engine::Ref<engine::SceneObject> enemyTemplate;

    // Shows the badge of a won level (none for None), with the assisted mark when its
    // grade is marked, and keeps the grade for the selection.
    void ShowWin(WinType winType);
    // The line of records, read from the store: empty for a level never fought.
    void ShowRecord();
    WinType ShownWin() const { return _winType; }
    void SetId(int group, int enemy);
    // Hands the level to the board's screen, which reports it and starts it.
    void OnClick();

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent& event) override;

private:
    WinType _winType = WinType::None;
};

}  // namespace enemy::common::enemiesList
