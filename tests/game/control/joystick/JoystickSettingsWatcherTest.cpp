/*
 * Checks how the joystick settings watcher loads its values from SettingsPrefs, writes them back
 * and publishes each set. Every call to the fixture's Watcher makes a new object with its own
 * watcher, but a second one gives way while the first lives. A test that wants fresh values
 * therefore has to destroy the old watcher first.
 */
#include "game/control/joystick/JoystickSettingsWatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/control/ControlRig.h"
#include "game/preferences/SettingsPrefs.h"
#include "rx/SubscriptionBag.h"

namespace {

using control::joystick::JoystickSettingsWatcher;
using preferences::SettingsPrefs;

class JoystickSettingsWatcherTest : public ::testing::Test, public control_test::ControlRig {
protected:
    JoystickSettingsWatcher& Watcher() { return world.CreateObject("Settings").AddComponent<JoystickSettingsWatcher>(); }
};

TEST_F(JoystickSettingsWatcherTest, ReadsTheStoredSettingsOrTheDefaults) {
    auto& first = Watcher();
    EXPECT_EQ(first.GetJoystickWidthScaleFactor(), 1.0f);
    EXPECT_EQ(first.GetNeutralAreaValue(), 0.3f);
    world.DestroyImmediate(first.Object());

    SettingsPrefs::SetJoystickWidthScaleFactor(1.4f);
    SettingsPrefs::SetNeutralArea(0.2f);
    auto& next = Watcher();
    EXPECT_EQ(next.GetJoystickWidthScaleFactor(), 1.4f);
    EXPECT_EQ(next.GetNeutralAreaValue(), 0.2f);
}

TEST_F(JoystickSettingsWatcherTest, EverySetIsStoredAndToldAndALaterWatcherRemovesItself) {
    auto& watcher = Watcher();
    std::vector<float> widths, areas;
    rx::SubscriptionBag bag;
    watcher.ObserveJoystickWidthScaleFactor().Subscribe([&](float v) { widths.push_back(v); }).AddTo(bag);
    watcher.ObserveNeutralAreaValue().Subscribe([&](float v) { areas.push_back(v); }).AddTo(bag);

    // Holds the object instead of the component, because the component is gone after the frame and
    // a reference to it would dangle.
    engine::SceneObject& later = Watcher().Object();
    Frame();
    EXPECT_EQ(JoystickSettingsWatcher::Instance(), &watcher);
    EXPECT_EQ(later.GetComponent<JoystickSettingsWatcher>(), nullptr) << "the component goes, its object stays";

    watcher.SetJoystickWidthScaleFactor(1.2f);
    watcher.SetNeutralAreaValue(0.3f);
    // Subscribing delivers the current value at once, so each list starts with the default before
    // the first set adds to it.
    EXPECT_EQ(widths, (std::vector<float>{1.0f, 1.2f}));
    EXPECT_EQ(areas, (std::vector<float>{0.3f, 0.3f})) << "an unchanged value is told too";
    EXPECT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), 1.2f);
}

}  // namespace
