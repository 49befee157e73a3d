/*
 * Filters the raw touches once a frame and gives every caller the same list. Who owns a touch is
 * decided when it begins and remembered by finger id across frames, while the list itself is
 * refilled, so copy it to keep it longer.
 */
#include "game/control/controllers/ControllerTouches.h"

#include "engine/World.h"
#include "engine/ui/EventSystem.h"

namespace control::controllers {

const std::vector<engine::Touch>& ControllerTouches::Current() {
    return engine::World::Current().Service<ControllerTouches>().OfThisFrame();
}

const std::vector<engine::Touch>& ControllerTouches::OfThisFrame() {
    std::int64_t frame = _world.GetClock().FrameCount();
    // A second pass in the same frame would go wrong: an interface finger that ended has already
    // left the set and would be let through as a game touch.
    if (frame == _frame) return _touches;
    _frame = frame;
    _touches.clear();
    const auto& interface = _world.Service<engine::ui::EventSystem>();
    for (engine::Touch touch : _world.GetInput().Touches()) {
        if (touch.phase == engine::TouchPhase::Began) {
            if (interface.IsPointerOverElement(touch.fingerId))
                _interfaceFingers.insert(touch.fingerId);
            else
                _interfaceFingers.erase(touch.fingerId);
        }
        bool ends = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Cancelled;
        // Read before the erase, so that the end of an interface touch is withheld too.
        bool interfaces = _interfaceFingers.count(touch.fingerId) > 0;
        if (ends) _interfaceFingers.erase(touch.fingerId);
        if (interfaces) continue;
        if (touch.phase == engine::TouchPhase::Cancelled) touch.phase = engine::TouchPhase::Ended;
        _touches.push_back(touch);
    }
    return _touches;
}

}  // namespace control::controllers
