#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace battle {
class GameController;
}

namespace ui::widgets {

// Names the level's boss on the text of its element, in the player's language:
// the "Bosses" entry of its template's name ("WolfMage" reads wolf_mage).
class EnemyNameText : public engine::Cloneable<EnemyNameText> {
public:
    static constexpr const char* Table = "Bosses";

    engine::Ref<battle::GameController> gameController;

    // "WolfMage" -> "wolf_mage".
    static std::string EntryOf(const std::string& templateName);

protected:
    void Start() override;
};

}  // namespace ui::widgets
