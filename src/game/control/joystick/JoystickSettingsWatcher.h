#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "rx/Observable.h"
#include "rx/ObservableValue.h"

namespace control::joystick {

// The joystick's two settings for the whole run: its width as a factor of its
// authored width, and the half-width of its neutral zone as a fraction of half
// the joystick's width. Read from the preferences when the first watcher is
// created; every set is stored and takes effect at once in a running battle.
class JoystickSettingsWatcher : public engine::Cloneable<JoystickSettingsWatcher> {
public:
    // The first watcher of the run; null before it is created.
    static JoystickSettingsWatcher* Instance();

    // The current value at once, then every set, an unchanged one too.
    rx::Observable<float> ObserveJoystickWidthScaleFactor() const { return _joystickWidthScaleFactor->AsObservable(); }
    rx::Observable<float> ObserveNeutralAreaValue() const { return _neutralAreaValue->AsObservable(); }
    float GetJoystickWidthScaleFactor() const { return _joystickWidthScaleFactor->Value(); }
    float GetNeutralAreaValue() const { return _neutralAreaValue->Value(); }

    void SetJoystickWidthScaleFactor(float value);
    void SetNeutralAreaValue(float value);

protected:
    // The first watcher becomes the instance and outlives scene loads; a later one removes itself.
    void OnCreate() override;

private:
    engine::Fresh<rx::ObservableValue<float>> _joystickWidthScaleFactor;
    engine::Fresh<rx::ObservableValue<float>> _neutralAreaValue;
};

}  // namespace control::joystick
