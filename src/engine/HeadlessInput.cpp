/*
 * Collects scripted key and finger calls and turns them into one frame of Input at each Poll. Key
 * changes are replayed in call order and then dropped, while fingers stay listed from poll to poll
 * until their end has been reported. Moves, lifts and cancels only update the stored finger; Poll
 * chooses its single phase for the frame.
 */
#include "engine/HeadlessInput.h"

#include <algorithm>
#include <string>

#include "engine/Input.h"
#include "engine/Log.h"

namespace engine {

void HeadlessInput::PressKey(Key key, InputDevice device) {
    _keyChanges.emplace_back(key, true);
    _lastDevice = device;
}

void HeadlessInput::ReleaseKey(Key key) { _keyChanges.emplace_back(key, false); }

HeadlessInput::Finger* HeadlessInput::FindFinger(int fingerId) {
    auto found = std::find_if(_fingers.begin(), _fingers.end(), [&](const Finger& f) { return f.id == fingerId; });
    return found == _fingers.end() ? nullptr : &*found;
}

HeadlessInput::Finger* HeadlessInput::FindLiveFinger(int fingerId, const char* action) {
    Finger* finger = FindFinger(fingerId);
    // A finger already lifted or cancelled stays listed until a poll reports its end, so a later
    // move or second ending is refused and the first ending stands.
    if (!finger || finger->ending != Ending::None) {
        Log::Warning(std::string("headless input: ") + action + " of finger " + std::to_string(fingerId) +
                     " that is not down; ignored");
        return nullptr;
    }
    return finger;
}

void HeadlessInput::TouchDown(int fingerId, Vec2 position, InputDevice device) {
    if (FindFinger(fingerId)) {
        Log::Warning("headless input: finger " + std::to_string(fingerId) + " is already down; ignored");
        return;
    }
    _fingers.push_back({fingerId, position, position, false, Ending::None});
    _lastDevice = device;
}

void HeadlessInput::TouchMove(int fingerId, Vec2 position) {
    if (Finger* finger = FindLiveFinger(fingerId, "move")) finger->position = position;
}

void HeadlessInput::TouchUp(int fingerId) {
    if (Finger* finger = FindLiveFinger(fingerId, "lift")) finger->ending = Ending::Lifted;
}

void HeadlessInput::TouchCancel(int fingerId) {
    if (Finger* finger = FindLiveFinger(fingerId, "cancel")) finger->ending = Ending::Cancelled;
}

void HeadlessInput::Poll(Input& input) {
    input.BeginFrame();
    for (auto [key, down] : _keyChanges) input.SetKey(key, down);
    _keyChanges.clear();
    if (_lastDevice) input.SetLastDevice(*_lastDevice);
    _lastDevice.reset();
    input.SetMousePosition(_mousePosition);
    input.SetMouseWheel(_wheel);
    _wheel = {};

    _polled.clear();
    for (Finger& finger : _fingers) {
        // Moves between two polls merge into one delta: last reported at x 10, moved to 14 and
        // then 20, the touch carries 10.
        Touch touch{finger.id, finger.position, finger.position - finger.reportedPosition, TouchPhase::Stationary};
        if (!finger.reported) {
            // A finger that went down and up within one frame still shows its Began frame first.
            touch.phase = TouchPhase::Began;
            // Moves made before the first poll only shift where the touch begins.
            touch.deltaPosition = {};
            finger.reported = true;
        } else if (finger.ending == Ending::Lifted) {
            // An ending outranks movement, yet the delta still includes any move made before the
            // lift.
            touch.phase = TouchPhase::Ended;
        } else if (finger.ending == Ending::Cancelled) {
            touch.phase = TouchPhase::Cancelled;
        } else if (finger.position != finger.reportedPosition) {
            touch.phase = TouchPhase::Moved;
        }
        _polled.push_back(touch);
        finger.reportedPosition = finger.position;
    }
    // A finger whose end this frame reports is gone; the touches are in the fingers' order.
    std::size_t kept = 0;
    // The loop above adds one touch per finger, so index i means the same finger in both lists.
    // Survivors shift down in order: if the second of three ended, the third lands at index 1.
    for (std::size_t i = 0; i < _fingers.size(); ++i)
        if (_polled[i].phase != TouchPhase::Ended && _polled[i].phase != TouchPhase::Cancelled) _fingers[kept++] = _fingers[i];
    _fingers.resize(kept);
    input.SetTouches(_polled);
}

}  // namespace engine
