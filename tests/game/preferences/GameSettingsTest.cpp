/*
 * Checks that the settings component applies the stored language index when it is created, and
 * that the first such component stays in charge across scene loads. Each test gets its own
 * preferences folder and two tiny text catalogues, and a start of the game is a world whose boot
 * scene creates the component. Preferences and localization are shared by the whole process, so a
 * new world does not reset them; the tests set both by hand before a start whose outcome depends
 * on them.
 */
#include "game/preferences/GameSettings.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "CompiledCatalogue.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace {

namespace fs = std::filesystem;
using engine::Localization;
using engine::Preferences;
using preferences::GameSettings;

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id and test name together keep parallel runs and neighbouring tests out of each
        // other's files.
        folder = fs::temp_directory_path() / ("ringbound-settings-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
        Preferences::Open(folder);
        auto& texts = Localization::Instance();
        texts.Clear();
        // The sort order gives the stored index its meaning: en is 0 and de is 1, so 2 matches no
        // locale.
        for (auto [code, order] : {std::pair{"en", 0}, std::pair{"de", 1}})
            texts.AddCatalogue(testing_support::CompiledCatalogue(std::string("msgid \"\"\nmsgstr \"Language: ") + code +
                                                        "\\nX-Sort-Order: " + std::to_string(order) + "\\n\"\n"));
        texts.SelectLocale("en");
    }
    void TearDown() override {
        Localization::Instance().Clear();
        // The store moves back to its default folder before the test's folder is deleted under it.
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(folder);
    }

    static const std::string& Selected() { return Localization::Instance().SelectedLocale().code; }

    // A run of the game: its boot scene makes the settings.
    void StartRun(engine::World& world) {
        world.Scenes().Register("Boot", [](engine::World& w) { w.CreateObject("settings").AddComponent<GameSettings>(); });
        world.Scenes().LoadNow("Boot");
    }

    fs::path folder;
    std::vector<std::string> warnings;
    // Collects messages of every level. Declared after the vector, so it is destroyed first and
    // cannot write into a dead one.
    engine::ScopedLogSink sink{[this](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); }};
};

TEST_F(GameSettingsTest, TheStoredLanguageIsSelectedAtCreationAndNoneLeavesThePackagesChoice) {
    struct Case {
        std::optional<int> stored;
        const char* initial;
        const char* selected;
        std::size_t warnings;
    } cases[] = {
        {std::nullopt, "de", "de", 0},  // first start: untouched
        {GameSettings::NoLanguageChosen, "de", "de", 0},
        {0, "de", "en", 0},
        {1, "en", "de", 0},
        {2, "de", "de", 1},  // a locale that is gone: told, and the choice stays
    };
    for (const Case& c : cases) {
        warnings.clear();
        Preferences::Instance().DeleteKey(GameSettings::CurrentLanguageKey);
        if (c.stored) Preferences::Instance().SetInt(GameSettings::CurrentLanguageKey, *c.stored);
        // Where a row expects a switch, the start is the other language: stored 0 must turn de
        // into en, stored 1 en into de.
        Localization::Instance().SelectLocale(c.initial);
        engine::World world;
        StartRun(world);
        EXPECT_EQ(Selected(), c.selected) << "stored " << c.stored.value_or(-99);
        EXPECT_EQ(warnings.size(), c.warnings);
    }
}

TEST_F(GameSettingsTest, SetLanguageIdStoresTheIndexForTheNextRunWithoutSelectingIt) {
    {
        engine::World world;
        StartRun(world);
        GameSettings::SetLanguageId(1);
        EXPECT_EQ(Selected(), "en");
        EXPECT_EQ(Preferences::Instance().GetInt(GameSettings::CurrentLanguageKey), 1);
    }
    // Reads the file again and selects en by hand, so that de can come only from the stored 1.
    Preferences::Open(folder);
    Localization::Instance().SelectLocale("en");
    engine::World nextRun;
    StartRun(nextRun);
    EXPECT_EQ(Selected(), "de");
}

TEST_F(GameSettingsTest, TheFirstSettingsOutliveSceneLoadsAndALaterOneRemovesItselfOnly) {
    engine::World world;
    StartRun(world);
    GameSettings* first = GameSettings::Instance();
    ASSERT_NE(first, nullptr);

    // The player changes the language; booting again must not bring the stored one back over it.
    Preferences::Instance().SetInt(GameSettings::CurrentLanguageKey, 0);
    // Store and running game now disagree, so a second component that applied the stored 0 would
    // show up as en.
    Localization::Instance().SelectLocale("de");
    world.Scenes().Load("Boot");
    // Load, unlike LoadNow, is given frames to take effect before anything is checked.
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(GameSettings::Instance(), first);
    EXPECT_EQ(Selected(), "de");
    ASSERT_EQ(world.Scenes().Active().Roots().size(), 1u) << "the second settings' object stays";
    EXPECT_EQ(world.Scenes().Active().Roots().front()->GetComponent<GameSettings>(), nullptr);

    world.DestroyImmediate(first->Object());
    EXPECT_EQ(GameSettings::Instance(), nullptr);
}

}  // namespace
