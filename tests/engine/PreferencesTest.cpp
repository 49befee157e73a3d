/*
 * Checks a store of settings kept in preferences.json: typed reads with defaults, saving on each
 * change, and recovery from files that cannot be used. Many tests write through one Preferences
 * and read through a second on the same folder, so what they compare has been through the disk.
 * Damaged files come from one table that two tests run through, once without a backup and once
 * with one. The later tests cover failed writes, the shared instance and the choice of folder, and
 * end with child processes killed while saving. Log sinks count the warnings, so an added or
 * dropped warning fails tests here.
 */
#include "engine/Preferences.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Crc32.h"
#include "engine/Log.h"

namespace {

namespace fs = std::filesystem;
using engine::Preferences;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the content is there for the next
// reader. The folder has to exist already; nothing here makes it.
void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep folders apart between runs and tests. The extra
        // "nested" level starts out missing together with its parent, so a store has to create
        // both, and a test that plants a file has to create them first.
        folder = fs::temp_directory_path() /
                 ("ringbound-prefs-" + std::to_string(::getpid()) + "-" + info->name()) / "nested";
        fs::remove_all(folder.parent_path());
    }
    void TearDown() override { fs::remove_all(folder.parent_path()); }

    // The folder has to exist, or the iterator throws. Files put aside from the backup start with
    // "preferences.json.bak.corrupt-" and are not counted, and the names come in no particular
    // order.
    std::vector<std::string> Backups() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            auto name = entry.path().filename().string();
            if (name.starts_with("preferences.json.corrupt-")) names.push_back(name);
        }
        return names;
    }

    fs::path folder;
};

TEST_F(PreferencesTest, ValuesSurviveIntoANewInstanceAsReadableSortedJson) {
    {
        Preferences prefs(folder);  // also creates the missing folder
        prefs.SetString("zeta", "last \"quoted\"");
        prefs.SetInt("alpha", -42);
        // 0.3f is slightly more than 0.3 when widened to double; the file is expected to hold the
        // short form 0.3, which still reads back as the same float.
        prefs.SetFloat("mid", 0.3f);
        prefs.SetInt("gone", 1);
        prefs.DeleteKey("gone");
    }
    // The checksum covers the file as it would read without it.
    std::string body = "{\n  \"alpha\": -42,\n  \"mid\": 0.3,\n  \"zeta\": \"last \\\"quoted\\\"\"\n}\n";
    char checksum[9];
    std::snprintf(checksum, sizeof checksum, "%08x", static_cast<unsigned>(engine::Crc32(body)));
    // The checksum is a key like the others and sorts between "mid" and "zeta"; taking out its
    // line gives back body, the text the CRC was made of.
    EXPECT_EQ(ReadFile(folder / "preferences.json"),
              "{\n  \"alpha\": -42,\n  \"mid\": 0.3,\n  \"preferences.crc32\": \"" + std::string(checksum) +
                  "\",\n  \"zeta\": \"last \\\"quoted\\\"\"\n}\n");

    Preferences reopened(folder);
    EXPECT_EQ(reopened.GetInt("alpha", 0), -42);
    EXPECT_EQ(reopened.GetFloat("mid", 0), 0.3f);
    EXPECT_EQ(reopened.GetString("zeta", ""), "last \"quoted\"");
    EXPECT_FALSE(reopened.HasKey("gone"));
}

TEST_F(PreferencesTest, MissingKeysAndOtherKindsReadAsTheDefault) {
    WriteFile((fs::create_directories(folder), folder / "preferences.json"),
              R"({"text":"7","whole":7,"fraction":1.5,"huge":5000000000,"list":[1],"nothing":null})");
    Preferences prefs(folder);
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });

    EXPECT_FALSE(prefs.HasKey("missing"));
    EXPECT_EQ(prefs.GetInt("missing", -1), -1);
    EXPECT_EQ(prefs.GetFloat("missing", 0.3f), 0.3f);
    EXPECT_EQ(prefs.GetString("missing", "none"), "none");

    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetFloat("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("fraction", -1), -1);
    // 5000000000 is above 2147483647, the largest 32-bit int, and is refused rather than cut down
    // to fit.
    EXPECT_EQ(prefs.GetInt("huge", -1), -1);
    EXPECT_EQ(prefs.GetString("whole", "d"), "d");
    EXPECT_EQ(prefs.GetInt("list", -1), -1);
    EXPECT_EQ(prefs.GetString("nothing", "d"), "d");
    EXPECT_TRUE(prefs.HasKey("nothing"));

    EXPECT_EQ(prefs.GetInt("whole", -1), 7);
    EXPECT_EQ(prefs.GetFloat("whole", -1), 7.0f);  // a hand-edited 7 for 7.0
    EXPECT_EQ(prefs.GetFloat("fraction", -1), 1.5f);

    // One warning for each key that held something unusable, naming it, however often it is read.
    EXPECT_EQ(prefs.GetInt("text", -1), -1);
    EXPECT_EQ(prefs.GetInt("huge", -1), -1);
    // Listed by first unusable read: nine such reads above give six warnings. "whole" is here
    // because of GetString, though reading it as a number works.
    const char* unusable[] = {"\"text\"", "\"fraction\"", "\"huge\"", "\"whole\"", "\"list\"", "\"nothing\""};
    ASSERT_EQ(warnings.size(), std::size(unusable));
    for (std::size_t i = 0; i < warnings.size(); ++i)
        EXPECT_NE(warnings[i].find(unusable[i]), std::string::npos) << warnings[i];
}

TEST_F(PreferencesTest, AFloatTooLargeOrNotFiniteIsNeitherReadNorStored) {
    // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
    WriteFile((fs::create_directories(folder), folder / "preferences.json"), R"({"big":1e39,"keep":0.5})");
    Preferences prefs(folder);
    int warnings = 0;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view) { ++warnings; });

    EXPECT_EQ(prefs.GetFloat("big", 2), 2.0f);
    EXPECT_EQ(warnings, 1);
    // JSON has no way to write NaN or infinity. Each attempt adds a warning, 1 + 2 = 3, and leaves
    // the stored 0.5 alone.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
        prefs.SetFloat("keep", bad);
    EXPECT_EQ(warnings, 3);
    EXPECT_EQ(Preferences(folder).GetFloat("keep", 0), 0.5f);
}

// Files in the place of preferences.json that must not stop a start: each is moved aside
// under a name the warning gives, and the store serves defaults, or the last good start's.
struct DamagedFile {
    const char* name;
    // Creates the entry at the given path, which must be free: mkfifo and the link and folder
    // calls do not replace what is there.
    std::function<void(const fs::path&)> make;
};

// Nested(2) is {"k":[[]]}: the object adds a level, so Nested(64) is 65 levels deep and refused,
// while 63 arrays in an object, 64 levels, are accepted in ReadableOddFilesServeAsTheyAre.
std::string Nested(int depth) { return "{\"k\":" + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// Some entries would hang a plain read: /dev/zero never ends, and opening a pipe without a writer
// waits. The oversized file is valid JSON, MaxFileBytes spaces plus 11 characters around them, so
// its size alone is what rules it out. The loop is a link whose target is its own name.
const DamagedFile DamagedFiles[] = {
    {"cut short", [](const fs::path& p) { WriteFile(p, R"({"currentLang": 2, )"); }},
    {"not an object", [](const fs::path& p) { WriteFile(p, "[1, 2]"); }},
    {"empty", [](const fs::path& p) { WriteFile(p, ""); }},
    {"not UTF-8", [](const fs::path& p) { WriteFile(p, "{\"currentLang\": \"\xff\"}"); }},
    {"nested too deep", [](const fs::path& p) { WriteFile(p, Nested(20000)); }},
    {"one level too deep", [](const fs::path& p) { WriteFile(p, Nested(64)); }},
    {"larger than 16 MB",
     [](const fs::path& p) { WriteFile(p, "{\"pad\": \"" + std::string(Preferences::MaxFileBytes, ' ') + "\"}"); }},
    {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    {"a link to /dev/zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
    {"a pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    {"a loop of links", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
    {"a link to nothing", [](const fs::path& p) { fs::create_symlink("missing.json", p); }},
};

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideWithAWarningAndTheStoreStartsWithDefaults) {
    fs::create_directories(folder);
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });

    for (const auto& damaged : DamagedFiles) {
        SCOPED_TRACE(damaged.name);
        damaged.make(folder / "preferences.json");
        warnings.clear();

        auto backupsBefore = Backups();
        Preferences prefs(folder);
        EXPECT_EQ(prefs.GetInt("currentLang", -1), -1);
        // symlink_status looks at the link itself; following it would make a dangling link look as
        // if it had been moved away.
        EXPECT_EQ(fs::symlink_status(folder / "preferences.json").type(), fs::file_type::not_found);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("default settings"), std::string::npos) << warnings[0];

        // One new file aside, named by the warning.
        auto backups = Backups();
        ASSERT_EQ(backups.size(), backupsBefore.size() + 1);
        std::string backup = *std::find_if(backups.begin(), backups.end(), [&](const std::string& name) {
            return std::find(backupsBefore.begin(), backupsBefore.end(), name) == backupsBefore.end();
        });
        EXPECT_NE(warnings[0].find((folder / backup).string()), std::string::npos) << warnings[0];

        prefs.SetInt("currentLang", 1);
        EXPECT_EQ(Preferences(folder).GetInt("currentLang", -1), 1);
        // Both go, so that the next round finds the name free and has no backup to restore from.
        fs::remove(folder / "preferences.json");
        fs::remove(folder / "preferences.json.bak");
    }
    // Files put aside within the same second do not replace each other.
    EXPECT_EQ(Backups().size(), std::size(DamagedFiles));
}

TEST_F(PreferencesTest, ADamagedFileFallsBackToTheLastGoodSave) {
    fs::create_directories(folder);
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    for (const auto& damaged : DamagedFiles) {
        SCOPED_TRACE(damaged.name);
        Preferences(folder).SetInt("currentLang", 1);  // a save that reads back whole is the backup
        // Leaves the backup as the one good copy and frees the name for the damaged entry.
        fs::remove(folder / "preferences.json");
        damaged.make(folder / "preferences.json");
        warnings.clear();

        EXPECT_EQ(Preferences(folder).GetInt("currentLang", -1), 1);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("restored"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find((folder / "preferences.json.bak").string()), std::string::npos) << warnings[0];
        // The restored settings are the file again, so the start after reads them without a word.
        warnings.clear();
        fs::remove(folder / "preferences.json.bak");
        EXPECT_EQ(Preferences(folder).GetInt("currentLang", -1), 1);
        EXPECT_TRUE(warnings.empty());
    }

    // A damaged backup is put aside too, and the store starts with defaults.
    WriteFile(folder / "preferences.json", "{");
    WriteFile(folder / "preferences.json.bak", "[");
    warnings.clear();
    EXPECT_EQ(Preferences(folder).GetInt("currentLang", -1), -1);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("preferences.json.bak.corrupt-"), std::string::npos) << warnings[0];
    EXPECT_FALSE(fs::exists(folder / "preferences.json.bak"));
}

TEST_F(PreferencesTest, ReadableOddFilesServeAsTheyAre) {
    fs::create_directories(folder);
    WriteFile(folder / "elsewhere.json", R"({"viaLink": 3})");
    fs::create_symlink("elsewhere.json", folder / "preferences.json");
    EXPECT_EQ(Preferences(folder).GetInt("viaLink", 0), 3);

    // Removes the link, not its target; otherwise the next write would go through it into
    // elsewhere.json.
    fs::remove(folder / "preferences.json");
    // substr(5, 126) skips {"k": and keeps the 63 opening and 63 closing brackets, which as the
    // value of "deep" reach the permitted 64 levels. 1e400 exceeds even a double, yet must not
    // cost the other keys.
    WriteFile(folder / "preferences.json", "{\"deep\": " + Nested(63).substr(5, 126) + ", \"huge\": 1e400, \"kept\": 2}");
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    Preferences prefs(folder);
    EXPECT_TRUE(prefs.HasKey("deep"));
    EXPECT_EQ(prefs.GetInt("kept", 0), 2);
    EXPECT_EQ(prefs.GetFloat("huge", 0.5f), 0.5f);  // too large for any number: the default, and a warning
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("\"huge\""), std::string::npos);
    EXPECT_TRUE(Backups().empty());
}

TEST_F(PreferencesTest, ListenerHearsEachWriteThatReachedTheDisk) {
    Preferences prefs(folder);
    std::vector<std::string> written;
    prefs.OnWrite([&](const std::string& key) { written.push_back(key); });

    prefs.SetInt("a", 1);
    prefs.SetFloat("b", 2);
    prefs.SetString("c", "3");
    prefs.DeleteKey("a");
    prefs.DeleteKey("never-set");
    // Deleting "a" counts as a write and reports the key again; deleting a key that was never set
    // reports nothing.
    EXPECT_EQ(written, (std::vector<std::string>{"a", "b", "c", "a"}));

    prefs.OnWrite({});
    prefs.SetInt("e", 5);
    EXPECT_EQ(written.size(), 4u);
}

TEST_F(PreferencesTest, AFailedSaveWarnsAndTheNextSaveWritesItAll) {
    Preferences prefs(folder);
    std::vector<std::string> written;
    prefs.OnWrite([&](const std::string& key) { written.push_back(key); });
    prefs.SetInt("a", 1);
    // Leftovers of any kind under the old and the new temp names block nothing.
    fs::create_directory(folder / "preferences.json.tmp");
    fs::create_directory(folder / "preferences.json.tmp-AAAAAA");
    prefs.SetInt("b", 2);
    EXPECT_EQ(Preferences(folder).GetInt("b", 0), 2);

    // The folder gone and a file in its place: no write can succeed.
    fs::rename(folder, folder.string() + ".away");
    // A plain file where the folder belongs makes each path below it fail, even for root, whom
    // permissions would not stop.
    WriteFile(folder, "");
    int warnings = 0;
    {
        engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view message) {
            warnings += level == engine::LogLevel::Warning;
            EXPECT_NE(message.find("not saved"), std::string::npos) << message;
        });
        prefs.SetInt("c", 3);
        prefs.SetInt("d", 4);
    }
    EXPECT_EQ(warnings, 2);
    EXPECT_EQ(prefs.GetInt("c", 0), 3);  // still known for the rest of the run

    fs::remove(folder);
    fs::rename(folder.string() + ".away", folder);
    // Saving "e" writes the whole store, so "c" and "d" reach the disk with it, but the listener
    // hears of "e" alone.
    prefs.SetInt("e", 5);
    Preferences reread(folder);
    for (const char* key : {"a", "b", "c", "d", "e"}) EXPECT_TRUE(reread.HasKey(key)) << key;
    EXPECT_EQ(written, (std::vector<std::string>{"a", "b", "e"}));  // the failed writes reached no disk
}

// In a child process that is not root, so that permissions hold: a folder that cannot be
// searched gives warnings and a store in memory, and the process goes on.
TEST_F(PreferencesTest, AFolderWithoutPermissionsStopsNothing) {
    fs::create_directories(folder);
    WriteFile(folder / "preferences.json", R"({"currentLang": 1})");
    fs::permissions(folder, fs::perms::none);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child ends through _exit, which skips the test framework's remaining work and cleanup in
    // this second copy of the process. Code 3 means root could not be given up, 4 that the store
    // misbehaved, 0 success.
    if (child == 0) {
        // The group goes first, because a process that is no longer root may not change it.
        if (::getuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
        engine::ScopedLogSink quiet([](engine::LogLevel, std::string_view) {});
        Preferences prefs(folder);
        prefs.SetInt("currentLang", 0);
        ::_exit(prefs.GetInt("currentLang", -1) == 0 && !Preferences(folder).HasKey("currentLang") ? 0 : 4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Given back before the status is checked: a failed ASSERT returns from the test at once, and
    // TearDown still has to get into the folder.
    fs::permissions(folder, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Preferences(folder).GetInt("currentLang", -1), 1);  // the file itself untouched
}

TEST_F(PreferencesTest, AFolderThatCannotBeMadeGivesWarningsAndAStoreInMemory) {
    fs::create_directories(folder);
    WriteFile(folder / "file", "");
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    Preferences prefs(folder / "file" / "prefs");
    EXPECT_FALSE(warnings.empty());
    prefs.SetInt("a", 1);
    EXPECT_EQ(prefs.GetInt("a", 0), 1);
}

TEST_F(PreferencesTest, OpenRepointsTheSharedStoreAndKeepsItsListener) {
    std::vector<std::string> written;
    Preferences::Open(folder / "first");
    Preferences::Instance().OnWrite([&](const std::string& key) { written.push_back(key); });
    Preferences::Instance().SetInt("where", 1);

    Preferences::Open(folder / "second");
    // The second folder starts empty: Open switches to what that folder holds and carries nothing
    // over from the first.
    EXPECT_FALSE(Preferences::Instance().HasKey("where"));
    Preferences::Instance().SetInt("where", 2);

    EXPECT_EQ(Preferences(folder / "first").GetInt("where", 0), 1);
    EXPECT_EQ(Preferences(folder / "second").GetInt("where", 0), 2);
    EXPECT_EQ(written, (std::vector<std::string>{"where", "where"}));
    // The listener refers to the local vector and would outlive it in the shared store.
    Preferences::Instance().OnWrite({});
    Preferences::Open(Preferences::DefaultFolder());  // this folder goes away with the test
}

// Restores an environment variable when it goes out of scope, including the case that it was not
// set. The name is kept as a pointer, so it has to outlive the object, as a literal does. The
// value is copied, since setenv may invalidate what getenv returned.
class ScopedEnv {
public:
    explicit ScopedEnv(const char* name) : _name(name) {
        if (const char* value = std::getenv(name)) _saved = value;
    }
    ~ScopedEnv() { _saved ? ::setenv(_name, _saved->c_str(), 1) : ::unsetenv(_name); }
    void Set(const char* value) { value ? ::setenv(_name, value, 1) : ::unsetenv(_name); }

private:
    const char* _name;
    std::optional<std::string> _saved;
};

TEST(PreferencesFolderTest, ComesFromTheEnvironment) {
    ScopedEnv prefs("RINGBOUND_PREFS"), xdg("XDG_CONFIG_HOME"), home("HOME");
    struct Case {
        const char* prefs;
        const char* xdg;
        const char* expected;
    };
    // RINGBOUND_PREFS is taken as it stands, XDG_CONFIG_HOME gets "ringbound" added, and HOME gets
    // ".config/ringbound". For the first two, an empty variable counts as unset: with "" and "/x"
    // the result is "/x/ringbound".
    const Case cases[] = {
        {"/p/dir", "/x", "/p/dir"},
        {nullptr, "/x", "/x/ringbound"},
        {"", "/x", "/x/ringbound"},
        {nullptr, nullptr, "/h/.config/ringbound"},
        {nullptr, "", "/h/.config/ringbound"},
    };
    home.Set("/h");
    for (const auto& c : cases) {
        prefs.Set(c.prefs);
        xdg.Set(c.xdg);
        EXPECT_EQ(Preferences::DefaultFolder(), fs::path(c.expected));
    }
}

// Two contents that cannot be confused and show a torn write: a long run of one
// letter chosen by the parity of the counter that follows it.
constexpr std::size_t PayloadLength = 16 * 1024;

// Payload(7) is 16384 times 'A' followed by "#7", and Payload(8) uses 'B', so consecutive saves
// differ throughout the run.
std::string Payload(long counter) {
    return std::string(PayloadLength, counter % 2 ? 'A' : 'B') + "#" + std::to_string(counter);
}

// The counter of a whole payload, or nothing when the file is anything else.
std::optional<long> CounterOfCompleteFile(const std::string& text) {
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_object()) json.erase(Preferences::ChecksumKey);
    if (json.is_discarded() || !json.is_object() || json.size() != 1 || !json.contains("payload") ||
        !json["payload"].is_string())
        return std::nullopt;
    auto payload = json["payload"].get<std::string>();
    // At least one character must follow the '#': stol throws on an empty string.
    if (payload.size() <= PayloadLength + 1 || payload[PayloadLength] != '#') return std::nullopt;
    long counter = std::stol(payload.substr(PayloadLength + 1));
    // Rebuilding the payload catches a mixed run and also characters after the number, at which
    // stol would just stop.
    if (payload != Payload(counter)) return std::nullopt;
    return counter;
}

TEST_F(PreferencesTest, KilledWriterLeavesTheOldOrTheNewFileWhole) {
    fs::create_directories(folder);
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> sleepMicros(0, 5000);
    long lastCounter = -1;
    int killsMidWrite = 0;

    for (int kill = 0; kill < 50; ++kill) {
        // Children get separate ranges, 1000000 to 1099999 for the first and from 2000000 for the
        // second, so a counter below firstCounter can only be left from an earlier child.
        const long firstCounter = (kill + 1) * 1'000'000L;
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Preferences prefs(folder);
            prefs.SetString("payload", Payload(firstCounter));
            // Starting up takes longer than a write; the kill clock starts once writing is under way.
            [[maybe_unused]] auto sent = ::write(ready[1], "!", 1);
            for (long counter = firstCounter + 1; counter < firstCounter + 100'000; ++counter)
                prefs.SetString("payload", Payload(counter));
            ::_exit(0);
        }
        char signal = 0;
        // Blocks until the child's first save has returned, so the file must hold at least
        // firstCounter.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(sleepMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        for (const auto& entry : fs::directory_iterator(folder))
            killsMidWrite += entry.path().filename().string().starts_with("preferences.json.tmp-");
        auto counter = CounterOfCompleteFile(ReadFile(folder / "preferences.json"));
        ASSERT_TRUE(counter.has_value()) << "torn file after kill " << kill;
        ASSERT_GE(*counter, firstCounter) << "the file went back to older content";
        lastCounter = *counter;
    }
    // Every kill lands in the write loop; a temp file left behind shows one that hit between
    // creating the new file and renaming it, the window a torn file would come from.
    EXPECT_GE(killsMidWrite, 1);

    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    // After the last kill a normal start must accept the file without a word, leftover temp files
    // or not, and give back the last payload seen.
    Preferences survivor(folder);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(survivor.GetString("payload", ""), Payload(lastCounter));
}

}  // namespace
