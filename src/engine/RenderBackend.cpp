#include "engine/RenderBackend.h"

#include <algorithm>

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/World.h"

namespace engine {

namespace {

template <class T>
std::vector<const T*> EnabledInScenes(World& world) {
    std::vector<const T*> found;
    for (const Scene* scene : {&world.Scenes().Active(), &world.Scenes().Kept()})
        for (auto& root : scene->Roots())
            for (T* component : root->GetComponentsInChildren<T>())
                if (component->Enabled()) found.push_back(component);
    return found;
}

SpriteQuad ToQuad(const SpriteRenderer& renderer, const SpriteInfo& info, const Camera& camera, Vec2 screenSize) {
    const Transform& transform = renderer.GetTransform();
    Vec3 scale = transform.LossyScale();
    Vec2 size{info.size.x * scale.x, info.size.y * scale.y};
    Vec2 bottomLeft{-info.pivot.x * size.x, -info.pivot.y * size.y};
    std::array<Vec2, 4> local{bottomLeft, bottomLeft + Vec2{size.x, 0}, bottomLeft + size,
                              bottomLeft + Vec2{0, size.y}};
    // A flip mirrors the image about the pivot, so the object stays where it stands.
    if (renderer.flipX)
        for (Vec2& corner : local) corner.x = -corner.x;
    if (renderer.flipY)
        for (Vec2& corner : local) corner.y = -corner.y;

    Vec3 position = transform.Position();
    float rotation = transform.Rotation();
    SpriteQuad quad{renderer.sprite.name, {}, renderer.FinalColor()};
    for (int i = 0; i < 4; ++i) {
        Vec2 world = position.xy() + Rotate(local[i], rotation);
        quad.corners[i] = camera.WorldToScreenPoint(world, screenSize);
    }
    return quad;
}

TextLabel ToLabel(const TextRenderer& text, Vec2 screenSize) {
    float scale = screenSize.y / TextRenderer::ReferenceHeight;
    Vec2 anchor{text.anchor.x * screenSize.x, text.anchor.y * screenSize.y};
    return {text.text, text.fontSize * scale, text.color, anchor + text.offset * scale, text.pivot};
}

}  // namespace

RenderBackend::~RenderBackend() { Detach(); }

void RenderBackend::Attach(World& world) {
    Detach();
    _world = &world;
    _hook = world.AddHook(FramePhase::Draw, [this] { Draw(*_world); });
}

void RenderBackend::Detach() {
    if (_world) _world->RemoveHook(_hook);
    _world = nullptr;
}

DrawList RenderBackend::Collect(World& world) const {
    DrawList frame;
    frame.screenSize = world.Service<Screen>().Size();
    const Camera* camera = Camera::Main(world);
    if (!camera) return frame;
    frame.background = camera->backgroundColor;
    frame.pixelsPerUnit = camera->PixelsPerUnit(frame.screenSize.y);

    auto renderers = EnabledInScenes<SpriteRenderer>(world);
    std::sort(renderers.begin(), renderers.end(), [](const SpriteRenderer* a, const SpriteRenderer* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->CreationIndex() < b->CreationIndex();
    });
    for (const SpriteRenderer* renderer : renderers) {
        if (renderer->sprite.IsEmpty()) continue;
        const SpriteInfo* info = _catalog.Find(renderer->sprite.name);
        if (!info) {
            if (_reportedUnknown.insert(renderer->sprite.name).second)
                Log::Warning("no sprite named \"" + renderer->sprite.name + "\" in the manifest; not drawn");
            continue;
        }
        frame.sprites.push_back(ToQuad(*renderer, *info, *camera, frame.screenSize));
    }

    auto texts = EnabledInScenes<TextRenderer>(world);
    std::stable_sort(texts.begin(), texts.end(),
                     [](const TextRenderer* a, const TextRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (const TextRenderer* text : texts)
        if (!text->text.empty()) frame.texts.push_back(ToLabel(*text, frame.screenSize));
    return frame;
}

}  // namespace engine
