#include "game/enemy/specific/ProtectionBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "rx/SubscriptionBag.h"

namespace {

using enemy::specific::ProtectionBar;

// A bar with its fill, watched from the start. Frames are 0.25 s, so the
// default drain takes 0.025 (half a push) a frame.
struct BarRig {
    engine::World world;
    engine::SceneObject& object = world.CreateObject("bar");
    engine::ui::Image& fill = object.CreateChild("fill").AddComponent<engine::ui::Image>();
    ProtectionBar& bar = [this]() -> ProtectionBar& {
        auto& b = object.AddComponent<ProtectionBar>();
        b.healthImage = fill;
        return b;
    }();
    std::vector<float> published;
    rx::SubscriptionBag bag;

    BarRig() {
        bar.ObserveProtection().Subscribe([this](float p) { published.push_back(p); }).AddTo(bag);
    }
    void Frame() { world.Step(0.25f); }
    void Push(int times) {
        for (int i = 0; i < times; ++i) bar.Push();
    }
};

TEST(ProtectionBarTest, UntouchedItStaysFullAndIsToldOnce) {
    BarRig rig;
    for (int i = 0; i < 5; ++i) rig.Frame();
    EXPECT_EQ(rig.published, std::vector<float>{1});
    EXPECT_FLOAT_EQ(rig.fill.fillAmount, 1);
}

// Pushes show in the next update, drained by 0.025 a frame from then on; pushes
// beyond an empty bar are clamped to it, and the drain of that update starts from the clamped value.
TEST(ProtectionBarTest, PushesLowerItAndTheDrainRefillsIt) {
    BarRig rig;
    rig.Push(6);  // 0.3
    rig.Frame();  // shows 0.7, then 0.275 is left
    rig.Frame();  // shows 0.725
    rig.Frame();  // shows 0.75
    ASSERT_EQ(rig.published.size(), 3u);
    EXPECT_FLOAT_EQ(rig.published[0], 0.7f);
    EXPECT_FLOAT_EQ(rig.published[1], 0.725f);
    EXPECT_FLOAT_EQ(rig.published[2], 0.75f);
    EXPECT_FLOAT_EQ(rig.fill.fillAmount, 0.75f);

    rig.Push(30);  // far past empty
    rig.Frame();
    rig.Frame();
    EXPECT_FLOAT_EQ(rig.published[3], 0);
    EXPECT_NEAR(rig.published[4], 0.025f, 1e-6f);
}

// A subscriber that resets the bar when it empties leaves it full from that frame on:
// the drain then takes it below 0 until the next update's clamp.
TEST(ProtectionBarTest, AResetInsideThePublicationShowsFullProtectionNext) {
    BarRig rig;
    rig.bar.ObserveProtection()
        .Subscribe([&rig](float p) {
            if (p == 0) rig.bar.Reset();
        })
        .AddTo(rig.bag);
    rig.Push(20);
    rig.Frame();
    rig.Frame();
    EXPECT_EQ(rig.published, (std::vector<float>{0, 1}));
}

}  // namespace
