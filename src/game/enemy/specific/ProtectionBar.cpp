#include "game/enemy/specific/ProtectionBar.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/ui/Image.h"

namespace enemy::specific {

void ProtectionBar::Update() {
    float& value = *_currValue;
    value = std::clamp(value, 0.f, 1.f);
    if (auto* image = healthImage.Get()) image->fillAmount = 1 - value;
    // A subscriber may reset the push here; the drain then starts from the reset value.
    forceSubject->OnNext(1 - value);
    value -= antiForceStepPerSec * engine::Time::DeltaTime();
}

}  // namespace enemy::specific
