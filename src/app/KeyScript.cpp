/*
 * Turns the --keys text into timed presses and feeds them to a headless input frame by frame.
 * Parse fills two parallel lists, the entries as written and their progress. Apply moves each
 * entry from waiting to pressed to released, once, so time should only move forward and a script
 * serves a single run.
 */
#include "app/KeyScript.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "app/CommandLineError.h"
#include "engine/DecimalText.h"
#include "engine/HeadlessInput.h"
#include "engine/Key.h"

namespace app {

namespace {

double ParseSeconds(std::string_view text, std::string_view part) {
    double value = 0;
    auto [end, error] = engine::ReadDecimal(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !(value >= 0 && std::isfinite(value)))
        throw CommandLineError("--keys: \"" + std::string(part) + "\" needs a time in seconds after @");
    return value;
}

}  // namespace

KeyScript KeyScript::Parse(std::string_view text) {
    KeyScript script;
    while (!text.empty()) {
        auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        // A trailing comma leaves nothing to read and is accepted; an empty part between two
        // commas fails for want of an @.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);

        auto at = part.find('@');
        if (at == std::string_view::npos) throw CommandLineError("--keys: \"" + std::string(part) + "\" has no @");
        auto key = engine::KeyFromName(part.substr(0, at));
        if (!key) throw CommandLineError("--keys: unknown key in \"" + std::string(part) + "\"");
        std::string_view times = part.substr(at + 1);
        // The first dash ends the start time, so A@1e-3 is split into 1e and 3, not read as a
        // small number.
        auto dash = times.find('-');
        Entry entry{*key, ParseSeconds(times.substr(0, dash), part), std::nullopt};
        if (dash != std::string_view::npos) {
            entry.until = ParseSeconds(times.substr(dash + 1), part);
            if (*entry.until < entry.from)
                throw CommandLineError("--keys: \"" + std::string(part) + "\" ends before it starts");
        }
        script._entries.push_back(entry);
        script._state.push_back({entry});
    }
    return script;
}

void KeyScript::Apply(double t, engine::HeadlessInput& input) {
    // Half a microsecond of slack: times are written in decimals, frames add up in binary.
    const double now = t + 5e-7;
    for (Running& r : _state) {
        if (r.released) continue;
        if (!r.pressed) {
            if (now < r.entry.from) continue;
            input.PressKey(r.entry.key, engine::IsPadKey(r.entry.key) ? engine::InputDevice::Gamepad : _device);
            r.pressed = true;
            continue;  // held at least for this frame
        }
        if (!r.entry.until || now >= *r.entry.until) {
            input.ReleaseKey(r.entry.key);
            r.released = true;
        }
    }
}

}  // namespace app
