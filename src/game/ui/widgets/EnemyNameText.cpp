/*
 * Runs once, at start: the current enemy template's name becomes a table key, and the text on the
 * same object is set to that entry; without a controller, a template or a text, nothing is
 * changed.
 */
#include "game/ui/widgets/EnemyNameText.h"

#include <cctype>

#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/battle/GameController.h"

namespace ui::widgets {

std::string EnemyNameText::EntryOf(const std::string& templateName) {
    std::string entry;
    for (char c : templateName) {
        // A leading capital gets no underscore, and neighbouring capitals are split one by one:
        // "ABc" gives a_bc. The cast is needed because these functions are undefined for negative
        // chars.
        if (std::isupper(static_cast<unsigned char>(c)) && !entry.empty()) entry += '_';
        entry += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return entry;
}

void EnemyNameText::Start() {
    auto* controller = gameController.Get();
    if (!controller) return;
    if (engine::SceneObject* enemyTemplate = controller->GetCurrentEnemyTemplate().Get())
        if (auto* text = Object().GetComponent<engine::ui::Text>()) text->Localised(Table, EntryOf(enemyTemplate->name));
}

}  // namespace ui::widgets
