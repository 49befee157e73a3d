/*
 * Checks how a world's renderers, cameras and overlays become the DrawList that a backend
 * presents. Most tests call Collect directly and inspect the returned frame; the last one attaches
 * the backend and counts what reaches Present through World::Step. The fixture writes its sprite
 * files first, loads the catalog from them and then builds the backend on it. Expected positions
 * are in pixels from the screen's bottom-left corner, with y pointing up.
 */
#include "engine/RenderBackend.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SpriteManifestFixture.h"
#include "engine/Camera.h"
#include "engine/DrawRegistry.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/World.h"

namespace {

// Keeps the frames it is given.
class RecordingBackend : public engine::RenderBackend {
public:
    using RenderBackend::RenderBackend;
    // One copy per Present call, so the size tells how many frames were drawn.
    std::vector<engine::DrawList> frames;

protected:
    void Present(const engine::DrawList& frame) override { frames.push_back(frame); }
};

// Keeps the list's order, which is the draw order under test. A quad may carry no sprite, so the
// pointer is checked before its name is read.
std::vector<std::string> SpriteNames(const engine::DrawList& frame) {
    std::vector<std::string> names;
    for (auto& quad : frame.sprites) names.push_back(quad.sprite ? quad.sprite->name : "");
    return names;
}

// The tolerance of a thousandth of a pixel absorbs float rounding from scaling and rotation.
void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

// A 1x2 unit sprite pivoted a quarter from its left and its bottom, a 500x1000
// screen and a camera of size 5 at (1, 0): 100 pixels per unit, the world's
// (1, 0) at the screen's centre (250, 500).
class RenderBackendTest : public enginetest::SpriteManifestFixture {
protected:
    void SetUp() override {
        SpriteManifestFixture::SetUp();
        // Sizing the image by PixelsPerUnit keeps the sprite 1x2 units whatever that constant is.
        const int unit = static_cast<int>(engine::SpriteCatalog::PixelsPerUnit);
        WriteSvg("post.svg", unit, 2 * unit);
        // One image under seven names: the order tests tell sprites apart by name alone, and the
        // geometry tests use post, the one whose pivot is off the corner.
        Write("sprites.json", R"({"post": {"file": "post.svg", "pivot": [0.25, 0.25]},
                                  "a": {"file": "post.svg", "pivot": [0, 0]},
                                  "b": {"file": "post.svg", "pivot": [0, 0]},
                                  "c": {"file": "post.svg", "pivot": [0, 0]},
                                  "d": {"file": "post.svg", "pivot": [0, 0]},
                                  "e": {"file": "post.svg", "pivot": [0, 0]},
                                  "f": {"file": "post.svg", "pivot": [0, 0]}})");
        catalog = engine::SpriteCatalog::Load(directory);
        backend.emplace(catalog);
        world.Service<engine::Screen>().SetSize(500, 1000);
        auto& cameraObject = world.CreateObject("camera");
        cameraObject.GetTransform().SetPosition({1, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        // Half the visible height in units, so 1000 pixels / (2 * 5) gives the 100 pixels per
        // unit.
        camera->orthographicSize = 5;
    }

    // The order of calls matters: it is the creation order, which decides between sprites of equal
    // sortingOrder. The name need not be in the catalog, and the returned reference lasts only as
    // long as its object.
    engine::SpriteRenderer& AddSprite(const char* sprite, int order = 0, engine::Vec3 position = {}) {
        auto& object = world.CreateObject(sprite);
        object.GetTransform().SetPosition(position);
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = engine::Sprite{sprite};
        renderer.sortingOrder = order;
        return renderer;
    }

    // A fatal ASSERT cannot be used in a function that returns a value, so a wrong count is
    // recorded and an empty quad stands in, which avoids indexing an empty vector.
    engine::SpriteQuad OnlyQuad() {
        auto frame = backend->Collect(world);
        EXPECT_EQ(frame.sprites.size(), 1u);
        return frame.sprites.empty() ? engine::SpriteQuad{} : frame.sprites[0];
    }

    engine::World world;
    engine::SpriteCatalog catalog;
    // Empty until SetUp, because it is built from the loaded catalog. Being declared after world
    // and catalog, it is destroyed before them.
    std::optional<RecordingBackend> backend;
    engine::Camera* camera = nullptr;
};

TEST_F(RenderBackendTest, DrawsByOrderThenCreation) {
    AddSprite("a", 5);
    AddSprite("b", -3);
    AddSprite("c", 5);
    AddSprite("post", -3);
    // Order -3 comes before 5; within each, the earlier created goes first, so b precedes post and
    // a precedes c.
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"b", "post", "a", "c"}));
}

TEST_F(RenderBackendTest, RenderersThatComeBackTakeTheirPlaceAgainAndNewNamesAreLookedUp) {
    auto& a = AddSprite("a");
    auto& b = AddSprite("b");
    auto& c = AddSprite("c");
    // Collecting once first means the changes below meet a backend that has already drawn all
    // three.
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"a", "b", "c"}));
    // Three ways to leave the frame: a disabled component, an inactive object and a destroyed one.
    a.SetEnabled(false);
    b.Object().SetActive(false);
    world.DestroyImmediate(c.Object());
    AddSprite("post");
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"post"}));
    b.Object().SetActive(true);
    a.SetEnabled(true);
    a.sprite = engine::Sprite{"c"};
    // Although b came back before a, a's renderer is drawn first again, now under the name c. Post
    // was created last and stays last.
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"c", "b", "post"}));
}

// Renderers that go only clear their place; the places are closed once as many have gone as are
// left. Either way the rest are drawn in creation order, and one that comes back after the close
// takes its place again.
TEST_F(RenderBackendTest, RenderersThatGoLeaveTheRestInOrderBeforeAndAfterTheirPlacesClose) {
    std::vector<engine::SpriteRenderer*> renderers;
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) renderers.push_back(&AddSprite(name));
    backend->Collect(world);
    // Two gone against four left, so the places are not closed yet. The destroyed renderer's
    // pointer dangles from here on and is not used again.
    renderers[1]->SetEnabled(false);
    world.DestroyImmediate(renderers[4]->Object());
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"a", "c", "d", "f"}));
    // Now four are gone and two left, which is past the point of closing.
    renderers[0]->SetEnabled(false);
    renderers[2]->SetEnabled(false);
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"d", "f"}));
    renderers[5]->SetEnabled(false);
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"d"}));
    // They return in reverse, f before c, to show that creation order decides and not the order of
    // enabling.
    renderers[5]->SetEnabled(true);
    renderers[2]->SetEnabled(true);
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"c", "d", "f"}));
}

TEST_F(RenderBackendTest, OverlaysAddTheirLayersOverTheWorldUntilRemoved) {
    AddSprite("post");
    auto& registry = world.Service<engine::DrawRegistry>();
    // The callback runs on each Collect and appends to that frame, until RemoveOverlay is called
    // with this id.
    auto id = registry.AddOverlay([](engine::DrawList& frame) {
        engine::DrawLayer panel;
        panel.sprites.push_back({nullptr, {}, {0, 0, 1, 1}});
        panel.texts.push_back({"Paused", 20, engine::Color::White(), {250, 500}, {0.5f, 0.5f}});
        frame.overlays.push_back(std::move(panel));
    });
    auto frame = backend->Collect(world);
    // The panel's quad stays in its own layer, so the world's sprites are still just post.
    EXPECT_EQ(SpriteNames(frame), (std::vector<std::string>{"post"}));
    ASSERT_EQ(frame.overlays.size(), 1u);
    EXPECT_EQ(frame.overlays[0].texts.at(0).text, "Paused");
    registry.RemoveOverlay(id);
    EXPECT_TRUE(backend->Collect(world).overlays.empty());
}

TEST_F(RenderBackendTest, OnlyEnabledRenderersOfActiveObjectsWithAKnownSpriteAreDrawn) {
    AddSprite("a").SetEnabled(false);
    AddSprite("b").Object().SetActive(false);
    AddSprite("");
    // A name the catalog does not hold is skipped without an error.
    AddSprite("unknown");
    auto& kept = AddSprite("c");
    // An object kept across loads is still drawn, and still ahead of the later created post.
    world.KeepAcrossLoads(kept.Object());
    AddSprite("post");
    EXPECT_EQ(SpriteNames(backend->Collect(world)), (std::vector<std::string>{"c", "post"}));
}

TEST_F(RenderBackendTest, PivotSitsOnThePositionThroughTheCamera) {
    AddSprite("post", 0, {2, 1, 7});
    auto quad = OnlyQuad();
    // The pivot (2, 1) lands 1 unit right of and 1 unit above the centre; height z is not drawn.
    ExpectNear(quad.corners[0], {325, 550});  // bottom-left: a quarter of the sprite left and below
    // The sprite covers 100x200 pixels and its pivot lands at (350, 600). The first corner is
    // therefore (350 - 25, 600 - 50), and the others follow counter-clockwise.
    ExpectNear(quad.corners[1], {425, 550});
    ExpectNear(quad.corners[2], {425, 750});
    ExpectNear(quad.corners[3], {325, 750});
}

TEST_F(RenderBackendTest, ScaleRotationAndFlipsTurnAboutThePivot) {
    auto& renderer = AddSprite("post", 0, {1, 0, 0});
    renderer.GetTransform().SetLocalScale({2, 1, 1});
    renderer.GetTransform().SetLocalRotation(90);
    auto quad = OnlyQuad();
    // Scaled to 2x2, then turned a quarter counter-clockwise about the pivot at the screen's centre.
    ExpectNear(quad.corners[0], {300, 450});
    // Before the turn this corner is 150 right of and 150 above the pivot at (250, 500); a quarter
    // turn makes that 150 left and 150 above.
    ExpectNear(quad.corners[2], {100, 650});

    renderer.GetTransform().SetLocalScale({1, 1, 1});
    renderer.GetTransform().SetLocalRotation(0);
    renderer.flipX = true;
    renderer.flipY = true;
    quad = OnlyQuad();
    // The image's bottom-left corner is now up and to the right of the pivot.
    ExpectNear(quad.corners[0], {275, 550});
    // Unflipped, this corner is 75 right and 150 up from the pivot; both signs change, giving (250
    // - 75, 500 - 150).
    ExpectNear(quad.corners[2], {175, 350});
}

TEST_F(RenderBackendTest, ColourIsMultipliedByTheMaterialTint) {
    auto& renderer = AddSprite("post");
    renderer.color = {1, 0.5f, 0.5f, 1};
    renderer.materialColor = {1, 1, 1, 0.5f};
    // The product is taken per channel, alpha included: 1 * 0.5 gives the final 0.5.
    EXPECT_EQ(OnlyQuad().color, (engine::Color{1, 0.5f, 0.5f, 0.5f}));
}

TEST_F(RenderBackendTest, TheFirstEnabledCameraShowsTheFrame) {
    camera->SetEnabled(false);
    auto& second = world.CreateObject("second").AddComponent<engine::Camera>();
    second.orthographicSize = 2.5f;
    second.backgroundColor = {0.2f, 0.3f, 0.4f, 1};
    auto frame = backend->Collect(world);
    // 1000 pixels / (2 * 2.5) units.
    EXPECT_FLOAT_EQ(frame.pixelsPerUnit, 200);
    EXPECT_EQ(frame.background, second.backgroundColor);

    second.SetEnabled(false);
    AddSprite("post");
    // With no camera enabled, even a drawable sprite is left out.
    EXPECT_TRUE(backend->Collect(world).sprites.empty());
}

TEST_F(RenderBackendTest, TextHangsOnItsAnchorAndScalesWithTheScreenHeight) {
    auto& text = world.CreateObject("label").AddComponent<engine::TextRenderer>();
    text.text = "3 hearts";
    text.fontSize = 48;
    text.anchor = {1, 1};
    text.offset = {-96, -48};
    text.pivot = {1, 1};
    // Its text is never set, and it must add no entry to the frame.
    world.CreateObject("empty").AddComponent<engine::TextRenderer>();
    auto frame = backend->Collect(world);
    ASSERT_EQ(frame.texts.size(), 1u);
    // The screen is 1000 pixels high against a reference of 960.
    float scale = 1000.0f / 960.0f;
    EXPECT_FLOAT_EQ(frame.texts[0].pixelSize, 48 * scale);
    // The anchor (1, 1) is the screen's top-right corner, and the offset grows with the same scale
    // as the font: 96 becomes 100 and 48 becomes 50, so the text hangs at (400, 950).
    ExpectNear(frame.texts[0].position, {500 - 96 * scale, 1000 - 48 * scale});
    EXPECT_EQ(frame.texts[0].pivot, (engine::Vec2{1, 1}));
}

TEST_F(RenderBackendTest, AnAttachedBackendDrawsInEveryFrameUntilDetached) {
    AddSprite("post");
    backend->Attach(world);
    world.Step(1.0f / 60);
    world.Step(1.0f / 60);
    backend->Detach();
    world.Step(1.0f / 60);
    // The third step comes after Detach and adds no frame.
    EXPECT_EQ(backend->frames.size(), 2u);
}

}  // namespace
