#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

namespace {

// Below this speed (canvas units a second) a glide stops.
constexpr float RestingSpeed = 8;
// A drag's speed follows the finger, smoothed over the last few frames.
constexpr float SpeedSmoothing = 0.35f;
// Room kept round a focused control brought into the window, and how quickly it comes.
constexpr float FocusMargin = 40;
constexpr float FocusSpeed = 14;

}  // namespace

void ScrollRect::OnCreate() {
    if (const RectTransform* moved = content.Get()) _restPosition = moved->anchoredPosition;
    // Its frame calls measure the content against the window.
    GetWorld().Service<EventSystem>().KeepLaidOutFor(*this);
}

Vec2 ScrollRect::Overflow() const {
    const auto* view = Object().GetComponent<RectTransform>();
    const RectTransform* moved = content.Get();
    if (!view || !moved) return {};
    Vec2 extra = moved->Size() - view->Size();
    return {horizontal ? std::max(0.0f, extra.x) : 0, vertical ? std::max(0.0f, extra.y) : 0};
}

Vec2 ScrollRect::Offset() const {
    const RectTransform* moved = content.Get();
    if (!moved) return {};
    return {_restPosition.x - moved->anchoredPosition.x, moved->anchoredPosition.y - _restPosition.y};
}

void ScrollRect::SetOffset(Vec2 offset) {
    Vec2 from = Offset();
    MoveBy({from.x - offset.x, offset.y - from.y});
}

Vec2 ScrollRect::MoveBy(Vec2 units) {
    RectTransform* moved = content.Get();
    if (!moved) return {};
    Vec2 overflow = Overflow();
    Vec2 from = Offset();
    Vec2 to{std::clamp(from.x - units.x, 0.0f, overflow.x), std::clamp(from.y + units.y, 0.0f, overflow.y)};
    Vec2 went{from.x - to.x, to.y - from.y};
    moved->anchoredPosition += went;
    return went;
}

float ScrollRect::UnitsPerPixel() const {
    const auto* view = Object().GetComponent<RectTransform>();
    float scale = view ? view->ToScreen().scale.y : 1;
    return scale > 0 ? 1 / scale : 1;
}

void ScrollRect::OnPotentialDrag(const PointerEvent&) { _velocity = {}; }

void ScrollRect::OnBeginDrag(const PointerEvent&) {
    _dragging = true;
    _velocity = {};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!_dragging) return;
    Vec2 went = MoveBy(event.delta * UnitsPerPixel());
    float delta = GetWorld().GetClock().UnscaledDeltaTime();
    if (delta > 0) _velocity = _velocity + (went * (1 / delta) - _velocity) * SpeedSmoothing;
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    _dragging = false;
    if (!inertia) _velocity = {};
}

void ScrollRect::OnScroll(Vec2 notches) {
    _velocity = {};
    // The wheel turned away from the player shows what lies above; a sideways turn, what lies right.
    MoveBy({-notches.x * scrollSensitivity * (horizontal ? 1.0f : 0.0f), -notches.y * scrollSensitivity});
}

void ScrollRect::ShowFocused() {
    const EventSystem& events = GetWorld().Service<EventSystem>();
    Selectable* selected = events.Selected();
    const auto* view = Object().GetComponent<RectTransform>();
    const RectTransform* moved = content.Get();
    if (!events.ShowsFocus() || !selected || !view || !moved) return;
    const SceneObject* object = &selected->Object();
    while (object && object != &moved->Object()) object = object->Parent();
    const auto* focused = selected->Object().GetComponent<RectTransform>();
    if (!object || !focused) return;
    // The focused control and a margin round it come into the window.
    const Rect& window = view->LocalRect();
    const Rect& shown = focused->LocalRect();
    Vec2 shift;
    if (vertical) {
        if (shown.max.y + FocusMargin > window.max.y) shift.y = window.max.y - shown.max.y - FocusMargin;
        else if (shown.min.y - FocusMargin < window.min.y) shift.y = window.min.y - shown.min.y + FocusMargin;
    }
    if (horizontal) {
        if (shown.min.x - FocusMargin < window.min.x) shift.x = window.min.x - shown.min.x + FocusMargin;
        else if (shown.max.x + FocusMargin > window.max.x) shift.x = window.max.x - shown.max.x - FocusMargin;
    }
    if (shift.x == 0 && shift.y == 0) return;
    _velocity = {};
    float step = 1 - std::exp(-FocusSpeed * GetWorld().GetClock().UnscaledDeltaTime());
    Vec2 move = shift * step;
    // The last bit in one go, so it settles.
    if (std::abs(shift.x) < 1 && std::abs(shift.y) < 1) move = shift;
    MoveBy(move);
}

void ScrollRect::LateUpdate() {
    // Content that shrank (a wider window fits more to a row) keeps within its new ends.
    MoveBy({});
    ShowFocused();
    if (_dragging || (_velocity.x == 0 && _velocity.y == 0)) return;
    float delta = GetWorld().GetClock().UnscaledDeltaTime();
    Vec2 went = MoveBy(_velocity * delta);
    // Stopped at an end, or slow enough to rest.
    float keep = std::pow(decelerationRate, delta);
    _velocity = {went.x == 0 ? 0 : _velocity.x * keep, went.y == 0 ? 0 : _velocity.y * keep};
    if (std::abs(_velocity.x) < RestingSpeed && std::abs(_velocity.y) < RestingSpeed) _velocity = {};
}

}  // namespace engine::ui
