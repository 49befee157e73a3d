#pragma once

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "game/control/InputControllerType.h"
#include "game/control/joystick/VirtualJoystick.h"
#include "rx/SubscriptionBag.h"

namespace control::controllers {

// Steers with one finger on a virtual joystick shown where it touched down: the
// player steps while the finger leans out of the neutral zone, and stands (and so
// shoots) inside it. A finger that goes down before the holding one in the touch
// list takes the joystick over.
class SingleFingerController : public engine::Cloneable<SingleFingerController, InputControllerType> {
public:
    engine::Ref<joystick::VirtualJoystick> virtualJoystick;
    // Half-width of the neutral zone as a fraction of half the joystick's width; the stored setting rules.
    float shootArea = 0.3f;

    void OnPressed(engine::Vec2 position, int fingerId);
    void OnUnpressed();

protected:
    void Start() override;
    void Update() override;
    // Switched off (the other input type chosen) it lets go: the finger's lift will not reach it.
    void OnDisable() override;
    void OnDestroyed() override { _subscriptions->Dispose(); }

private:
    void SetShootArea(float value);
    void Steer(float x);

    int _currFingerId = -1;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
};

}  // namespace control::controllers
