#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Rect.h"
#include "engine/Vector.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Bottom, Middle, Top };

// A corner of a triangle of an interface picture: screen pixels (origin
// bottom-left, y up) and the point of the sprite's image (0..1, v down).
struct UiVertex {
    Vec2 position;
    Vec2 uv;
};

// One interface element as it lands on the screen, drawn in list order over the world.
struct UiDrawItem {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    Color color;

    // Picture: triangles of the sprite's image, or of plain colour without a sprite.
    std::string sprite;
    float pixelsPerUnit = 0;  // screen pixels per world unit of the sprite's size
    std::vector<UiVertex> triangles;

    // Text: laid out in `box` by the backend, which knows the font; a line that does
    // not fit (a long translation) is set smaller rather than cut.
    std::string text;
    float pixelSize = 0;  // line height
    Rect box;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = false;
    bool bold = false;
    // Drawn under the text, moved by `shadowOffset` pixels; none while transparent.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;
    // Text: only the part inside is drawn (a scroll view's window), in screen pixels.
    std::optional<Rect> clip;
};

// The interface items of a frame, in drawing order. Items are kept from one frame to the next with
// the room their names, texts and triangles took, and handed out again blank, so an interface that
// shows the same things frame after frame lists itself without allocating.
class UiDrawItems {
public:
    // A blank item at the end of the list.
    UiDrawItem& Add() {
        if (_size == _items.size()) return _items.emplace_back(), _items[_size++];
        UiDrawItem& item = _items[_size++];
        std::string sprite = std::move(item.sprite), text = std::move(item.text);
        std::vector<UiVertex> triangles = std::move(item.triangles);
        item = UiDrawItem{};
        sprite.clear();
        text.clear();
        triangles.clear();
        item.sprite = std::move(sprite);
        item.text = std::move(text);
        item.triangles = std::move(triangles);
        return item;
    }
    // Takes the last item back, one that turned out to show nothing.
    void DropLast() { --_size; }
    void Clear() { _size = 0; }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    UiDrawItem& operator[](std::size_t i) { return _items[i]; }
    const UiDrawItem& operator[](std::size_t i) const { return _items[i]; }
    const UiDrawItem* begin() const { return _items.data(); }
    const UiDrawItem* end() const { return _items.data() + _size; }

private:
    std::vector<UiDrawItem> _items;  // the first `_size` are this frame's
    std::size_t _size = 0;
};

}  // namespace engine
