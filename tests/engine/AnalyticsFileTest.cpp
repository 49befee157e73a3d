/*
 * Runs the analytics writer against a temporary folder and reads back the JSON lines it leaves.
 * The shared fixture gives the tests fixed times and session ids, a switch they can flip and an
 * empty place on disk. Events normally go to a worker thread, so tests call Flush, or destroy the
 * writer, before they look at the file. Further tests cover the size cap, places that cannot be
 * written, leftovers of an earlier run, a quit during a stuck write and the default service that
 * follows the preferences.
 */
#include "engine/AnalyticsFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <future>
#include <memory>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/StorageSync.h"

namespace {

namespace fs = std::filesystem;
using engine::AnalyticsFile;
using engine::AnalyticsParameter;

class AnalyticsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id keeps runs side by side apart, and the test name does so within one run.
        // The folder is cleared but not made, so the writer has to create it and its "nested"
        // child itself.
        folder = fs::temp_directory_path() / ("ringbound-analytics-" + std::to_string(::getpid()) + "-" + info->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The fixed time and session make a whole line predictable. The switch is read through this
    // fixture at the moment the writer asks, so a test can flip isEnabled on a live writer, and
    // the fixture must outlive it.
    AnalyticsFile::Options Options(std::uintmax_t maxBytes = AnalyticsFile::DefaultMaxBytes) {
        AnalyticsFile::Options options;
        options.folder = folder / "nested";
        options.maxBytes = maxBytes;
        options.sessionId = "session-1";
        options.timestamp = [] { return std::string("2026-01-02T03:04:05.678Z"); };
        options.isEnabled = [this] { return isEnabled; };
        return options;
    }

    // A missing file gives an empty list, while a line that is not valid JSON throws and fails the
    // test. The ordered type keeps the keys as they stand in the file, which the exact comparison
    // of a line relies on.
    std::vector<nlohmann::ordered_json> Lines() const {
        std::vector<nlohmann::ordered_json> lines;
        std::ifstream in(folder / "nested" / AnalyticsFile::FileName);
        for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    static void LevelEvent(AnalyticsFile& file, std::int64_t level) {
        std::vector<AnalyticsParameter> parameters{{"level_id", level}, {"trophy_cup_type", std::string("gold")}};
        file.LogEvent("level_completed", parameters);
    }

    fs::path folder;
    bool isEnabled = true;
};

TEST_F(AnalyticsFileTest, EachEventIsOneLineWithItsParametersInOrderTheUserPropertiesAndTheSession) {
    AnalyticsFile file(Options());
    auto answer = file.CheckDependencies();
    // The wait has a limit, so a worker that never answers fails the test here and does not hang
    // it in get().
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_TRUE(answer.get().isAvailable) << answer.get().description;
    EXPECT_TRUE(fs::is_directory(file.FilePath().parent_path()));
    EXPECT_FALSE(fs::exists(file.FilePath())) << "made by the first event only";

    LevelEvent(file, 4);
    file.SetUserProperty("input_type", "joystick");
    // The second value replaces the first. The level event came before both, so its line must show
    // no properties even if the worker writes it later.
    file.SetUserProperty("input_type", "buttons");
    file.LogEvent("level_exit", {});
    file.Flush();

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].dump(),
              R"({"name":"level_completed","params":{"level_id":4,"trophy_cup_type":"gold"},"user_properties":{},)"
              R"("timestamp":"2026-01-02T03:04:05.678Z","session_id":"session-1"})");
    EXPECT_EQ(lines[1]["user_properties"], (nlohmann::ordered_json{{"input_type", "buttons"}}));
}

TEST_F(AnalyticsFileTest, WithoutAWorkerEachCallIsDoneWhenItReturns) {
    AnalyticsFile::Options options = Options();
    options.writeOnWorkerThread = false;
    AnalyticsFile file(std::move(options));
    auto answer = file.CheckDependencies();
    // A wait of zero seconds only asks whether the answer is already there. For the same reason
    // this test reads the lines without a Flush.
    ASSERT_EQ(answer.wait_for(std::chrono::seconds(0)), std::future_status::ready);
    EXPECT_TRUE(answer.get().isAvailable) << answer.get().description;
    LevelEvent(file, 2);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["params"]["level_id"], 2);
    file.LogEvent("level_exit", {});
    EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(AnalyticsFileTest, TurnedOffNothingIsWrittenNotEvenByTheCheck) {
    isEnabled = false;
    AnalyticsFile file(Options());
    EXPECT_TRUE(file.CheckDependencies().get().isAvailable);
    LevelEvent(file, 1);
    // Flush first, so that a missing file means nothing was written and not that the worker is
    // late.
    file.Flush();
    EXPECT_FALSE(fs::exists(file.FilePath()));

    // The event logged while off must be gone for good: one line with level 2 follows, not two.
    isEnabled = true;
    LevelEvent(file, 2);
    file.Flush();
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0]["params"]["level_id"], 2);
}

TEST_F(AnalyticsFileTest, PastTheCapTheOldestLinesGoAndTheNewestHalfStays) {
    constexpr std::uintmax_t cap = 1200;
    std::size_t lineSize = 0;
    {
        AnalyticsFile file(Options(cap));
        // Sixty lines of about 160 bytes make some 9600, so the file is trimmed several times. The
        // flush in each round lets the cap be checked after every single write.
        for (int i = 0; i < 60; ++i) {
            LevelEvent(file, i);
            file.Flush();
            if (i == 0) lineSize = fs::file_size(file.FilePath());
            EXPECT_LE(fs::file_size(file.FilePath()), cap) << i;
        }
    }
    auto lines = Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.back()["params"]["level_id"], 59);
    // Ids that rise by one show that trimming takes lines from the front and leaves no gap.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_EQ(lines[i]["params"]["level_id"], lines[i - 1]["params"]["level_id"].get<int>() + 1);
    // The 2 allows for longer ids than the first line's. With lines of about 160 bytes this is
    // 1200 / 2 / 163, so at least 3 lines must be left.
    EXPECT_GE(lines.size(), cap / 2 / (lineSize + 2));

    // A later run appends to what the last one left, keeping to the same cap.
    AnalyticsFile next(Options(cap));
    // Ten lines of about 160 bytes exceed 1200 by themselves, so this run has to trim as well.
    for (int i = 60; i < 70; ++i) LevelEvent(next, i);
    next.Flush();
    EXPECT_LE(fs::file_size(next.FilePath()), cap);
    EXPECT_EQ(Lines().back()["params"]["level_id"], 69);
}

TEST_F(AnalyticsFileTest, AFolderThatCannotBeMadeAnswersUnavailableAndWritesWarnOnce) {
    fs::create_directories(folder);
    // A plain file in the folder's place makes the creation fail for any user, root included, whom
    // folder permissions would not stop.
    std::ofstream(folder / "nested") << "a file where the folder should be";
    std::vector<std::string> warnings;
    // Declared before the writer and so destroyed after it: the worker may log until the writer is
    // gone. The level is ignored, so any message counts.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });

    AnalyticsFile file(Options());
    auto status = file.CheckDependencies().get();
    EXPECT_FALSE(status.isAvailable);
    EXPECT_NE(status.description.find("nested"), std::string::npos) << status.description;
    for (int i = 0; i < 3; ++i) {
        LevelEvent(file, i);
        file.Flush();
    }
    EXPECT_EQ(warnings.size(), 1u);
}

TEST_F(AnalyticsFileTest, SomethingOtherThanAFileInItsPlaceIsWarnedOnceAndNeverWaitedFor) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    } cases[] = {
        {"a pipe nobody reads", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
        {"a folder", [](const fs::path& p) { fs::create_directories(p); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "nested");
        c.make(folder / "nested" / AnalyticsFile::FileName);
        std::vector<std::string> warnings;
        engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
        // The inner block puts the writer's destruction inside the measured time, so a hang in the
        // check, the flush or the quit would show.
        auto started = std::chrono::steady_clock::now();
        {
            AnalyticsFile file(Options());
            EXPECT_FALSE(file.CheckDependencies().get().isAvailable);
            for (int i = 0; i < 3; ++i) LevelEvent(file, i);
            file.Flush();
        }
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("not a regular file"), std::string::npos) << warnings[0];
    }
}

// A write that never finishes (a hung network disk, a storage sync that does not return)
// must not hold the quit: the game waits its second and goes.
TEST_F(AnalyticsFileTest, QuittingLeavesAWriterStuckInAWriteAfterItsWait) {
    // The stuck write: the storage listener after the first write holds until released.
    // Captureless, so it can be cleared while the writer is left behind.
    static struct {
        // The mutex guards both fields. The test reads inside to learn that the writer is in the
        // listener, and clears isHeld to let it out.
        std::mutex mutex;
        std::condition_variable changed;
        bool isHeld = true;
        int inside = 0;
    } gate;
    // The gate is static and keeps its state when the test is repeated in one process, so it is
    // closed again here.
    gate.isHeld = true;
    engine::StorageSync::Listen([] {
        std::unique_lock lock(gate.mutex);
        ++gate.inside;
        gate.changed.notify_all();
        // Waiting gives up the mutex, so the test can look at the count and release the gate
        // meanwhile.
        gate.changed.wait(lock, [] { return !gate.isHeld; });
        --gate.inside;
        gate.changed.notify_all();
    });
    auto release = [] {
        std::unique_lock lock(gate.mutex);
        gate.isHeld = false;
        gate.changed.notify_all();
        // Bounded: should the writer never come back, the listener is not cleared under it.
        return gate.changed.wait_for(lock, std::chrono::seconds(30), [] { return gate.inside == 0; });
    };
    // Far beyond the second an unbounded wait would need to lose, far within ctest's timeout.
    constexpr auto Patience = std::chrono::seconds(15);

    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    auto file = std::make_unique<AnalyticsFile>(Options());
    // The first event gets stuck in its write; the two queued behind it are the 2 in the warning
    // below.
    for (int i = 0; i < 3; ++i) LevelEvent(*file, i);
    {
        std::unique_lock lock(gate.mutex);
        ASSERT_TRUE(gate.changed.wait_for(lock, Patience, [] { return gate.inside == 1; })) << "the write never began";
    }
    auto started = std::chrono::steady_clock::now();
    // The quit runs on its own thread so that the test can stop waiting for it. The time is taken
    // before the release, which would otherwise let a quit that waits for the writer look quick.
    auto quit = std::async(std::launch::async, [&] { file.reset(); });
    bool quitInTime = quit.wait_for(Patience) == std::future_status::ready;
    auto waited = std::chrono::steady_clock::now() - started;
    // The release must come before quit.wait(): a destructor that waits for the stuck writer would
    // otherwise never return. The checks that end the test come after the listener is cleared, so
    // a failure does not leave it set for later tests.
    EXPECT_TRUE(release());
    quit.wait();
    engine::StorageSync::Listen(nullptr);

    ASSERT_TRUE(quitInTime) << "quitting waited for the stuck writer";
    EXPECT_GE(waited, AnalyticsFile::MaxQuitWait) << "what was queued had its second";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("2 reports were not written"), std::string::npos) << warnings[0];
    EXPECT_EQ(Lines().size(), 1u) << "the write under way lands; the queued ones are dropped";
}

TEST_F(AnalyticsFileTest, ATornLineOrAHugeOneNeverJoinsTheNextEvent) {
    constexpr std::uintmax_t cap = 4096;
    struct Case {
        const char* name;
        // The torn line fits the cap, so it stays as a line of its own and the event makes 2. The
        // others exceed 4096 bytes (1048576, and 3000 + 1 + 3000 = 6001) and hold no whole line
        // within the newest 2048, so only the event is left.
        std::string left;  // what an earlier run left in the file
        std::size_t linesAfter;
    } cases[] = {
        {"a line cut short by a kill", R"({"name":"level_started","params":{"lev)", 2},
        {"one line far past the cap", std::string(1 << 20, 'x'), 1},
        {"lines past the cap ending torn", std::string(3000, 'y') + "\n" + std::string(3000, 'z'), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(folder);
        fs::create_directories(folder / "nested");
        // The temporary stream closes at the end of this statement, so the bytes are in the file
        // before the writer opens it.
        std::ofstream(folder / "nested" / AnalyticsFile::FileName, std::ios::binary) << c.left;
        {
            AnalyticsFile file(Options(cap));
            LevelEvent(file, 7);
            file.Flush();
            EXPECT_LE(fs::file_size(file.FilePath()), cap);
        }
        // Read as plain text, since Lines() would throw on the torn line that may rightly stay.
        std::ifstream in(folder / "nested" / AnalyticsFile::FileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), c.linesAfter);
        EXPECT_EQ(nlohmann::json::parse(lines.back())["params"]["level_id"], 7);
    }
}

TEST_F(AnalyticsFileTest, AFreshSessionIdAndATimestampInUtc) {
    AnalyticsFile::Options options;
    options.folder = folder;
    AnalyticsFile first(options), second(options);
    EXPECT_EQ(first.SessionId().size(), 16u);
    EXPECT_NE(first.SessionId(), second.SessionId());
    EXPECT_TRUE(std::regex_match(AnalyticsFile::UtcTimestamp(),
                                 std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3}Z)")));
}

TEST_F(AnalyticsFileTest, TheDefaultServiceWritesBesideThePreferencesAndObeysTheirSwitch) {
    engine::Preferences::Open(folder / "prefs");
    auto& service = engine::AnalyticsService::Instance();
    EXPECT_TRUE(service.CheckDependencies().get().isAvailable);
    service.LogEvent("level_started", {});
    // The switch goes off before the flush, so the first event may still be queued. It must be
    // written all the same, as it was logged while the switch was on.
    engine::Preferences::Instance().SetInt(AnalyticsFile::EnabledKey, 0);
    service.LogEvent("level_lost", {});
    dynamic_cast<AnalyticsFile&>(service).Flush();

    std::ifstream in(folder / "prefs" / AnalyticsFile::FileName);
    std::vector<std::string> names;
    for (std::string line; std::getline(in, line);) names.push_back(nlohmann::json::parse(line)["name"]);
    EXPECT_EQ(names, (std::vector<std::string>{"level_started"}));

    // Moves the preferences off the folder that TearDown deletes. The service is then fetched
    // again, and its path must have followed.
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
    auto& moved = dynamic_cast<AnalyticsFile&>(engine::AnalyticsService::Instance());
    EXPECT_EQ(moved.FilePath(), engine::Preferences::DefaultFolder() / AnalyticsFile::FileName);
}

}  // namespace
