/*
 * Plays the tutorial from greeting to duel and checks what ends each lesson, what the mage may do
 * meanwhile and how the scene is left. The fixture boots the scenes and offers lookups in the
 * active scene, taps on drawn elements and steps of the player. Tests jump to a lesson with
 * SkipTo, act, run frames and compare counters, health or panels. Time passes only through Frames,
 * so the waits are chosen against the mage's two-second beat. Lookups go to the scene active at
 * the moment of the call, so after a scene change they find the new scene's objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/BootScene.h"
#include "content/ContentRig.h"
#include "content/MainMenuScene.h"
#include "content/TutorialScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Localization.h"
#include "engine/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/battle/TutorialGameController.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/control/InputTypeWatcher.h"
#include "game/enemy/TutorialMage.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerShooter.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/tutorial/InputHintText.h"
#include "game/tutorial/PlayerDodgeCounter.h"
#include "game/tutorial/PlayerShooterCounter.h"
#include "game/tutorial/PlayerStepsCounter.h"
#include "game/tutorial/StepsProgress.h"
#include "game/tutorial/Tutorial.h"
#include "game/ui/screens/base/Screen.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"

namespace {

using Way = tutorial::InputHintText::Way;

// Indices of the lessons as the scene lays them out.
constexpr int Greeting = 0;
constexpr int StepLeft = 1;
constexpr int StepRight = 2;
constexpr int Dodge = 3;
constexpr int Shoot = 4;
constexpr int Duel = 5;

// The tutorial scene on a phone, played through its own components and a headless finger.
class TutorialSceneTest : public ::testing::Test {
protected:
    TutorialSceneTest() : rig("tutorial-scene") {
        auto& texts = engine::Localization::Instance();
        // The localization is one instance for the whole process, so the folder is read only when
        // no earlier test has loaded it.
        if (texts.AvailableLocales().empty()) texts.LoadFolder(std::filesystem::path(RINGBOUND_LOCALE_DIR));
        texts.SelectLocale("en");
        rig.world.SetInputBackend(&input);
        rig.world.Service<engine::Screen>().SetSize(540, 960);
        // The start scene makes the run's objects; the tutorial opens in place of the menu it asks for.
        rig.world.Scenes().LoadNow(content::BootScene::Name);
        rig.world.Scenes().Load(content::TutorialScene::Name);
        // The lookups below search the active scene, so these frames have to bring the tutorial up
        // before a test starts.
        Frames(2);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) rig.world.Step(1.0f / 60);
    }
    // Rounds to whole frames: 1.9 s gives 114 and 0.3 s gives 18.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }

    template <class T>
    T& Get() {
        // The first root with a match wins. A missing component throws, which fails the test with
        // a message instead of handing back a null reference.
        for (auto& root : rig.world.Scenes().Active().Roots())
            if (auto* found = root->GetComponentInChildren<T>(true)) return *found;
        throw std::logic_error("no such component in the scene");
    }
    // Searches depth first and tests an object before its children, so of several objects with one
    // name the first in the hierarchy is found. Names that repeat across panels need a search that
    // starts at the panel.
    static engine::SceneObject* Find(engine::SceneObject& object, const std::string& name) {
        if (object.name == name) return &object;
        for (auto& child : object.Children())
            if (auto* found = Find(*child, name)) return found;
        return nullptr;
    }
    engine::SceneObject* Find(const std::string& name) {
        for (auto& root : rig.world.Scenes().Active().Roots())
            if (auto* found = Find(*root, name)) return found;
        return nullptr;
    }
    bool IsShown(const std::string& name) {
        auto* object = Find(name);
        // A missing object and an inactive one both give false, so a false result does not tell
        // whether the object exists.
        return object && object->ActiveInHierarchy();
    }
    // Touches the middle of the named element under `panel`, down one frame and up the next.
    void Tap(const std::string& panel, const std::string& name) {
        // The panel has to exist, as its lookup is not checked; only the element inside it is.
        auto* object = Find(*Find(panel), name);
        ASSERT_TRUE(object) << name;
        // The tap aims at the rectangle's centre, so the layout is brought up to date before that
        // is read.
        engine::ui::Canvas::LayoutAll(rig.world);
        input.TouchDown(1, object->GetComponent<engine::ui::RectTransform>()->ScreenRect().Center());
        Frames(1);
        input.TouchUp(1);
        Frames(1);
    }

    tutorial::Tutorial& Lessons() { return Get<tutorial::Tutorial>(); }
    battle::TutorialGameController& Controller() { return Get<battle::TutorialGameController>(); }
    player::PlayerMovement& Movement() { return Get<player::PlayerMovement>(); }
    common::Health& PlayerHealth() { return Controller().PlayerHealth(); }
    enemy::TutorialMage& Mage() { return Get<enemy::TutorialMage>(); }
    // An index out of range throws, because at() checks it.
    engine::SceneObject& Panel(int index) { return *Lessons().tutorialScreens.at(index); }
    int PlayerCell() { return Movement().CurrPosition().angle; }

    // One step, given the time to finish and recharge.
    void Step(bool left) {
        if (left)
            Movement().GoLeft();
        else
            Movement().GoRight();
        Seconds(0.3f);
    }
    // Goes forward only, one lesson at a time and without playing them; from a later lesson it
    // changes nothing but the two frames.
    void SkipTo(int lesson) {
        while (Lessons().Index() < lesson) Lessons().Next();
        Frames(2);
    }
    int MageShots() {
        int count = 0;
        for (auto& root : rig.world.Scenes().Active().Roots())
            for (auto* bullet : root->GetComponentsInChildren<attacks::bullets::fromToBullet::PlainFromToBullet>())
                count += bullet->Object().tag == "PlainBullet";
        return count;
    }

    // The frames until one of the mage's shots is in the air, at most a little over its beat.
    bool WaitForShot() {
        // 150 frames are 2.5 s, half a second more than the beat, so a mage that holds its attacks
        // ends the wait with false.
        for (int i = 0; i < 150 && MageShots() == 0; ++i) Frames(1);
        // Exactly one shot must be flying; a second one at the same time also gives false.
        return MageShots() == 1;
    }

    contenttest::ContentRig rig;
    engine::HeadlessInput input;
};

TEST_F(TutorialSceneTest, TheGreetingHoldsBothSidesUntilAWayToSteerIsPicked) {
    EXPECT_EQ(Lessons().Index(), Greeting);
    EXPECT_TRUE(Panel(Greeting).ActiveInHierarchy());
    for (int i = StepLeft; i <= Duel; ++i) EXPECT_FALSE(Panel(i).ActiveInHierarchy()) << i;
    int cell = PlayerCell();
    Movement().GoLeft();
    // The wait is longer than the two-second beat, so a mage free to attack would have shot by
    // now.
    Seconds(2.5f);
    EXPECT_EQ(PlayerCell(), cell) << "stepping is locked";
    EXPECT_EQ(MageShots(), 0) << "the mage holds its attacks";

    Tap("Greeting", "Joystick");
    EXPECT_EQ(control::InputTypeWatcher::Instance()->GetCurrentControllerType(), data::InputType::Joystick);
    EXPECT_EQ(Lessons().Index(), StepLeft);
    // The same step as the locked one above, which shows that picking a way to steer is what frees
    // the player.
    Step(true);
    EXPECT_NE(PlayerCell(), cell);
}

TEST_F(TutorialSceneTest, AStepsLessonEndsWhenItsCountRisesToItsGoal) {
    SkipTo(StepLeft);
    auto& counter = *Panel(StepLeft).GetComponent<tutorial::PlayerStepsCounter>();
    // A step back at 0 stays at 0; later ones undo progress.
    struct Move {
        bool left;
        int count;
    };
    auto& progress = *Panel(StepLeft).GetComponent<tutorial::StepsProgress>();
    // Starting from 0, a step right stays at 0, two left give 1 and 2, one right takes it back to
    // 1 and one left gives 2 again. The lesson must not move on during any of these.
    for (Move move : {Move{false, 0}, Move{true, 1}, Move{true, 2}, Move{false, 1}, Move{true, 2}}) {
        Step(move.left);
        EXPECT_EQ(counter.Counter(), move.count);
        EXPECT_EQ(Lessons().Index(), StepLeft);
        int lit = 0;
        // The comparison adds 1 for a gem in the lit colour, so lit must equal the steps counted
        // so far.
        for (auto& gem : progress.gems) lit += gem->color == progress.litColour;
        EXPECT_EQ(lit, move.count) << "a gem for each step counted";
    }
    // This step takes the count from 2 to its goal of 3, and the next lesson opens.
    Step(true);
    EXPECT_EQ(Lessons().Index(), StepRight);
    auto& right = *Panel(StepRight).GetComponent<tutorial::PlayerStepsCounter>();
    for (int i = 0; i < 2; ++i) Step(false);
    EXPECT_EQ(right.Counter(), 2);
    // Were it still listening, the two steps right would have taken it from 3 down to 1.
    EXPECT_EQ(counter.Counter(), 3) << "a hidden lesson no longer counts";
    Step(false);
    EXPECT_EQ(Lessons().Index(), Dodge);
}

TEST_F(TutorialSceneTest, TheDodgeLessonCountsDownTheShotsLetPastAndEndsAtItsCount) {
    SkipTo(Dodge);
    auto* count = Find(*Find("Dodge"), "Count")->GetComponent<engine::ui::Text>();
    auto& dodges = Get<tutorial::PlayerDodgeCounter>();
    // Holds the text from before the first dodge, so two increments give the three texts compared
    // below.
    std::vector<std::string> shown{count->Shown()};
    for (int i = 0; i < 2; ++i) {
        // The counter is raised by hand, so this test needs no shot and no waiting.
        dodges.Increment();
        shown.push_back(count->Shown());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Shots to dodge: 3", "Shots to dodge: 2", "Shots to dodge: 1"}));
    EXPECT_EQ(Lessons().Index(), Dodge);
    dodges.Increment();
    EXPECT_EQ(Lessons().Index(), Shoot);
    // A set canShoot means that the mage holds its attacks, the opposite of what the name
    // suggests; the table of flags further down shows it.
    EXPECT_TRUE(Mage().canShoot) << "the mage holds again once the lesson is over";
}

TEST_F(TutorialSceneTest, TheMageShootsEveryTwoSecondsAndOnlyAShotThatLandsUntouchedCountsAsDodged) {
    SkipTo(Dodge);
    auto& dodges = Get<tutorial::PlayerDodgeCounter>();
    // With the two frames of SkipTo this makes 116 frames, just short of the 120 in two seconds.
    // The next 12 frames bring it to 128, past the first shot.
    Seconds(1.9f);
    EXPECT_EQ(MageShots(), 0);
    Seconds(0.2f);
    EXPECT_EQ(MageShots(), 1);
    // Standing still: the shot hits and is not counted.
    Seconds(1.5f);
    EXPECT_EQ(dodges.Count(), 0);
    // The player starts with three hearts, so one hit leaves two.
    EXPECT_EQ(PlayerHealth().HealthCount(), 2);
    // Stepping aside as the next one leaves: it lands on the empty cell.
    ASSERT_TRUE(WaitForShot());
    // The step comes right after the shot is first seen, so the cell it was aimed at is empty when
    // it lands.
    Step(true);
    // The step's 0.3 s and this wait make 1.5 s, less than the beat, so the shot can land before
    // another one leaves.
    Seconds(1.2f);
    EXPECT_EQ(dodges.Count(), 1);
    // A shot cleared by force is not dodged either.
    ASSERT_TRUE(WaitForShot());
    for (auto& root : rig.world.Scenes().Active().Roots())
        for (auto* bullet : root->GetComponentsInChildren<attacks::bullets::fromToBullet::PlainFromToBullet>())
            if (bullet->Object().tag == "PlainBullet") bullet->ForceDestroy();
    // Leaves time for a late count to show up, while the next shot is still to come.
    Seconds(1);
    EXPECT_EQ(dodges.Count(), 1);
}

TEST_F(TutorialSceneTest, ShotsCountOnlyFromTheMarkSevenCellsClockwiseAndTheLastStartsTheDuel) {
    SkipTo(Shoot);
    auto& counter = *Panel(Shoot).GetComponent<tutorial::PlayerShooterCounter>();
    const int start = PlayerCell();
    EXPECT_EQ(counter.targetPosition.angle, common::FieldPositionHelper::FindPlayerAngle(7));
    ASSERT_TRUE(counter.instance);
    // The mark drawn in the scene has to stand where the counter looks for the player.
    EXPECT_EQ(counter.instance->GetTransform().Position().x, counter.targetPosition.position.x);

    // One cell short of the mark: shots fly, none counts.
    for (int i = 0; i < 4; ++i) Step(false);
    // Leaves a second in which shots could be counted, so the 0 below is due to the cell and not
    // to a lack of time.
    Seconds(1);
    EXPECT_EQ(counter.Counter(), 0);
    // The fifth step right reaches the mark. Seven cells one way and five the other fit a ring of
    // twelve.
    Step(false);
    EXPECT_EQ(PlayerCell(), counter.targetPosition.angle);
    EXPECT_NE(PlayerCell(), start);

    // Hidden and shown again, the lesson marks the cell seven clockwise from here; the count stays.
    Seconds(0.5f);
    const int kept = counter.Counter();
    // With a count of 0 the later check that the count is kept would prove nothing, so the test
    // stops here.
    ASSERT_GT(kept, 0);
    Panel(Shoot).SetActive(false);
    Frames(1);
    EXPECT_FALSE(counter.instance) << "the mark goes with its lesson";
    // Showing the panel again measures the mark anew from where the player stands, while the count
    // carries on from its old value.
    Panel(Shoot).SetActive(true);
    Frames(1);
    EXPECT_EQ(counter.targetPosition.angle, common::FieldPositionHelper::FindPlayerAngle(7));
    EXPECT_EQ(counter.Counter(), kept);

    // Back on the first mark the count goes on to its goal, and the duel begins.
    for (int i = 0; i < 7; ++i) Step(true);
    Seconds(3);
    EXPECT_EQ(Lessons().Index(), Duel);
    // With the hold lifted and neither side protected any longer, the duel can be fought and won.
    EXPECT_FALSE(Mage().canShoot);
    EXPECT_FALSE(Mage().health->IsImmortal());
    EXPECT_FALSE(PlayerHealth().BlockDamage());
}

TEST_F(TutorialSceneTest, ThePlayerNeverFallsInTheTutorial) {
    SkipTo(Dodge);
    // Two off three hearts leave one, the state in which the block sets in.
    PlayerHealth().Damage(2, false);
    EXPECT_EQ(PlayerHealth().HealthCount(), 1);
    EXPECT_TRUE(PlayerHealth().BlockDamage()) << "at one hit point the lessons block every hit";
    // The hit comes with the other flag value than the one before, and the block stops it as well.
    PlayerHealth().Damage(1, true);
    EXPECT_EQ(PlayerHealth().HealthCount(), 1);

    // The duel lifts the block: a fall there gets the hearts back.
    Controller().SetPlayerImmortal(false);
    // Takes the last heart, so the count of 3 below can only come from the refill.
    PlayerHealth().Damage(1, true);
    EXPECT_EQ(PlayerHealth().HealthCount(), 3);
    // A hit of two from two skips the protection, and still stands up again.
    PlayerHealth().Damage(1, true);
    PlayerHealth().Damage(2, true);
    // 3 less 1 is 2, less 2 is 0, and the fall refills to 3.
    EXPECT_EQ(PlayerHealth().HealthCount(), 3);
}

TEST_F(TutorialSceneTest, TheMagesFallShowsTheEndPanelWhichStoresTheTutorialAndLeadsOnAtOnce) {
    SkipTo(Duel);
    // Checked before the fall, so that the stored flag further down is known to come from the end
    // panel.
    EXPECT_FALSE(preferences::TutorialPrefs::IsTutorialCompleted());
    // Damage as large as the health left brings the mage down in one hit.
    Mage().health->Damage(Mage().health->HealthCount(), true);
    Frames(1);
    EXPECT_TRUE(IsShown("WinScreen"));
    EXPECT_TRUE(preferences::TutorialPrefs::IsTutorialCompleted());
    EXPECT_TRUE(Mage().canShoot) << "the mage holds its attacks";
    // Shooting and stepping are locked separately: the shooter is locked here, while the step
    // below still has to move the player.
    EXPECT_TRUE(Get<player::PlayerShooter>().IsLocked());
    int cell = PlayerCell();
    Step(true);
    EXPECT_NE(PlayerCell(), cell) << "the player may still step";

    // Pressed a few frames after the panel came up, so the button must not be held back as some
    // buttons in battle are.
    Tap("WinScreen", "ToBattles");
    EXPECT_EQ(rig.world.GetClock().TimeScale(), 1);
}

TEST_F(TutorialSceneTest, LeavingFromThePauseStoresTheTutorialAsDoneWithTimeRunning) {
    SkipTo(Dodge);
    Tap("MainScreen", "PauseButton");
    EXPECT_TRUE(IsShown("PauseScreen"));
    // Time stands still from here on, yet the tap on Exit has to work, so the panel must not
    // depend on game time.
    EXPECT_EQ(rig.world.GetClock().TimeScale(), 0);
    EXPECT_FALSE(preferences::TutorialPrefs::IsTutorialCompleted());
    Tap("PauseScreen", "Exit");
    EXPECT_TRUE(preferences::TutorialPrefs::IsTutorialCompleted());
    EXPECT_EQ(rig.world.GetClock().TimeScale(), 1);
    Seconds(0.5f);  // the curtain falls
    // Stops the test if another scene is active, since the navigator is looked up in that scene
    // and a failed lookup throws.
    ASSERT_EQ(rig.world.Scenes().ActiveName(), content::MainMenuScene::Name);
    EXPECT_TRUE(Get<ui::screens::menu::MainMenuNavigator>().mainMenuScreen->IsShown())
        << "the menu with its figure, not the level board";
}

// The tutorial holds the mage by its own flag; the lock every boss has only decides whether hits hurt it.
TEST_F(TutorialSceneTest, OnlyItsHoldFlagStopsTheMagesAttacksNeverItsLock) {
    // The expected shots follow canShoot alone: 1 when it is false, 0 when it is true, whatever
    // the lock says. The four cases cover both values of both flags.
    struct Case {
        bool isLocked;
        bool canShoot;
        int shots;
    };
    for (Case c : {Case{false, false, 1}, Case{true, false, 1}, Case{false, true, 0}, Case{true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << "locked " << c.isLocked << ", held " << c.canShoot);
        // The mage is held while old bullets are cleared, so that no new one leaves in the frame
        // in between and spoils the count.
        Mage().canShoot = true;
        for (auto& root : rig.world.Scenes().Active().Roots())
            for (auto* bullet : root->GetComponentsInChildren<attacks::bullets::fromToBullet::PlainFromToBullet>())
                bullet->ForceDestroy();
        Frames(1);
        Mage().SetIsLocked(c.isLocked);
        Mage().canShoot = c.canShoot;
        // A tenth of a second over the beat: enough for one shot and too short for a second.
        Seconds(2.1f);
        EXPECT_EQ(MageShots(), c.shots);
    }
}

TEST_F(TutorialSceneTest, TheHowToLinesNameWhatThePlayerPlaysWith) {
    SkipTo(StepLeft);
    auto* line = Find(*Find("StepLeft"), "HowTo")->GetComponent<engine::ui::Text>();
    struct Case {
        engine::InputDevice device;
        data::InputType type;
        const char* shown;
    };
    for (Case c : {Case{engine::InputDevice::Touch, data::InputType::Buttons, "Tap the left half of the screen, once a step."},
                   Case{engine::InputDevice::Touch, data::InputType::Joystick,
                        "Touch the screen and lean your finger to the left."},
                   Case{engine::InputDevice::Mouse, data::InputType::Buttons,
                        "Click the left half of the screen, once a step."},
                   Case{engine::InputDevice::Mouse, data::InputType::Joystick,
                        "Hold the mouse button and pull the pointer to the left."},
                   Case{engine::InputDevice::Keyboard, data::InputType::Joystick, "Press A or the left arrow key."},
                   Case{engine::InputDevice::Gamepad, data::InputType::Buttons,
                        "Press left on the d-pad or the stick."}}) {
        // The keyboard case sets the joystick type and still expects the line about keys, so the
        // device in use goes before the type.
        control::InputTypeWatcher::Instance()->SetCurrentControllerType(c.type);
        if (c.device == engine::InputDevice::Touch || c.device == engine::InputDevice::Mouse) {
            // The middle of the 540 pixel width. The touch is there to tell the game which device
            // is in use, and the same goes for the key below.
            input.TouchDown(2, {270, 900}, c.device);
            Frames(1);
            input.TouchUp(2);
        } else {
            input.PressKey(engine::Key::Up, c.device);
            Frames(1);
            input.ReleaseKey(engine::Key::Up);
        }
        // Gives the text one more frame after the release before it is read.
        Frames(1);
        EXPECT_EQ(line->Shown(), c.shown);
    }
}

}  // namespace
