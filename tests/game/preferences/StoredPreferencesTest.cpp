/*
 * Checks the typed accessors for settings, tutorial, story and options against the preferences
 * file beneath them. Tests either set values and reopen the store, or write a JSON file by hand
 * and open that, then compare what the accessors return with what the store or the file holds.
 * Because the store is shared by the whole process, the fixture points it at a folder of its own
 * and back to the default one afterwards. Log sinks count the warnings that unusable values cause
 * while they are read.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "game/preferences/GameDataUtils.h"
#include "game/preferences/OptionsPrefs.h"
#include "game/preferences/SettingsPrefs.h"
#include "game/preferences/TutorialPrefs.h"

namespace {

namespace fs = std::filesystem;
using data::InputType;
using engine::Preferences;
using preferences::GameDataUtils;
using preferences::OptionsPrefs;
using preferences::SettingsPrefs;
using preferences::TutorialPrefs;

class StoredPreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path() / ("ringbound-stored-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        Preferences::Open(folder);
    }
    void TearDown() override {
        // Leaves the test's folder before deleting it, so the shared store does not stay bound to
        // removed files.
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(folder);
    }

    // Starts the store again from a file written by hand, as a next run would read it.
    void Reopen(const std::string& fileText = {}) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the store reads it. Without text the file stays as the store last wrote it.
        if (!fileText.empty()) std::ofstream(folder / Preferences::FileName) << fileText;
        Preferences::Open(folder);
    }

    fs::path folder;
};

// A first start shows the story and the tutorial with the buttons; what the player then
// chooses is what the next run starts with.
TEST_F(StoredPreferencesTest, WhatIsSetIsReadInTheNextRunUnderTheKeysOfTheFile) {
    EXPECT_EQ(SettingsPrefs::GetControllerType(), InputType::Buttons);
    EXPECT_FALSE(TutorialPrefs::IsTutorialCompleted());
    EXPECT_FALSE(GameDataUtils::IsGameStoryWatched());

    SettingsPrefs::SetControllerType(InputType::Joystick);
    SettingsPrefs::SetNeutralArea(0.45f);
    SettingsPrefs::SetJoystickWidthScaleFactor(1.25f);
    TutorialPrefs::SetTutorialCompleted();
    GameDataUtils::SetGameStoryWatched(true);
    Reopen();

    EXPECT_EQ(SettingsPrefs::GetControllerType(), InputType::Joystick);
    EXPECT_EQ(SettingsPrefs::GetNeutralArea(), 0.45f);
    EXPECT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), 1.25f);
    EXPECT_TRUE(TutorialPrefs::IsTutorialCompleted());
    EXPECT_TRUE(GameDataUtils::IsGameStoryWatched());
    auto& store = Preferences::Instance();
    // The fallback of -1 is a value no setter here writes, so a misspelt or missing key cannot
    // pass for a stored one.
    EXPECT_EQ(store.GetInt("currentControllerId", -1), 1);
    EXPECT_EQ(store.GetFloat("shootArea", -1), 0.45f);
    EXPECT_EQ(store.GetFloat("joystickWidthScaleFactorKey", -1), 1.25f);
    EXPECT_EQ(store.GetInt("tutorialCompleted", -1), 1);
    EXPECT_EQ(store.GetInt("gameStoryWatched", -1), 1);

    // Switching the flag off stores a 0 rather than dropping the key, which would read as -1
    // below.
    GameDataUtils::SetGameStoryWatched(false);
    EXPECT_EQ(store.GetInt("gameStoryWatched", -1), 0);
    EXPECT_FALSE(GameDataUtils::IsGameStoryWatched());
}

// The two flags differ for numbers other than 0 and 1: the tutorial counts as completed only at
// exactly 1, the story as watched at anything but 0. So 2 and -1 give false for the one and true
// for the other.
TEST_F(StoredPreferencesTest, StoredFlagsCountAsTheirOwnRulesSay) {
    struct Case {
        int stored;
        bool tutorialCompleted;
        bool storyWatched;
    };
    for (Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}, Case{-1, false, true}}) {
        SCOPED_TRACE(c.stored);
        Reopen("{\"tutorialCompleted\": " + std::to_string(c.stored) + ", \"gameStoryWatched\": " +
               std::to_string(c.stored) + "}");
        EXPECT_EQ(TutorialPrefs::IsTutorialCompleted(), c.tutorialCompleted);
        EXPECT_EQ(GameDataUtils::IsGameStoryWatched(), c.storyWatched);
    }
    Reopen(R"({"currentControllerId": 2})");
    EXPECT_EQ(static_cast<int>(SettingsPrefs::GetControllerType()), 2);  // the watcher treats it as buttons
}

TEST_F(StoredPreferencesTest, AValueOfTheWrongKindReadsAsTheDefaultWithOneWarningAndIsKept) {
    // Four values do not fit their getters: a text, a number beyond the float range of about
    // 3.4e38, a fraction for an integer, and an array. The story flag is sound and must not be
    // affected by its neighbours.
    Reopen(R"({"shootArea": "wide", "joystickWidthScaleFactorKey": 1e39, "currentControllerId": 1.5,)"
           R"( "tutorialCompleted": [1], "gameStoryWatched": 1})");
    std::vector<std::string> warnings;
    // Installed after the file is opened, so it hears only what the reads cause.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });

    // The second round must return the same defaults but add no warnings: eight failed reads, four
    // messages.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(SettingsPrefs::GetNeutralArea(), 0.3f);
        EXPECT_EQ(SettingsPrefs::GetJoystickWidthScaleFactor(), 1.0f);
        EXPECT_EQ(SettingsPrefs::GetControllerType(), InputType::Buttons);
        EXPECT_FALSE(TutorialPrefs::IsTutorialCompleted());
        EXPECT_TRUE(GameDataUtils::IsGameStoryWatched());
    }
    ASSERT_EQ(warnings.size(), 4u);
    const char* keys[] = {"\"shootArea\"", "\"joystickWidthScaleFactorKey\"", "\"currentControllerId\"",
                          "\"tutorialCompleted\""};
    // Warnings come in the order of the first reads above, so the list of keys has to follow that
    // order.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NE(warnings[i].find(keys[i]), std::string::npos) << warnings[i];

    // A write keeps the unusable values of the other keys as they were.
    SettingsPrefs::SetNeutralArea(0.5f);
    // Parsed straight from disk without reopening, so this also needs the setter to write the file
    // at once.
    auto file = nlohmann::json::parse(std::ifstream(folder / Preferences::FileName));
    // The checksum is the store's own entry and is not part of the expected values.
    file.erase(Preferences::ChecksumKey);
    EXPECT_EQ(file, nlohmann::json::parse(R"({"shootArea": 0.5, "joystickWidthScaleFactorKey": 1e39,)"
                                          R"( "currentControllerId": 1.5, "tutorialCompleted": [1], "gameStoryWatched": 1})"));
    EXPECT_EQ(SettingsPrefs::GetNeutralArea(), 0.5f);
}

TEST_F(StoredPreferencesTest, OptionsReadOnlyTheOfferedValuesAndWarnOnceAboutAnyOther) {
    // The dumped text is compared, so key order and number format count: flags print as 0, levels
    // as 0.0. A speed of 0.7f must print as 0.7, though widened to a double it would read
    // 0.699999988079071.
    EXPECT_EQ(OptionsPrefs::Describe().dump(), R"({"Master Volume":0.0,"reducedFlashing":0,"highContrastBullets":0,)"
                                               R"("textScale":1.0,"gameSpeed":1.0})")
        << "a first start";

    struct Case {
        const char* file;
        const char* described;
        int warnings;
    };
    // The second row corrects five values but expects four warnings. In the third, the missing
    // highContrastBullets takes its default without a warning, while a null counts as a wrong
    // kind.
    const Case cases[] = {
        {R"({"Master Volume": -36, "reducedFlashing": 1, "highContrastBullets": 1, "textScale": 1.25, "gameSpeed": 0.7})",
         R"({"Master Volume":-36.0,"reducedFlashing":1,"highContrastBullets":1,"textScale":1.25,"gameSpeed":0.7})", 0},
        // Out of the range, or between the offered steps: held to the range, or the default.
        {R"({"Master Volume": -300, "reducedFlashing": 2, "highContrastBullets": -1, "textScale": 3, "gameSpeed": 0.75})",
         R"({"Master Volume":-80.0,"reducedFlashing":0,"highContrastBullets":0,"textScale":1.0,"gameSpeed":1.0})", 4},
        // Of the wrong kind: the store's own warning, once per key.
        {R"({"Master Volume": "loud", "reducedFlashing": "yes", "textScale": [1.5], "gameSpeed": null})",
         R"({"Master Volume":0.0,"reducedFlashing":0,"highContrastBullets":0,"textScale":1.0,"gameSpeed":1.0})", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Opening the store anew also lets each key warn again; otherwise a later row would miss
        // warnings already given in an earlier one.
        Reopen(c.file);
        int warnings = 0;
        engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view) { warnings += level == engine::LogLevel::Warning; });
        for (int read = 0; read < 2; ++read) EXPECT_EQ(OptionsPrefs::Describe().dump(), c.described);
        EXPECT_EQ(warnings, c.warnings);
    }

    // The store still holds the unusable values of the last row, so these setters also show that a
    // good value replaces a bad one.
    OptionsPrefs::SetGameSpeed(0.8f);
    OptionsPrefs::SetTextScale(1.5f);
    // 12 lies above the top of the range, -80 to 0, and comes back as 0.
    OptionsPrefs::SetMasterVolume(12);
    Reopen();
    EXPECT_EQ(OptionsPrefs::GetGameSpeed(), 0.8f);
    EXPECT_FALSE(OptionsPrefs::IsFullSpeed());
    EXPECT_EQ(OptionsPrefs::GetTextScale(), 1.5f);
    EXPECT_EQ(OptionsPrefs::GetMasterVolume(), 0);
}

}  // namespace
