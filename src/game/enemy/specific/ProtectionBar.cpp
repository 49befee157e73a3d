#include "game/enemy/specific/ProtectionBar.h"

#include <algorithm>

#include "engine/Clock.h"

namespace enemy::specific {

void ProtectionBar::Update() {
    float& value = *_currValue;
    value = std::clamp(value, 0.f, 1.f);
    ShowFill(1 - value);
    // A subscriber may reset the push here; the drain then starts from the reset value.
    forceSubject->OnNext(1 - value);
    value -= antiForceStepPerSec * engine::Time::DeltaTime();
}

void ProtectionBar::ShowFill(float fill) {
    engine::SceneObject* image = healthImage.Get();
    if (!image) return;
    engine::Transform& transform = image->GetTransform();
    engine::Vec3 scale = transform.LocalScale();
    engine::Vec3 position = transform.LocalPosition();
    transform.SetLocalScale({fill, scale.y, scale.z});
    transform.SetLocalPosition({-healthImageWidth * (1 - fill) / 2, position.y, position.z});
}

}  // namespace enemy::specific
