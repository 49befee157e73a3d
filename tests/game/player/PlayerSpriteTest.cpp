/*
 * Checks which of two sprites the player shows at heights near zero. Each case gives a fresh
 * object its height and sprites, lets one step run the component, and reads the name left in the
 * renderer.
 */
#include "game/player/PlayerSprite.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/SpriteRenderer.h"
#include "engine/World.h"

namespace {

struct HeightCase {
    float y;
    const char* shown;
};

void PrintTo(const HeightCase& c, std::ostream* os) { *os << "y " << c.y; }

class Heights : public ::testing::TestWithParam<HeightCase> {};

// The height is rounded first, a tie to the even number, then compared with the border at 0.
TEST_P(Heights, ShowTheBackBelowTheBorderAndTheFrontOtherwise) {
    engine::World world;
    auto& object = world.CreateObject("Player");
    object.GetTransform().SetPosition({0, GetParam().y, 0});
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    auto& view = object.AddComponent<player::PlayerSprite>();
    view.spriteRenderer = renderer;
    view.frontSprite = engine::Sprite{"front"};
    view.backSprite = engine::Sprite{"back"};
    world.Step(0.02f);

    EXPECT_EQ(renderer.sprite.name, GetParam().shown);
}

// -0.5 ties to 0 and shows the front, while -0.51 rounds to -1 and shows the back. -1.5 ties to
// -2, and 0.4 falls to 0.
INSTANTIATE_TEST_SUITE_P(AroundZero, Heights,
                         ::testing::Values(HeightCase{-0.5f, "front"}, HeightCase{-0.51f, "back"},
                                           HeightCase{-1.5f, "back"}, HeightCase{0.4f, "front"},
                                           HeightCase{-4.0f, "back"}));

}  // namespace
