#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/audio/AudioClip.h"
#include "rx/SubscriptionBag.h"

namespace engine::ui {
class Toggle;
}

namespace ui::widgets {

// An on/off box: the selected picture while on, the unselected one while off.
// It draws its first state silently and clicks on later changes.
class VolumeCheckbox : public engine::Cloneable<VolumeCheckbox> {
public:
    engine::Ref<engine::SceneObject> selected;
    engine::Ref<engine::SceneObject> unselected;
    engine::audio::Clip onClick;

    void OnSwitchChanged(bool newValue, bool isSilent);

protected:
    void Start() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::ui::Toggle> _toggle;
    engine::Fresh<rx::SubscriptionBag> _toggleDisposable;
};

}  // namespace ui::widgets
