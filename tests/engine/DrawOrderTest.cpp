#include <gtest/gtest.h>

#include <vector>

#include "engine/DrawRegistry.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/World.h"

namespace {

// A world nobody draws, as in a headless run: sprites and texts come and go every frame,
// and the lists of what would be drawn keep no more places than twice those still there.
TEST(DrawOrder, ListsThatNobodyReadsStayWithinTwiceTheirEntries) {
    engine::World world;
    auto& registry = world.Service<engine::DrawRegistry>();
    std::vector<engine::SceneObject*> alive;
    for (int frame = 0; frame < 2000; ++frame) {
        auto& object = world.CreateObject("bullet");
        object.AddComponent<engine::SpriteRenderer>();
        object.AddComponent<engine::TextRenderer>();
        alive.push_back(&object);
        if (alive.size() > 10) {
            world.Destroy(*alive.front());
            alive.erase(alive.begin());
        }
        world.Step(1 / 60.0f);
    }
    EXPECT_LE(registry.Sprites().PlaceCount(), 2 * alive.size());
    EXPECT_LE(registry.Texts().PlaceCount(), 2 * alive.size());
}

}  // namespace
