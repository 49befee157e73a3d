/*
 * Checks how reports travel from game code through the analytics component to the installed
 * service. A recording service stands behind a promise, so a test chooses when the availability
 * answer arrives and whether it is yes; the component takes it in a world step or in the next
 * report. The static level and settings helpers are given no component and are judged by what
 * reaches the recorder. Two tests go further back and start from the input watcher and the level
 * list, with preferences in a temporary folder. Errors logged on the way are collected by the
 * fixture.
 */
#include "game/analytics/Analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/AnalyticsService.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/analytics/SettingsAnalytics.h"
#include "game/control/InputTypeWatcher.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

namespace {

namespace fs = std::filesystem;
using analytics::Analytics;
using analytics::LevelAnalytics;
using analytics::SettingsAnalytics;
using engine::AnalyticsParameter;
using enemy::common::enemiesList::WinType;

// A service whose start-up answer the test gives, and which remembers every report.
class RecordingService : public engine::AnalyticsService {
public:
    struct Report {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
        bool operator==(const Report&) const = default;
    };

    // Counts the calls and hands out the same shared future each time, so a repeated check shows
    // up in `checks` without disturbing the answer.
    std::shared_future<engine::AnalyticsStatus> CheckDependencies() override {
        ++checks;
        return answer;
    }
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override {
        // The name and the parameters arrive as views, so both are copied to stay readable after
        // the call returns.
        reports.push_back({std::string(name), {parameters.begin(), parameters.end()}});
    }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        // Stored as a report named "user_property" with one parameter, so that events and
        // properties share one list and their order can be compared.
        reports.push_back({"user_property", {{std::string(name), std::string(value)}}});
    }

    // A promise takes one value only: a second call in the same test would throw
    // std::future_error.
    void Answer(bool isAvailable) { promise.set_value({isAvailable, isAvailable ? "available" : "no folder"}); }

    std::promise<engine::AnalyticsStatus> promise;
    // Must stay below `promise`, since members are initialised in declaration order and this one
    // takes its future from it.
    std::shared_future<engine::AnalyticsStatus> answer = promise.get_future().share();
    std::vector<Report> reports;
    int checks = 0;
};

// Preferences in a folder of their own for one test, removed afterwards.
struct TemporaryPreferences {
    // The process id keeps test runs going on at the same time out of each other's folders.
    // Removing the folder first drops whatever an earlier run left under the same name, so the
    // test starts with empty preferences.
    explicit TemporaryPreferences(const std::string& name)
        : folder(fs::temp_directory_path() / ("ringbound-analytics-" + name + "-" + std::to_string(::getpid()))) {
        fs::remove_all(folder);
        engine::Preferences::Open(folder);
    }
    // Switches back to the default folder before deleting, so the preferences no longer point at
    // the folder when it goes.
    ~TemporaryPreferences() {
        engine::Preferences::Open(engine::Preferences::DefaultFolder());
        fs::remove_all(folder);
    }
    fs::path folder;
};

class AnalyticsTest : public ::testing::Test {
protected:
    Analytics& Make() { return world.CreateObject("analytics").AddComponent<Analytics>(); }
    // The answer is given first and taken in the step after it, so the component is ready on
    // return. Because it answers the promise, it can be used once per test.
    Analytics& MakeReady() {
        Analytics& made = Make();
        service->Answer(true);
        world.Step(0.02f);
        return made;
    }

    // The order of these members matters: they are destroyed from the bottom up, so the world and
    // its components go while the service and the log sink are still installed. `errors` likewise
    // outlives the sink that writes to it.
    std::shared_ptr<RecordingService> service = std::make_shared<RecordingService>();
    engine::ScopedAnalyticsService installed{service};
    std::vector<std::string> errors;
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Error) errors.emplace_back(message);
    }};
    engine::World world;
};

TEST_F(AnalyticsTest, ReportsBeforeTheServiceIsReadyAreDroppedAndAfterItAreSent) {
    Analytics& made = Make();
    // Adding the component is enough to start the check; no step has run yet.
    EXPECT_EQ(service->checks, 1);
    world.Step(0.02f);
    // The future has no value yet, and the report comes back false instead of waiting for it.
    EXPECT_FALSE(made.LogEvent("early"));
    EXPECT_FALSE(made.SetUserProperty("input_type", "buttons"));
    EXPECT_FALSE(made.IsInited());

    service->Answer(true);
    world.Step(0.02f);  // the answer is taken on the main thread, in the frame
    EXPECT_TRUE(made.IsInited());
    EXPECT_TRUE(made.LogEvent("late", {{"level_id", std::int64_t{2}}}));
    EXPECT_TRUE(made.LogEvent("plain"));
    // Two and not four: the early event and the early property were dropped, not kept for sending
    // later.
    ASSERT_EQ(service->reports.size(), 2u);
    EXPECT_EQ(service->reports[0], (RecordingService::Report{"late", {{"level_id", std::int64_t{2}}}}));
    EXPECT_TRUE(service->reports[1].parameters.empty());
    EXPECT_TRUE(errors.empty());
}

TEST_F(AnalyticsTest, AnAnswerThatCameBeforeAReportIsTakenByTheReport) {
    Analytics& made = Make();
    service->Answer(true);
    // No step lies between the answer and this call, so the report itself has to look at the
    // future.
    EXPECT_TRUE(made.LogEvent("at_once"));
    EXPECT_EQ(service->reports.size(), 1u);
}

TEST_F(AnalyticsTest, AnUnavailableServiceIsLoggedOnceWithItsStatusAndNeverRetried) {
    Analytics& made = Make();
    service->Answer(false);
    // Each round offers two chances, the step and the report, to check again or to log again; the
    // counts below stay at one all the same.
    for (int i = 0; i < 3; ++i) {
        world.Step(0.02f);
        EXPECT_FALSE(made.LogEvent("dropped"));
    }
    EXPECT_TRUE(service->reports.empty());
    EXPECT_EQ(service->checks, 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("dependencies"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no folder"), std::string::npos) << errors[0];
}

TEST_F(AnalyticsTest, TheFirstAnalyticsOutlivesSceneLoadsAndALaterOneRemovesItself) {
    world.Scenes().Register("Boot", [](engine::World& w) { w.CreateObject("analytics").AddComponent<Analytics>(); });
    world.Scenes().LoadNow("Boot");
    Analytics* first = Analytics::Instance();
    ASSERT_NE(first, nullptr);
    // Unlike LoadNow above, this load is followed by steps, which give the second scene time to
    // come up and its new component time to remove itself.
    world.Scenes().Load("Boot");
    world.Step(0.02f);
    world.Step(0.02f);
    EXPECT_EQ(Analytics::Instance(), first);
    EXPECT_EQ(service->checks, 1) << "the service is started once";
    // The single root is the object of the second load. It is still there without its component,
    // and the first analytics is not among the roots of the active scene.
    ASSERT_EQ(world.Scenes().Active().Roots().size(), 1u);
    EXPECT_EQ(world.Scenes().Active().Roots().front()->GetComponent<Analytics>(), nullptr);
    world.DestroyImmediate(first->Object());
    EXPECT_EQ(Analytics::Instance(), nullptr);
}

TEST_F(AnalyticsTest, LevelReportsCarryTheirParametersInOrderAndGradesInLowerCase) {
    MakeReady();
    LevelAnalytics::LevelSelected(1, 0, WinType::None);
    LevelAnalytics::LevelStarted(1, 0);
    LevelAnalytics::LevelCompleted(2, 3, WinType::Silver);
    LevelAnalytics::LevelLost(4, 5);
    LevelAnalytics::LevelExit(6, 7);
    using P = AnalyticsParameter;
    using R = RecordingService::Report;
    // These helpers spell out the exact value types, 64-bit integer and std::string, so that the
    // expected parameters hold the same kind of value as the recorded ones.
    auto id = [](std::int64_t v) { return P{"level_id", v}; };
    auto group = [](std::int64_t v) { return P{"level_group_id", v}; };
    auto cup = [](const char* v) { return P{"trophy_cup_type", std::string(v)}; };
    EXPECT_EQ(service->reports, (std::vector<R>{
                                    R{"level_selected", {id(1), group(0), cup("none")}},
                                    R{"level_started", {id(1), group(0)}},
                                    R{"level_completed", {id(2), group(3), cup("silver")}},
                                    R{"level_lost", {id(4), group(5)}},
                                    R{"level_exit", {id(6), group(7)}},
                                }));
    // Covers the two grades that the reports above leave out.
    for (auto [grade, name] : {std::pair{WinType::Bronze, "bronze"}, std::pair{WinType::Gold, "gold"}})
        EXPECT_EQ(LevelAnalytics::NewTrophyCupParameter(grade), cup(name));
}

TEST_F(AnalyticsTest, TheInputTypeIsSetOnEveryCallAndNothingIsSentWithoutAnAnalytics) {
    // No component exists yet, so both calls must pass without effect.
    SettingsAnalytics::InputTypeChanged(data::InputType::Joystick);
    LevelAnalytics::LevelStarted(0, 0);
    EXPECT_TRUE(service->reports.empty());

    MakeReady();
    // The same type twice in a row gives two reports: the helper does not compare with the
    // previous value.
    SettingsAnalytics::InputTypeChanged(data::InputType::Joystick);
    SettingsAnalytics::InputTypeChanged(data::InputType::Joystick);
    SettingsAnalytics::InputTypeChanged(data::InputType::Buttons);
    using R = RecordingService::Report;
    auto property = [](const char* value) { return R{"user_property", {{"input_type", std::string(value)}}}; };
    EXPECT_EQ(service->reports, (std::vector<R>{property("joystick"), property("joystick"), property("buttons")}));
}

// The type the player chooses is reported once per choice, by the one analytics of the run (a
// later one that removed itself adds nothing); the type read from the preferences at start is not.
TEST_F(AnalyticsTest, EachInputTypeChosenThroughTheWatcherIsReportedOnce) {
    TemporaryPreferences preferences("input");
    MakeReady();
    // If this second analytics stayed subscribed to the watcher, each choice below would be
    // recorded twice.
    Make();
    auto& watcher = world.CreateObject("watcher").AddComponent<control::InputTypeWatcher>();
    EXPECT_TRUE(service->reports.empty());

    watcher.SetCurrentControllerType(data::InputType::Joystick);
    watcher.SetCurrentControllerType(data::InputType::Joystick);
    watcher.SetCurrentControllerType(data::InputType::Buttons);
    using R = RecordingService::Report;
    auto property = [](const char* value) { return R{"user_property", {{"input_type", std::string(value)}}}; };
    EXPECT_EQ(service->reports, (std::vector<R>{property("joystick"), property("joystick"), property("buttons")}));
}

// The level list reports every win with the grade of that win, better than the stored one or not.
TEST_F(AnalyticsTest, TheLevelListReportsEveryWinBeforeComparingGrades) {
    TemporaryPreferences preferences("levels");
    MakeReady();
    auto& levels = world.CreateObject("levels").AddComponent<enemy::common::enemiesList::EnemiesList>();
    // One group of two enemies, neither with a grade yet.
    levels.FillByActualEnemiesData(
        enemy::common::enemiesList::EnemiesData({enemy::common::enemiesList::EnemyGroupData(
            {enemy::common::enemiesList::EnemyData(WinType::None), enemy::common::enemiesList::EnemyData(WinType::None)})}));
    // Group 0, enemy 1: the second index is the one expected back as level_id.
    levels.SetCurrentEnemy(0, 1);
    // The remaining health decides the grade: 3 gives gold, 1 bronze and 0 none. Going from best
    // to worst makes the later wins poorer than the stored one.
    for (int health : {3, 1, 0}) levels.OnEnemyDefeated(health);

    std::vector<std::string> grades;
    for (const auto& report : service->reports) {
        EXPECT_EQ(report.name, "level_completed");
        EXPECT_EQ(report.parameters.at(0), (AnalyticsParameter{"level_id", std::int64_t{1}}));
        grades.push_back(std::get<std::string>(report.parameters.at(2).value));
    }
    EXPECT_EQ(grades, (std::vector<std::string>{"gold", "bronze", "none"}));
    // The two poorer wins were reported but did not replace the stored gold.
    EXPECT_EQ(levels.CurrEnemyData()->winType, WinType::Gold);
}

}  // namespace
