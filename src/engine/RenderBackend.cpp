/*
 * Turns the state of a world into a flat draw list in screen pixels and, while attached, presents
 * it once per frame through a draw-phase hook. Collect gathers the interface first, then maps
 * sprites to quads in creation order, and SortByOrder decides the order in which those quads are
 * copied into the frame. Texts follow, and overlays come last. The frame and the scratch lists
 * belong to the backend and are refilled by each Collect, so two collections on one backend must
 * not overlap.
 */
#include "engine/RenderBackend.h"

#include <algorithm>
#include <iterator>

#include "engine/Camera.h"
#include "engine/DrawRegistry.h"
#include "engine/Log.h"
#include "engine/Prefetch.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/World.h"

namespace engine {

namespace {

// Orders spread wider than this (per renderer) are sorted by comparison instead of counted.
constexpr std::int64_t CountedOrdersPerRenderer = 8;
// The floor lets small scenes count too: 10 renderers may spread over 4096 orders rather than 80,
// while 1000 renderers may spread over 8000.
constexpr std::int64_t CountedOrdersAtLeast = 4096;

// Lays the corners out around the pivot at the origin, then flips, turns, moves and maps them to
// pixels. A 2 by 1 sprite with its pivot at (0.5, 0.5) starts from (-1, -0.5). Flipping has to
// precede the turn, or the mirror axis would be the world's instead of the sprite's.
SpriteQuad ToQuad(const SpriteRenderer& renderer, const SpriteInfo& info, Vec2 cameraCentre, float pixelsPerUnit,
                  Vec2 screenCentre) {
    const Transform::Placement& placement = renderer.GetTransform().WorldPlacement();
    const Vec3 scale = placement.lossyScale;
    Vec2 size{info.size.x * scale.x, info.size.y * scale.y};
    Vec2 bottomLeft{-info.pivot.x * size.x, -info.pivot.y * size.y};
    std::array<Vec2, 4> local{bottomLeft, bottomLeft + Vec2{size.x, 0}, bottomLeft + size,
                              bottomLeft + Vec2{0, size.y}};
    // A flip mirrors the image about the pivot, so the object stays where it stands.
    if (renderer.flipX)
        for (Vec2& corner : local) corner.x = -corner.x;
    if (renderer.flipY)
        for (Vec2& corner : local) corner.y = -corner.y;

    const Vec2 position = placement.position.xy();
    const Turn turn = placement.turn;
    SpriteQuad quad{&info, {}, renderer.FinalColor(), renderer.outlineColor, renderer.outlineWidth, renderer.glow};
    for (int i = 0; i < 4; ++i) {
        Vec2 world = position + Rotate(local[i], turn);
        // A corner 3 units right of the camera at 100 pixels per unit lands at x = 1260 on a
        // screen 1920 wide.
        quad.corners[i] = (world - cameraCentre) * pixelsPerUnit + screenCentre;
    }
    return quad;
}

// Texts ignore the camera: the anchor is a fraction of the screen, while font size and offset grow
// with its height alone. At twice ReferenceHeight a size of 20 becomes 40.
TextLabel ToLabel(const TextRenderer& text, Vec2 screenSize) {
    float scale = screenSize.y / TextRenderer::ReferenceHeight;
    Vec2 anchor{text.anchor.x * screenSize.x, text.anchor.y * screenSize.y};
    return {text.text, text.fontSize * scale, text.color, anchor + text.offset * scale, text.pivot};
}

}  // namespace

// The hook captures this backend, so it must go first; a world still attached here has to be
// alive.
RenderBackend::~RenderBackend() { Detach(); }

void RenderBackend::Attach(World& world) {
    // Keeps at most one hook, so attaching again to the same world does not draw it twice.
    Detach();
    _world = &world;
    _hook = world.AddHook(FramePhase::Draw, [this] { Draw(*_world); });
}

void RenderBackend::Detach() {
    // The null world marks the detached state, which makes a repeated call do nothing.
    if (_world) _world->RemoveHook(_hook);
    _world = nullptr;
}

// A stable sort by order of what was made in creation order. Orders lie close
// together (a few hundred apart), so counting them is linear.
void RenderBackend::SortByOrder() const {
    if (_keyed.empty()) return _sorted.clear();
    int lowest = _keyed.front().order, highest = lowest;
    for (const Keyed& entry : _keyed) {
        lowest = std::min(lowest, entry.order);
        highest = std::max(highest, entry.order);
    }
    // Widened before subtracting, since the distance between two extreme orders can overflow an
    // int.
    const std::int64_t spread = static_cast<std::int64_t>(highest) - lowest + 1;
    if (spread > std::max(CountedOrdersAtLeast, CountedOrdersPerRenderer * static_cast<std::int64_t>(_keyed.size()))) {
        _sorted.clear();
        for (const Keyed& entry : _keyed) _sorted.push_back(&entry);
        std::stable_sort(_sorted.begin(), _sorted.end(), [](const Keyed* a, const Keyed* b) { return a->order < b->order; });
        return;
    }
    // Counts sit one slot late, so the running sum turns slot k into the first place of order
    // lowest + k. Orders 5, 3, 5 count as 0, 1, 0, 2 and sum to 0, 1, 1, 3: the 3 takes place 0
    // and the fives places 1 and 2.
    _counts.assign(static_cast<std::size_t>(spread) + 1, 0);
    for (const Keyed& entry : _keyed) ++_counts[static_cast<std::size_t>(entry.order - lowest) + 1];
    for (std::size_t i = 1; i < _counts.size(); ++i) _counts[i] += _counts[i - 1];
    // Every place is written below: only a longer list needs new room.
    _sorted.resize(_keyed.size());
    // Advancing the slot after each use keeps equal orders in creation order.
    for (const Keyed& entry : _keyed) _sorted[_counts[static_cast<std::size_t>(entry.order - lowest)]++] = &entry;
}

const DrawList& RenderBackend::Collect(World& world) const {
    DrawList& frame = _frame;
    frame.sprites.clear();
    frame.texts.clear();
    frame.overlays.clear();
    frame.interface.Clear();
    frame.pixelsPerUnit = 0;
    frame.background = DrawList{}.background;
    frame.screenSize = world.Service<Screen>().Size();
    frame.interfacePixelsPerUnit = 0;
    // Runs before the camera check, so the interface is there even without a main camera.
    if (DrawRegistry::InterfaceCollector collect = world.Service<DrawRegistry>().GetInterfaceCollector())
        collect(world, frame);
    const Camera* camera = Camera::Main(world);
    if (!camera) return frame;
    frame.background = camera->backgroundColor;
    frame.pixelsPerUnit = camera->PixelsPerUnit(frame.screenSize.y);
    const Vec2 cameraCentre = camera->GetTransform().Position().xy();
    const Vec2 screenCentre = frame.screenSize * 0.5f;

    DrawRegistry& registry = world.Service<DrawRegistry>();
    // Each renderer is visited once, in creation order, which is nearly the order they lie in
    // memory; only the finished quads are then put in drawing order.
    _keyed.clear();
    _quads.clear();
    const std::vector<SpriteRenderer*>& renderers = registry.Sprites().Items();
    for (std::size_t i = 0; i < renderers.size(); ++i) {
        // Renderers and their objects lie apart in memory: the ones a few places ahead are
        // fetched while this one is mapped.
        if (i + FetchAhead < renderers.size()) Prefetch(renderers[i + FetchAhead]);
        // The distances are staggered because each step reads what an earlier one fetched: the
        // renderer leads to its object, and the object to its parent.
        if (i + FetchAhead / 2 < renderers.size())
            if (const SpriteRenderer* ahead = renderers[i + FetchAhead / 2]) Prefetch(&ahead->Object(), ObjectFrameBytes);
        if (i + 2 < renderers.size())
            if (const SpriteRenderer* ahead = renderers[i + 2])
                if (const SceneObject* parent = ahead->Object().Parent()) Prefetch(parent, ObjectFrameBytes);
        const SpriteRenderer* renderer = renderers[i];
        if (!renderer || renderer->sprite.IsEmpty()) continue;
        const SpriteInfo* info = renderer->Resolve(_catalog);
        if (!info) {
            _keyed.push_back({renderer->sortingOrder, Unknown, renderer});
            continue;
        }
        // The index is taken before the push, so it is the place the new quad gets.
        _keyed.push_back({renderer->sortingOrder, static_cast<std::uint32_t>(_quads.size()), renderer});
        _quads.push_back(ToQuad(*renderer, *info, cameraCentre, frame.pixelsPerUnit, screenCentre));
    }
    SortByOrder();
    frame.sprites.reserve(_quads.size());
    for (const Keyed* entry : _sorted) {
        if (entry->quad != Unknown) {
            frame.sprites.push_back(_quads[entry->quad]);
        } else if (_reportedUnknown.insert(entry->renderer->sprite.name).second) {
            Log::Warning("no sprite named \"" + entry->renderer->sprite.name + "\" in the manifest; not drawn");
        }
    }

    const std::vector<TextRenderer*>& texts = registry.Texts().Items();
    _texts.clear();
    std::copy_if(texts.begin(), texts.end(), std::back_inserter(_texts), [](const TextRenderer* text) { return text != nullptr; });
    std::stable_sort(_texts.begin(), _texts.end(),
                     [](const TextRenderer* a, const TextRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (const TextRenderer* text : _texts)
        if (!text->text.empty()) frame.texts.push_back(ToLabel(*text, frame.screenSize));

    // Comes after the sprites and texts are in the frame, and is not reached without a main
    // camera.
    registry.CollectOverlays(frame);
    return frame;
}

}  // namespace engine
