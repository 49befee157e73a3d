/*
 * Records one frame of input as plain values, plays it back into an engine::Input and stores it as
 * compact JSON. Capture takes the snapshot and ApplyTo repeats it, needing the preceding frame to
 * know where each key stood. ToJson and FromJson work against a base frame: apart from the keys, a
 * field equal to the base is left out and filled in from it on reading, so both must be given the
 * same base. Continued supplies such a base by predicting an uneventful next frame.
 */
#include "app/FrameInput.h"

#include <stdexcept>
#include <string>

#include "engine/Key.h"

namespace app {

namespace {

using Json = nlohmann::json;

// Also called with KeyCount itself for the limit in ReadMask, so KeyCount must stay below 32 for
// the shift to be defined.
std::uint32_t Bit(int key) { return std::uint32_t{1} << key; }

float ReadFloat(const Json& value, const char* what) {
    if (!value.is_number()) throw std::runtime_error(std::string(what) + " is not a number");
    return value.get<float>();
}

engine::Vec2 ReadPoint(const Json& value, const char* what) {
    if (!value.is_array() || value.size() != 2) throw std::runtime_error(std::string(what) + " is not a point");
    return {ReadFloat(value[0], what), ReadFloat(value[1], what)};
}

std::uint32_t ReadMask(const Json& value) {
    // Bit(KeyCount) is one more than the mask with every key set: with three keys the limit is 8
    // and the largest set 7. The value is compared at 64 bits, as 4294967297 cut to 32 would pass
    // as 1.
    if (!value.is_number_unsigned() || value.get<std::uint64_t>() >= Bit(engine::KeyCount))
        throw std::runtime_error("a key set is not a set of the game's keys");
    return value.get<std::uint32_t>();
}

}  // namespace

FrameInput FrameInput::Capture(const engine::Input& input, engine::Vec2 screenSize) {
    FrameInput frame;
    for (int k = 0; k < engine::KeyCount; ++k) {
        auto key = static_cast<engine::Key>(k);
        if (input.IsKeyHeld(key)) frame.held |= Bit(k);
        // Asked apart from the held state, so a key can carry both pressed and released in one
        // frame; ApplyTo turns that into separate changes.
        if (input.WasKeyPressed(key)) frame.pressed |= Bit(k);
        if (input.WasKeyReleased(key)) frame.released |= Bit(k);
    }
    frame.touches = input.Touches();
    frame.mouse = input.MousePosition();
    frame.wheel = input.MouseWheel();
    frame.device = input.LastDevice();
    frame.screen = screenSize;
    return frame;
}

FrameInput FrameInput::Continued() const {
    FrameInput next = *this;
    next.pressed = next.released = 0;
    next.wheel = {};
    next.touches.clear();
    for (engine::Touch touch : touches) {
        // A finger that has left is gone from the next frame, while the others stay without
        // movement.
        if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled) continue;
        touch.phase = engine::TouchPhase::Stationary;
        touch.deltaPosition = {};
        next.touches.push_back(touch);
    }
    return next;
}

void FrameInput::ApplyTo(engine::Input& input, const FrameInput& before) const {
    input.BeginFrame();
    for (int k = 0; k < engine::KeyCount; ++k) {
        auto key = static_cast<engine::Key>(k);
        bool was = (before.held & Bit(k)) != 0;
        bool is = (held & Bit(k)) != 0;
        // Only a change away from the old state can come first: release for a held key, press for
        // one that was up. A key up before, held now and with both flags set gets true, false,
        // true.
        bool went = ((was ? released : pressed) & Bit(k)) != 0;
        // The changes of the frame in order: away from the old state, back, and away again as needed.
        if (went) input.SetKey(key, !was);
        if (went && ((was ? pressed : released) & Bit(k))) input.SetKey(key, was);
        input.SetKey(key, is);
    }
    input.SetTouches(touches);
    input.SetMousePosition(mouse);
    input.SetMouseWheel(wheel);
    input.SetLastDevice(device);
}

Json FrameInput::ToJson(const FrameInput& base) const {
    // The key sets are written even when unchanged, because FromJson requires them.
    Json json = {{"k", {held, pressed, released}}};
    if (touches != base.touches) {
        Json fingers = Json::array();
        for (const engine::Touch& t : touches)
            fingers.push_back({t.fingerId, t.position.x, t.position.y, t.deltaPosition.x, t.deltaPosition.y,
                               static_cast<int>(t.phase)});
        json["t"] = std::move(fingers);
    }
    // Null says the pointer is gone; a missing entry says it is where the base has it.
    if (mouse != base.mouse) json["m"] = mouse ? Json{mouse->x, mouse->y} : Json();
    if (wheel != base.wheel) json["w"] = {wheel.x, wheel.y};
    if (device != base.device) json["d"] = static_cast<int>(device);
    if (screen != base.screen) json["s"] = {screen.x, screen.y};
    return json;
}

FrameInput FrameInput::FromJson(const Json& json, const FrameInput& base) {
    if (!json.is_object()) throw std::runtime_error("a frame's input is not a record");
    FrameInput frame = base;
    const Json& keys = json.at("k");
    if (!keys.is_array() || keys.size() != 3) throw std::runtime_error("a frame's keys are not three key sets");
    frame.held = ReadMask(keys[0]);
    frame.pressed = ReadMask(keys[1]);
    frame.released = ReadMask(keys[2]);
    if (auto fingers = json.find("t"); fingers != json.end()) {
        if (!fingers->is_array()) throw std::runtime_error("a frame's fingers are not a list");
        // The list replaces the base's fingers whole, so an empty one leaves none.
        frame.touches.clear();
        for (const Json& t : *fingers) {
            // Size and types are tested before the elements are used, and the phase's range before
            // the cast below, which takes Cancelled as the highest phase.
            if (!t.is_array() || t.size() != 6 || !t[0].is_number_integer() || !t[5].is_number_integer() ||
                t[5].get<int>() < 0 || t[5].get<int>() > static_cast<int>(engine::TouchPhase::Cancelled))
                throw std::runtime_error("a finger is not [id, x, y, dx, dy, phase]");
            frame.touches.push_back({t[0].get<int>(), {ReadFloat(t[1], "a finger's x"), ReadFloat(t[2], "a finger's y")},
                                     {ReadFloat(t[3], "a finger's dx"), ReadFloat(t[4], "a finger's dy")},
                                     static_cast<engine::TouchPhase>(t[5].get<int>())});
        }
    }
    if (auto mouse = json.find("m"); mouse != json.end())
        frame.mouse = mouse->is_null() ? std::nullopt : std::optional(ReadPoint(*mouse, "the mouse"));
    if (auto wheel = json.find("w"); wheel != json.end()) frame.wheel = ReadPoint(*wheel, "the wheel");
    if (auto device = json.find("d"); device != json.end()) {
        if (!device->is_number_integer() || device->get<int>() < 0 ||
            device->get<int>() > static_cast<int>(engine::InputDevice::Mouse))
            throw std::runtime_error("a frame's device is not one of the game's");
        frame.device = static_cast<engine::InputDevice>(device->get<int>());
    }
    if (auto screen = json.find("s"); screen != json.end()) frame.screen = ReadPoint(*screen, "the screen's size");
    return frame;
}

}  // namespace app
