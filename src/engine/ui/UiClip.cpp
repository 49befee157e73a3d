/*
 * Cuts draw items to a rectangle in screen pixels. Text only has its clip narrowed, while a
 * picture's triangles are rebuilt. Six corners that form an upright rectangle go through
 * ClipRectangle and come out as six again; other triangles are cut edge by edge and split back
 * into triangles.
 */
#include "engine/ui/UiClip.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine::ui {

namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t};
}

// One edge of the clip: a coordinate (0 for x, 1 for y) kept above or below a limit.
struct Edge {
    int axis;
    float limit;
    bool keepsBelow;

    float Of(const UiVertex& v) const { return axis == 0 ? v.position.x : v.position.y; }
    // A corner exactly on the limit counts as inside.
    bool Keeps(const UiVertex& v) const { return keepsBelow ? Of(v) <= limit : Of(v) >= limit; }
};

// Sutherland and Hodgman's cut of a convex polygon by one edge at a time.
std::vector<UiVertex> ClipPolygon(std::vector<UiVertex> polygon, const Rect& clip) {
    const std::array<Edge, 4> edges{
        {{0, clip.min.x, false}, {0, clip.max.x, true}, {1, clip.min.y, false}, {1, clip.max.y, true}}};
    for (const Edge& edge : edges) {
        std::vector<UiVertex> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const UiVertex& from = polygon[i];
            const UiVertex& to = polygon[(i + 1) % polygon.size()];
            bool fromIn = edge.Keeps(from), toIn = edge.Keeps(to);
            if (fromIn) kept.push_back(from);
            // Where a side crosses the edge, the crossing point is added. From x = 0 to x = 10
            // with the limit at 4, t is 0.4. The divisor cannot be zero, as one end is inside and
            // the other is not.
            if (fromIn != toIn) kept.push_back(Between(from, to, (edge.limit - edge.Of(from)) / (edge.Of(to) - edge.Of(from))));
        }
        polygon = std::move(kept);
        if (polygon.empty()) break;
    }
    return polygon;
}

// The six corners a picture's rectangle is drawn with (see Image): a, b, d, b, c, d.
bool IsRectanglePair(const UiVertex* v) {
    // Corners 3 and 5 repeat b and d, so c is at index 4. Rotated or mirrored rectangles fail the
    // test and are cut as plain triangles.
    const UiVertex &a = v[0], &b = v[1], &d = v[2], &c = v[4];
    return v[3].position == b.position && v[5].position == d.position && a.position.y == b.position.y &&
           a.position.x == d.position.x && c.position.x == b.position.x && c.position.y == d.position.y &&
           a.position.x <= b.position.x && a.position.y <= d.position.y;
}

}  // namespace

bool ClipRectangle(Rect& screen, Vec2& uvBottomLeft, Vec2& uvTopRight, const Rect& clip) {
    Rect cut{{std::max(screen.min.x, clip.min.x), std::max(screen.min.y, clip.min.y)},
             {std::min(screen.max.x, clip.max.x), std::min(screen.max.y, clip.max.y)}};
    // Merely touching the clip leaves no area and counts as outside; the arguments are then left
    // unchanged.
    if (cut.min.x >= cut.max.x || cut.min.y >= cut.max.y) return false;
    Vec2 size = screen.Size();
    // Maps a screen point to its image point by its share of the old rectangle: 25 along a width
    // of 100 is a quarter of the way between the uv corners. The differences are signed, so v may
    // run downward.
    auto uvAt = [&](Vec2 point) {
        Vec2 fraction{size.x > 0 ? (point.x - screen.min.x) / size.x : 0, size.y > 0 ? (point.y - screen.min.y) / size.y : 0};
        return uvBottomLeft + Vec2{(uvTopRight.x - uvBottomLeft.x) * fraction.x, (uvTopRight.y - uvBottomLeft.y) * fraction.y};
    };
    // Both points are worked out before anything is written, because uvAt reads `screen` and the
    // uv corners by reference.
    Vec2 bottomLeft = uvAt(cut.min), topRight = uvAt(cut.max);
    uvBottomLeft = bottomLeft;
    uvTopRight = topRight;
    screen = cut;
    return true;
}

void ClipToRect(UiDrawItem& item, const Rect& clip) {
    if (item.kind == UiDrawItem::Kind::Text) {
        // Nested clips add up: the text keeps the overlap of the clip it has and the new one.
        item.clip = item.clip ? Rect{{std::max(item.clip->min.x, clip.min.x), std::max(item.clip->min.y, clip.min.y)},
                                     {std::min(item.clip->max.x, clip.max.x), std::min(item.clip->max.y, clip.max.y)}}
                              : clip;
        return;
    }
    std::vector<UiVertex> cut;
    const std::vector<UiVertex>& triangles = item.triangles;
    std::size_t i = 0;
    while (i + 3 <= triangles.size()) {
        if (i + 6 <= triangles.size() && IsRectanglePair(&triangles[i])) {
            // Kept as a rectangle, which the software renderer copies whole.
            const UiVertex &a = triangles[i], &c = triangles[i + 4];
            Rect screen{a.position, c.position};
            Vec2 uvMin = a.uv, uvMax = c.uv;
            if (ClipRectangle(screen, uvMin, uvMax, clip)) {
                UiVertex na{screen.min, uvMin}, nc{screen.max, uvMax};
                UiVertex nb{{screen.max.x, screen.min.y}, {uvMax.x, uvMin.y}};
                UiVertex nd{{screen.min.x, screen.max.y}, {uvMin.x, uvMax.y}};
                cut.insert(cut.end(), {na, nb, nd, nb, nc, nd});
            }
            i += 6;
            continue;
        }
        std::vector<UiVertex> polygon = ClipPolygon({triangles[i], triangles[i + 1], triangles[i + 2]}, clip);
        // The cut polygon is convex, so a fan from its first corner covers it: five corners give
        // three triangles, and fewer than three give none.
        for (std::size_t k = 1; k + 1 < polygon.size(); ++k)
            cut.insert(cut.end(), {polygon[0], polygon[k], polygon[k + 1]});
        i += 3;
    }
    // Replaced only after the loop, since `triangles` refers to this same list.
    item.triangles = std::move(cut);
}

}  // namespace engine::ui
