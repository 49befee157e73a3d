#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/World.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"

// Damage at rest of a real save of nine grades, as a disk or a kill leaves it: one flipped
// bit or a file cut short, with and without the backup beside it. No grade may change
// without a warning; with the backup every grade comes back. RINGBOUND_FAULT_TRIALS sets
// the trials per kind of damage (scripts/faults runs 1000).
namespace {

namespace fs = std::filesystem;
using namespace enemy::common::enemiesList;
using engine::Preferences;

const std::vector<int> Chapters = {3, 3, 3};
const WinType Truth[] = {WinType::Gold,   WinType::Silver, WinType::Bronze, WinType::Silver, WinType::Gold,
                         WinType::Bronze, WinType::Bronze, WinType::Gold,   WinType::Silver};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

EnemiesData Authored() {
    std::vector<EnemyGroupData> groups;
    for (int levels : Chapters) groups.emplace_back(std::vector<EnemyData>(static_cast<std::size_t>(levels)));
    return EnemiesData(std::move(groups));
}

enum class Damage { FlipAnywhere, FlipInGrades, FlipInKeyName, DigitFlip, Truncation };

const char* NameOf(Damage damage) {
    switch (damage) {
        case Damage::FlipAnywhere: return "flip anywhere";
        case Damage::FlipInGrades: return "flip inside the grades";
        case Damage::FlipInKeyName: return "flip in a key name";
        case Damage::DigitFlip: return "digit flip";
        case Damage::Truncation: return "truncation";
    }
    return "";
}

struct Tally {
    int trials = 0;
    int changed = 0;  // trials that read some grade other than the saved one
    int silent = 0;   // of those, trials without any warning
    int unwarned = 0;  // trials without a warning at all
};

class SaveFaultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("ringbound-faults-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        Preferences::Open(folder);
        // The nine wins as the game makes them, beside a few settings.
        Preferences::Instance().SetInt("currentLang", 1);
        Preferences::Instance().SetFloat("Music Volume", -80);
        {
            engine::World world;
            auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();
            list.FillByActualEnemiesData(Authored());
            for (int level = 0; level < 9; ++level) {
                list.SetCurrentEnemy(level / 3, level % 3);
                list.OnEnemyDefeated(static_cast<int>(Truth[level]));
            }
        }
        good = ReadFile(folder / Preferences::FileName);
        backup = ReadFile(folder / Preferences::BackupFileName);
        ASSERT_EQ(good, backup) << "the last save that read back whole is the backup";
        const char* trials = std::getenv("RINGBOUND_FAULT_TRIALS");
        trialsPerKind = trials && *trials ? std::atoi(trials) : 100;
    }
    void TearDown() override {
        Preferences::Open(Preferences::DefaultFolder());
        fs::remove_all(folder);
    }

    // Bytes of the file where the damage of a kind may fall.
    std::vector<std::size_t> Places(Damage damage) const {
        std::vector<std::size_t> places;
        std::size_t grades = good.find("\"{\\\"enemyGroupList");
        std::size_t gradesEnd = good.find('\n', grades);
        for (std::size_t i = 0; i < good.size(); ++i) {
            bool inGrades = i > grades && i < gradesEnd;
            switch (damage) {
                case Damage::FlipAnywhere: places.push_back(i); break;
                case Damage::FlipInGrades:
                    if (inGrades) places.push_back(i);
                    break;
                case Damage::DigitFlip:
                    if (inGrades && good[i] >= '1' && good[i] <= '3') places.push_back(i);
                    break;
                default: break;
            }
        }
        if (damage == Damage::FlipInKeyName) {
            for (std::string name : {"enemiesSavedState", "enemyGroupList", "enemies", "winType", "currentLang"}) {
                for (std::size_t at = good.find(name); at != std::string::npos; at = good.find(name, at + 1))
                    for (std::size_t i = 0; i < name.size(); ++i) places.push_back(at + i);
            }
        }
        return places;
    }

    std::string Damaged(Damage damage, std::mt19937& random) const {
        std::string text = good;
        if (damage == Damage::Truncation) {
            text.resize(std::uniform_int_distribution<std::size_t>(0, good.size() - 1)(random));
            return text;
        }
        auto places = Places(damage);
        std::size_t at = places[std::uniform_int_distribution<std::size_t>(0, places.size() - 1)(random)];
        // A digit flip keeps a digit: 1<->0, 2<->3; other flips take any bit.
        int bit = damage == Damage::DigitFlip ? 0 : std::uniform_int_distribution<int>(0, 7)(random);
        text[at] = static_cast<char>(text[at] ^ (1 << bit));
        return text;
    }

    Tally Run(Damage damage, bool withBackup) {
        std::mt19937 random(static_cast<unsigned>(damage) * 2 + withBackup);
        Tally tally;
        for (int trial = 0; trial < trialsPerKind; ++trial) {
            fs::remove_all(folder);
            fs::create_directories(folder);
            WriteFile(folder / Preferences::FileName, Damaged(damage, random));
            if (withBackup) WriteFile(folder / Preferences::BackupFileName, backup);

            std::vector<std::string> warnings;
            engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
            Preferences::Open(folder);
            engine::World world;
            auto& list = world.CreateObject("levels").AddComponent<EnemiesList>();
            const auto& read = list.FillByActualEnemiesData(Authored());
            bool changed = false;
            for (int level = 0; level < 9; ++level)
                changed = changed || read.enemyGroupList[level / 3].enemies[level % 3].winType != Truth[level];
            ++tally.trials;
            tally.changed += changed;
            tally.silent += changed && warnings.empty();
            tally.unwarned += warnings.empty();
        }
        std::cout << "faults: " << NameOf(damage) << (withBackup ? ", with backup: " : ", without backup: ")
                  << tally.trials << " trials, " << tally.changed << " read a grade changed, " << tally.silent
                  << " of them silently, " << tally.unwarned << " without a warning\n";
        return tally;
    }

    fs::path folder;
    std::string good;
    std::string backup;
    int trialsPerKind = 100;
};

TEST_F(SaveFaultsTest, NoGradeChangesSilentlyAndTheBackupRestoresEveryOne) {
    for (Damage damage : {Damage::FlipAnywhere, Damage::FlipInGrades, Damage::FlipInKeyName, Damage::DigitFlip, Damage::Truncation}) {
        SCOPED_TRACE(NameOf(damage));
        Tally withBackup = Run(damage, true);
        EXPECT_EQ(withBackup.changed, 0);
        Tally without = Run(damage, false);
        EXPECT_EQ(without.silent, 0);
        if (damage != Damage::Truncation && damage != Damage::FlipAnywhere) {
            // Every flip there changes the content the checksum covers; elsewhere a flip may
            // fall on the checksum's own name, which leaves the values as they were.
            EXPECT_EQ(withBackup.unwarned, 0);
            EXPECT_EQ(without.unwarned, 0);
        }
    }
}

}  // namespace
