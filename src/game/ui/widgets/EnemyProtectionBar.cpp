#include "game/ui/widgets/EnemyProtectionBar.h"

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/GameController.h"
#include "game/enemy/specific/ProtectionBar.h"

namespace ui::widgets {

void EnemyProtectionBar::Start() {
    auto* controller = gameController.Get();
    if (!controller) return;
    engine::Ref<EnemyProtectionBar> self(*this);
    controller->WaitForEnemyInit().First().Subscribe([self](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
        if (!self) return;
        enemy::specific::ProtectionBar* protection =
            enemy ? enemy->Object().GetComponentInChildren<enemy::specific::ProtectionBar>(true) : nullptr;
        if (protection) protection->healthImage = self->healthImage;
        if (auto* shown = self->bar.Get()) shown->SetActive(protection != nullptr);
    });
}

}  // namespace ui::widgets
