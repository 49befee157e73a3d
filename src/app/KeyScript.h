#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Input.h"
#include "engine/Key.h"

namespace engine {
class HeadlessInput;
}

namespace app {

// Keys held over game time, written `A@1.0-1.5,D@3`: A held from 1.0 s until
// 1.5 s, D pressed for one frame at 3 s.
class KeyScript {
public:
    struct Entry {
        engine::Key key;
        double from;
        std::optional<double> until;  // none: one frame
    };

    // Throws CommandLineError naming the faulty part.
    static KeyScript Parse(std::string_view text);

    // Before the frame that ends at game time `t`: presses keys whose time has come
    // and releases those whose time is over.
    void Apply(double t, engine::HeadlessInput& input);

    const std::vector<Entry>& Entries() const { return _entries; }
    // The keys are pressed on this device (the keyboard unless told); a pad's buttons (PadA...)
    // are always the pad's.
    void FromDevice(engine::InputDevice device) { _device = device; }

private:
    struct Running {
        Entry entry;
        bool pressed = false;
        bool released = false;
    };
    std::vector<Entry> _entries;
    std::vector<Running> _state;
    engine::InputDevice _device = engine::InputDevice::Keyboard;
};

}  // namespace app
