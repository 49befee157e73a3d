/*
 * Waits once for the battle's enemy, searches its children for the two protection components and
 * ties them to this panel's pictures. From then on each update eases the sphere pictures towards
 * lit or spent, reading the holder's index afresh; without a holder the update does nothing.
 */
#include "game/ui/widgets/EnemyProtectionBar.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/battle/GameController.h"
#include "game/enemy/specific/ProtectionBar.h"
#include "game/enemy/specific/SpheresHolder.h"

namespace ui::widgets {

void EnemyProtectionBar::Start() {
    auto* controller = gameController.Get();
    if (!controller) return;
    // The boss is made with the battle, so its value is there at once.
    engine::Ref<EnemyProtectionBar> self(*this);
    // This subscription is kept in no bag, so the callback holds a Ref instead of `this` and
    // checks it before touching the widget.
    controller->WaitForEnemyInit().First().Subscribe([self](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
        if (!self) return;
        engine::SceneObject* boss = enemy ? &enemy->Object() : nullptr;
        auto* protection = boss ? boss->GetComponentInChildren<enemy::specific::ProtectionBar>(true) : nullptr;
        if (protection) protection->healthImage = self->healthImage;
        if (auto* spheres = boss ? boss->GetComponentInChildren<enemy::specific::SpheresHolder>(true) : nullptr)
            self->_spheres = *spheres;
        if (auto* shown = self->bar.Get()) shown->SetActive(protection != nullptr);
    });
}

void EnemyProtectionBar::Update() {
    auto* spheres = _spheres.Get();
    if (!spheres) return;
    // The step is a share of the gap still left, about 0.15 at 60 frames a second. The cap stops a
    // long frame from overshooting: 0.2 s would give 1.8 and becomes 1, landing on the target.
    const float step = std::min(1.f, FadePerSec * engine::Time::DeltaTime());
    for (int i = 0; i < static_cast<int>(sphereImages.size()); ++i) {
        auto* image = sphereImages[i].Get();
        if (!image) continue;
        // With sphereIndex at 1, places 0 and 1 glow and place 2 dims; at -1 all of them dim.
        const float target = i <= spheres->sphereIndex ? 1 : SpentAlpha;
        image->color.a += (target - image->color.a) * step;
    }
}

}  // namespace ui::widgets
