#pragma once

#include <optional>

namespace engine {

// Frame steps a tenth of a millisecond apart around a nominal step (the display's frame
// period), up to `WideReach` tenths either way. A replay keeps a step up to `Reach` tenths
// off the nominal one as one symbol, one farther off in three; the real-time loop rounds
// its steps onto the grid, carrying what the rounding took or gave into the next step, so
// that the world's time keeps pace with the clock.
class StepGrid {
public:
    static constexpr float Tenth = 1e-4f;
    static constexpr int Reach = 31;
    static constexpr int WideReach = 1984;

    explicit StepGrid(float nominal) : _nominal(nominal) {}

    float Nominal() const { return _nominal; }
    // The step `offset` tenths from the nominal one.
    float At(int offset) const { return _nominal + static_cast<float>(offset) * Tenth; }
    // How many tenths `step` lies from the nominal one, when it is exactly a step of the grid.
    std::optional<int> OffsetOf(float step) const;
    // The step for a frame that took `seconds`, with `carry` the seconds earlier frames were
    // given too few (or, below zero, too many); `carry` becomes what this one leaves owed. A
    // step farther off the nominal one than the grid reaches (a long frame) is not rounded.
    float Round(double seconds, double& carry) const;

private:
    float _nominal;
};

}  // namespace engine
