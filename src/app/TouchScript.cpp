/*
 * Turns a touch script's text into entries and plays them as finger events, frame by frame. Parse
 * lets an EntryReader consume the text one entry at a time and gives each entry a running state:
 * waiting, down, then up. Apply moves those states forward and sends the matching events to the
 * headless input. States never go back, so a script plays once and Apply has to be called once per
 * frame with rising times.
 */
#include "app/TouchScript.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string>

#include "app/CommandLineError.h"
#include "engine/DecimalText.h"
#include "engine/HeadlessInput.h"

namespace app {

namespace {

constexpr int MaxFingerId = 99;

// Reads one entry from the front of the text and leaves the text after it.
class EntryReader {
public:
    // Holds the caller's view by reference: each part read is cut from its front, so the next
    // reader starts where this one stopped.
    explicit EntryReader(std::string_view& text) : _text(text), _start(text) {}

    // A comma can both split a point and end an entry without confusion, because a point always
    // takes exactly two numbers: in "0@1:0.2,0.3,1@2:0.8,0.5" the third comma-separated part
    // starts finger 1. A separator after the last entry is accepted.
    TouchScript::Entry Read() {
        TouchScript::Entry entry{};
        entry.fingerId = Finger();
        Expect('@', "needs @ after the finger");
        entry.from = Number("a time in seconds after @");
        if (Take('-')) {
            entry.until = Number("an end time after -");
            if (*entry.until < entry.from) Fail("ends before it starts");
        }
        Expect(':', "needs : before its point");
        entry.start = Point();
        if (Take('>')) entry.end = Point();
        if (!_text.empty() && !Take(',') && !Take(';')) Fail("has something after its point");
        return entry;
    }

private:
    int Finger() {
        int value = 0;
        auto [end, error] = std::from_chars(_text.data(), _text.data() + _text.size(), value);
        if (error != std::errc() || value < 0 || value > MaxFingerId) Fail("needs a finger number from 0 to 99");
        _text.remove_prefix(static_cast<std::size_t>(end - _text.data()));
        return value;
    }

    double Number(const char* what) {
        double value = 0;
        auto [end, error] = engine::ReadDecimal(_text.data(), _text.data() + _text.size(), value);
        // Written as a negated comparison so that NaN is refused along with negative numbers.
        if (error != std::errc() || !(value >= 0)) Fail(std::string("needs ") + what);
        _text.remove_prefix(static_cast<std::size_t>(end - _text.data()));
        return value;
    }

    double Fraction() {
        double value = Number("a screen fraction");
        if (value > 1) Fail("has a screen fraction above 1");
        return value;
    }

    engine::Vec2 Point() {
        double x = Fraction();
        Expect(',', "needs x,y as its point");
        double y = Fraction();
        return {static_cast<float>(x), static_cast<float>(y)};
    }

    // Consumes the character only on a match, which lets Read try the optional parts.
    bool Take(char c) {
        if (_text.empty() || _text.front() != c) return false;
        _text.remove_prefix(1);
        return true;
    }
    void Expect(char c, const char* message) {
        if (!Take(c)) Fail(message);
    }
    // Names the entry as written up to the point of the fault.
    [[noreturn]] void Fail(const std::string& message) const {
        // One character beyond what was read is shown, so the unexpected one is visible: "0:1"
        // fails at the missing @ and is quoted as "0:".
        std::size_t read = _start.size() - _text.size();
        std::size_t shown = std::min(_start.size(), read + 1);
        throw CommandLineError("--touches: \"" + std::string(_start.substr(0, shown)) + "\" " + message);
    }

    std::string_view& _text;
    std::string_view _start;
};

}  // namespace

TouchScript TouchScript::Parse(std::string_view text) {
    TouchScript script;
    while (!text.empty()) {
        Entry entry = EntryReader(text).Read();
        script._entries.push_back(entry);
        // The state gets its own copy, so the entry list stays as parsed while the script plays.
        script._state.push_back({entry});
    }
    return script;
}

void TouchScript::Apply(double t, engine::Vec2 screenSize, engine::HeadlessInput& input) {
    // Half a microsecond of slack: times are written in decimals, frames add up in binary.
    const double now = t + 5e-7;
    // With the mouse, converting a point also moves the pointer there, before the touch event
    // itself is sent.
    auto toPixels = [&](engine::Vec2 fraction) {
        engine::Vec2 pixels{fraction.x * screenSize.x, fraction.y * screenSize.y};
        if (_device == engine::InputDevice::Mouse) input.MoveMouse(pixels);
        return pixels;
    };
    // A finger lifted in this frame is reported up by the coming poll, so it is not free before the next.
    std::set<int> busy;
    // Collected before anything changes, so a finger lifted below still counts as busy and its
    // next entry starts a frame later at the earliest.
    for (const Running& r : _state)
        if (r.down && !r.up) busy.insert(r.entry.fingerId);

    for (Running& r : _state) {
        const Entry& e = r.entry;
        if (r.up) continue;
        if (!r.down) {
            if (now < e.from || busy.count(e.fingerId)) continue;
            input.TouchDown(e.fingerId, toPixels(e.start), _device);
            r.down = true;
            // Keeps a later entry of the same finger from going down in this pass.
            busy.insert(e.fingerId);
            continue;  // down at least for this frame
        }
        engine::Vec2 end = e.end.value_or(e.start);
        // The move to the end point comes before the lift, so a swipe without a time range still
        // covers its whole distance.
        if (!e.until || now >= *e.until) {
            input.TouchMove(e.fingerId, toPixels(end));
            input.TouchUp(e.fingerId);
            r.up = true;
            continue;
        }
        double span = *e.until - e.from;
        // Measured from the planned start, even if the finger had to wait: for 1.0-1.5 s, progress
        // at 1.25 s is about 0.5, halfway between the points.
        float progress = span > 0 ? static_cast<float>(std::clamp((now - e.from) / span, 0.0, 1.0)) : 1.0f;
        input.TouchMove(e.fingerId, toPixels(engine::Vec2::Lerp(e.start, end, progress)));
    }
}

}  // namespace app
