/*
 * Follows the chosen input type on its way from Preferences through InputTypeWatcher to the two
 * controllers of a battle, and back into Preferences when it is changed. A test makes its watcher
 * with StartRun and, where the controllers matter, adds a manager with StartBattle. A stored
 * number is written before StartRun, so that the new watcher starts from it. The type is set
 * through the watcher, and the results are read from the controllers' objects, the stored setting
 * or a subscription.
 */
#include "game/control/InputTypeWatcher.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/control/ControlRig.h"
#include "engine/Preferences.h"
#include "engine/SceneObject.h"
#include "game/control/InputControllerManager.h"
#include "game/preferences/SettingsPrefs.h"
#include "rx/SubscriptionBag.h"

namespace {

using control::InputControllerManager;
using control::InputControllerType;
using data::InputType;
using control::InputTypeWatcher;

class Controller : public engine::Cloneable<Controller, InputControllerType> {};

// A battle scene's two controllers and their manager, after a watcher made from what is stored.
class InputTypeWatcherTest : public ::testing::Test, public control_test::ControlRig {
protected:
    void StartRun() { watcher = &world.CreateObject("Watcher").AddComponent<InputTypeWatcher>(); }
    // The manager switches the controllers from its creation on, so it is given them before.
    engine::SceneObject& StartBattle() {
        auto& object = world.CreateObject("Manager");
        object.SetActive(false);
        auto& manager = object.AddComponent<InputControllerManager>();
        manager.tapInputController = joystick;
        manager.buttonsInputController = buttons;
        object.SetActive(true);
        return object;
    }
    bool JoystickOn() const { return joystick.Object().ActiveSelf(); }
    bool ButtonsOn() const { return buttons.Object().ActiveSelf(); }

    InputTypeWatcher* watcher = nullptr;
    // These initialisers create objects in the world of ControlRig, which is a base class and so
    // is complete before the members here.
    Controller& joystick = world.CreateObject("Joystick").AddComponent<Controller>();
    Controller& buttons = world.CreateObject("Buttons").AddComponent<Controller>();
};

TEST_F(InputTypeWatcherTest, AFirstStartPlaysWithTheButtons) {
    StartRun();
    // No frame has run yet: the instance and its type must be in place as soon as the component is
    // added.
    ASSERT_EQ(InputTypeWatcher::Instance(), watcher);
    EXPECT_EQ(watcher->GetCurrentControllerType(), InputType::Buttons);
}

TEST_F(InputTypeWatcherTest, TheStoredTypeSwitchesTheBattlesControllersAndAnyOtherNumberMeansButtons) {
    // Only 1 turns the joystick on. 0 is the buttons' own number, while 2 and -1 try a number on
    // either side of the two known ones.
    for (auto [stored, joystickOn] : {std::pair{1, true}, std::pair{0, false}, std::pair{2, false}, std::pair{-1, false}}) {
        engine::Preferences::Instance().SetInt(preferences::SettingsPrefs::CurrentControllerKey, stored);
        StartRun();
        auto& battle = StartBattle();
        EXPECT_EQ(JoystickOn(), joystickOn) << stored;
        EXPECT_EQ(ButtonsOn(), !joystickOn) << stored;
        world.DestroyImmediate(battle);
        // The watcher has to go before the next pass, since a second one beside it would remove
        // itself and the new number would not be tried.
        world.DestroyImmediate(watcher->Object());
    }
}

TEST_F(InputTypeWatcherTest, ASwitchMidBattleSwapsTheControllersWithinTheCallAndIsStored) {
    StartRun();
    StartBattle();
    watcher->SetCurrentControllerType(InputType::Joystick);
    EXPECT_TRUE(JoystickOn());
    EXPECT_FALSE(ButtonsOn());
    // Read from the settings and not from the watcher, so this shows that the type was stored.
    EXPECT_EQ(preferences::SettingsPrefs::GetControllerType(), InputType::Joystick);
    watcher->SetCurrentControllerType(InputType::Buttons);
    EXPECT_FALSE(JoystickOn());
    EXPECT_TRUE(ButtonsOn());
}

TEST_F(InputTypeWatcherTest, SettingTheSameTypeStoresAndTellsAgain) {
    StartRun();
    std::vector<InputType> told;
    rx::SubscriptionBag bag;
    // Subscribing reports the current type at once, so told already holds one Buttons before
    // anything is set.
    watcher->ObserveInputController().Subscribe([&](InputType type) { told.push_back(type); }).AddTo(bag);
    int writes = 0;
    engine::Preferences::Instance().OnWrite([&](const std::string&) { ++writes; });
    watcher->SetCurrentControllerType(InputType::Buttons);
    // The callback refers to the local count, so it is taken off before that variable goes out of
    // scope.
    engine::Preferences::Instance().OnWrite(nullptr);
    EXPECT_EQ(told, (std::vector<InputType>{InputType::Buttons, InputType::Buttons}));
    EXPECT_EQ(writes, 1);
}

TEST_F(InputTypeWatcherTest, ASecondWatcherRemovesItselfAndTheFirstKeepsItsSubscribers) {
    StartRun();
    std::vector<InputType> told;
    rx::SubscriptionBag bag;
    watcher->ObserveInputController().Subscribe([&](InputType type) { told.push_back(type); }).AddTo(bag);

    // Added by hand and not with StartRun, which would point watcher at the later one.
    auto& later = world.CreateObject("Later");
    later.AddComponent<InputTypeWatcher>();
    Frame();
    EXPECT_EQ(InputTypeWatcher::Instance(), watcher);
    EXPECT_EQ(later.GetComponent<InputTypeWatcher>(), nullptr) << "the component goes, its object stays";
    watcher->SetCurrentControllerType(InputType::Joystick);
    // Buttons came with the subscription and Joystick from the call above; the second watcher's
    // coming and going added nothing between them.
    EXPECT_EQ(told, (std::vector<InputType>{InputType::Buttons, InputType::Joystick}));
}

}  // namespace
