/*
 * Keeps finished battles as numbered files, and one best win for each level. Keep lists the recent
 * files, takes the number after the highest, writes the new replay and, when IsBetterWin agrees,
 * the level's best, and then removes the oldest. The file names alone carry the order, so the
 * folder is read afresh at each Keep and no counter is stored.
 */
#include "app/ReplayFolder.h"

#include <algorithm>
#include <cstdio>
#include <numeric>
#include <string>
#include <tuple>

#include "engine/AtomicFile.h"
#include "engine/Preferences.h"
#include "engine/StorageSync.h"
#include "game/enemy/common/enemiesList/ProgressFile.h"

namespace app {

namespace {

using enemy::common::enemiesList::ProgressFile;

constexpr std::string_view RecentPrefix = "battle-";
constexpr std::string_view Extension = ".replay";

// Any other grade, the empty one included, ranks below Bronze.
int GradeRank(const std::string& grade) {
    if (grade == "Gold") return 3;
    if (grade == "Silver") return 2;
    return grade == "Bronze" ? 1 : 0;
}

double Seconds(const Replay& replay) { return std::accumulate(replay.deltas.begin(), replay.deltas.end(), 0.0); }

// The number in a recent battle's file name; none for any other file.
std::optional<long long> RecentNumber(const std::filesystem::path& file) {
    std::string name = file.filename().string();
    if (!name.starts_with(RecentPrefix) || !name.ends_with(Extension)) return std::nullopt;
    std::string digits = name.substr(RecentPrefix.size(), name.size() - RecentPrefix.size() - Extension.size());
    // Digits alone, and at most 12 of them, mean that stoll below can neither fail nor overflow.
    // "battle-000042.replay" gives 42.
    if (digits.empty() || digits.size() > 12 || digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(digits);
}

}  // namespace

ReplayFolder ReplayFolder::OfPreferences() {
    return ReplayFolder(engine::Preferences::Instance().Folder() / ProgressFile::ReplaysFolder);
}

std::filesystem::path ReplayFolder::BestWinPath(LevelChoice level) const {
    return _folder / ProgressFile::BestWinReplayName({level.group, level.level});
}

bool ReplayFolder::HasBestWin(LevelChoice level) const {
    std::error_code error;
    return std::filesystem::is_regular_file(BestWinPath(level), error);
}

std::vector<std::filesystem::path> ReplayFolder::Recent() const {
    std::vector<std::pair<long long, std::filesystem::path>> found;
    std::error_code error;
    // With the error code, a folder that cannot be opened, such as one not made yet, gives an
    // empty list instead of throwing.
    for (const auto& item : std::filesystem::directory_iterator(_folder, error))
        if (auto number = RecentNumber(item.path())) found.emplace_back(*number, item.path());
    // Sorted by number, not by name: 1000000 comes after 999999, though its name would sort first.
    std::sort(found.begin(), found.end());
    std::vector<std::filesystem::path> files;
    for (auto& [number, path] : found) files.push_back(std::move(path));
    return files;
}

bool ReplayFolder::IsBetterWin(const Replay& replay) const {
    if (replay.outcome != "win" || replay.practicePhase) return false;
    if (!HasBestWin(replay.level)) return true;
    try {
        Replay kept = Replay::Read(BestWinPath(replay.level));
        // Hits and seconds are negated so that the greater tuple is the better win: Silver with 2
        // hits in 80 seconds, (2, -2, -80), beats Silver with 3 hits in 60.
        auto rank = [](const Replay& r) { return std::make_tuple(GradeRank(r.grade), -r.hits, -Seconds(r)); };
        // On an exact tie the win already kept stays.
        return rank(replay) > rank(kept);
    } catch (const ReplayError&) {
        return true;  // one that cannot be played any more is no best to keep
    }
}

void ReplayFolder::Keep(const Replay& replay) const {
    std::vector<std::filesystem::path> recent = Recent();
    // Recent lists only files that have a number, so the last one's can be read without a check.
    long long next = recent.empty() ? 1 : *RecentNumber(recent.back()) + 1;
    char name[32];
    // Both views cover whole literals, so their data ends in the null that %s needs.
    std::snprintf(name, sizeof name, "%s%06lld%s", RecentPrefix.data(), next, Extension.data());
    const std::string text = replay.ToText();
    // Settled before the writes, since it reads the file that the second write replaces.
    const bool best = IsBetterWin(replay);
    engine::AtomicFile::Write(_folder / name, text);
    if (best) engine::AtomicFile::Write(BestWinPath(replay.level), text);
    recent.push_back(_folder / name);
    // With 21 files only the first goes: 0 + 20 is below 21, 1 + 20 is not. Adding on the left
    // avoids an unsigned wrap when there are fewer than 20.
    for (std::size_t i = 0; i + RecentKept < recent.size(); ++i) {
        std::error_code ignored;
        std::filesystem::remove(recent[i], ignored);
    }
    engine::StorageSync::AfterWrite();
}

}  // namespace app
