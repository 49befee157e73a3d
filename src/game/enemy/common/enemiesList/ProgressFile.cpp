/*
 * Turns the stored grades, level records and best-win replay files into one checksummed JSON text,
 * and merges such a text back into the store. Export gathers the three parts through the local
 * helpers and adds the checksum last. Import keeps a strict order: it parses and checks the whole
 * text, works out the merge on copies in memory, and only then writes grades, records and replays.
 * No progress is held here between calls; both directions read the store afresh.
 */
#include "game/enemy/common/enemiesList/ProgressFile.h"

#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "engine/AtomicFile.h"
#include "engine/Checksum.h"
#include "engine/JsonParse.h"
#include "engine/JsonRecord.h"
#include "engine/Preferences.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/enemy/common/enemiesList/EnemiesSave.h"

namespace enemy::common::enemiesList {

namespace {

using Json = nlohmann::json;

// A progress file is grades, records and a few replays: a few MB at the very most.
constexpr std::uintmax_t MaxFileBytes = 32ull * 1024 * 1024;

std::string LevelName(LevelId level) {
    return "chapter " + std::to_string(level.groupId) + " level " + std::to_string(level.enemyId);
}

std::string LevelKey(LevelId level) { return std::to_string(level.groupId) + ":" + std::to_string(level.enemyId); }

// Reads back what LevelKey writes: "3:12" gives groupId 3 and enemyId 12.
std::optional<LevelId> LevelOfKey(const std::string& key) {
    auto colon = key.find(':');
    // Both sides of the colon must hold something, so ":5" and "5:" are refused.
    if (colon == std::string::npos || colon == 0 || colon + 1 >= key.size() || key.size() > 12) return std::nullopt;
    // Only the first colon is exempt from the digit check, so a second colon or a minus sign
    // refuses the key and no id is negative.
    for (std::size_t i = 0; i < key.size(); ++i)
        if (i != colon && (key[i] < '0' || key[i] > '9')) return std::nullopt;
    return LevelId{std::stoi(key.substr(0, colon)), std::stoi(key.substr(colon + 1))};
}

std::string ReadText(const std::filesystem::path& path) {
    // Binary mode keeps line endings as they are on every platform. A file that cannot be opened
    // reads as empty text, not as an error.
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The grades of the store, in the store's own shape; damaged levels read None (and are
// warned about where the level list reads them).
EnemiesData StoredGrades() {
    auto stored = engine::Preferences::Instance().GetValue(EnemiesList::EnemiesSaveKey);
    if (!stored || *stored == "") return {};
    return EnemiesSave::Read(*stored).data;
}

std::map<LevelId, std::string> StoredBestWins() {
    std::map<LevelId, std::string> replays;
    const LevelRecords records = LevelRecords::Load();
    for (const auto& [level, record] : records.Levels()) {
        // A replay file is exported only beside a recorded best time, which an import needs to
        // judge whether the replay is faster.
        if (!record.bestTimeInSec) continue;
        std::error_code error;
        auto path = ProgressFile::BestWinReplayPath(level);
        if (std::filesystem::is_regular_file(path, error)) replays[level] = ReadText(path);
    }
    return replays;
}

// A level outside the stored lists reads None, so an import can compare against levels the store
// does not hold yet.
WinType GradeAt(const EnemiesData& data, LevelId level) {
    const auto& groups = data.enemyGroupList;
    if (level.groupId < 0 || static_cast<std::size_t>(level.groupId) >= groups.size()) return WinType::None;
    const auto& levels = groups[static_cast<std::size_t>(level.groupId)].enemies;
    if (level.enemyId < 0 || static_cast<std::size_t>(level.enemyId) >= levels.size()) return WinType::None;
    return levels[static_cast<std::size_t>(level.enemyId)].winType;
}

// Grows the lists as needed: groupId 2 in a store of one group makes three groups. Both ids must
// be 0 or more, since a negative one would wrap in the casts; Import passes list indexes.
void SetGrade(EnemiesData& data, LevelId level, WinType grade) {
    auto& groups = data.enemyGroupList;
    if (groups.size() <= static_cast<std::size_t>(level.groupId)) groups.resize(static_cast<std::size_t>(level.groupId) + 1);
    // Taken after the groups have grown, because a resize may invalidate references into the list.
    auto& levels = groups[static_cast<std::size_t>(level.groupId)].enemies;
    if (levels.size() <= static_cast<std::size_t>(level.enemyId)) levels.resize(static_cast<std::size_t>(level.enemyId) + 1);
    levels[static_cast<std::size_t>(level.enemyId)].winType = grade;
}

}  // namespace

std::string ProgressFile::BestWinReplayName(LevelId level) {
    return "best-" + std::to_string(level.groupId) + "-" + std::to_string(level.enemyId) + ".replay";
}

std::filesystem::path ProgressFile::BestWinReplayPath(LevelId level) {
    return engine::Preferences::Instance().Folder() / ReplaysFolder / BestWinReplayName(level);
}

std::string ProgressFile::Export() {
    Json replays = Json::object();
    for (const auto& [level, text] : StoredBestWins()) replays[LevelKey(level)] = text;
    Json body = {{"format", Format},
                 {"version", Version},
                 {"grades", engine::ToJson(StoredGrades())},
                 {"records", LevelRecords::Load().ToJsonText()},
                 {"replays", std::move(replays)}};
    // The right side is evaluated before the field is added, so the checksum covers the body
    // without itself. Keys are dumped in sorted order, so Import gets the same text after erasing
    // the field. The dump throws on strings that are not valid UTF-8.
    body["checksum"] = engine::Checksum(body.dump());
    return body.dump() + "\n";
}

// The text is complete before the write begins, so a failure while gathering it leaves the target
// file untouched.
void ProgressFile::ExportTo(const std::filesystem::path& path) { engine::AtomicFile::Write(path, Export()); }

ProgressFile::Changes ProgressFile::ImportFrom(const std::filesystem::path& path) {
    std::error_code error;
    // Asking for the size first reports a missing file here, where ReadText would return empty
    // text, and keeps an oversized one out of memory.
    auto size = std::filesystem::file_size(path, error);
    if (error) throw std::runtime_error("progress file " + path.string() + ": cannot be read (" + error.message() + ")");
    if (size > MaxFileBytes) throw std::runtime_error("progress file " + path.string() + ": too large for progress");
    return Import(ReadText(path), path.string());
}

ProgressFile::Changes ProgressFile::Import(const std::string& text, const std::string& name) {
    // Builds the exception for the caller to throw. Its message promises that nothing was changed,
    // so use it only ahead of the writes at the end.
    auto fail = [&](const std::string& what) {
        return std::runtime_error("progress file " + name + ": " + what + "; nothing was changed");
    };
    // Everything is read and checked first; only a sound file changes the store.
    engine::JsonParse parsed = engine::JsonParse::Of(text);
    if (!parsed.Ok()) throw fail("damaged: the text " + parsed.error);
    Json body = parsed.value;
    // The object test comes first because value() throws on other JSON types. A missing field
    // reads as null and matches nothing.
    if (!body.is_object() || body.value("format", Json()) != Format) throw fail("this is not a Ringbound progress file");
    // Only the exact version passes, and it is tested before the checksum so that a file of
    // another version is not reported as damaged.
    if (body.value("version", Json()) != Version)
        throw fail("it is of version " + body.value("version", Json()).dump() + "; this game reads version " +
                   std::to_string(Version));
    auto checksum = body.find("checksum");
    if (checksum == body.end() || !checksum->is_string()) throw fail("damaged: it has no checksum");
    // Copied out before the erase, which invalidates the iterator.
    std::string stated = *checksum;
    body.erase("checksum");
    if (engine::Checksum(body.dump()) != stated) throw fail("damaged: its checksum does not match its contents");
    // A matching checksum does not prove the fields exist, and body[...] would quietly add a
    // missing one as null.
    for (const char* field : {"grades", "records", "replays"})
        if (!body.contains(field)) throw fail(std::string("damaged: it has no \"") + field + "\"");

    // Stricter than StoredGrades, which uses what it could read: one damaged grade refuses the
    // whole file.
    EnemiesSave grades = EnemiesSave::Read(body["grades"]);
    if (!grades.IsSound()) throw fail("its grades are damaged (" + grades.damage.front() + ")");
    LevelRecords::Damage damage;
    LevelRecords records = LevelRecords::Read(body["records"], damage);
    if (!damage.IsSound()) throw fail("its records are damaged (" + damage.Summary() + ")");
    if (!body["replays"].is_object()) throw fail("damaged: its replays are not a record");
    std::map<LevelId, std::string> replays;
    for (const auto& [key, value] : body["replays"].items()) {
        auto level = LevelOfKey(key);
        if (!level || !value.is_string()) throw fail("damaged: the replay \"" + key + "\" is not a level's replay");
        replays[*level] = value.get<std::string>();
    }

    Changes changes;
    EnemiesData merged = StoredGrades();
    for (std::size_t g = 0; g < grades.data.enemyGroupList.size(); ++g)
        for (std::size_t i = 0; i < grades.data.enemyGroupList[g].enemies.size(); ++i) {
            LevelId level{static_cast<int>(g), static_cast<int>(i)};
            WinType offered = grades.data.enemyGroupList[g].enemies[i].winType;
            WinType kept = GradeAt(merged, level);
            // Grades compare by their integer values: Gold (3) replaces Bronze (1), while an equal
            // or lower offer is skipped.
            if (offered <= kept) continue;
            SetGrade(merged, level, offered);
            ++changes.gradesRaised;
            changes.lines.push_back(LevelName(level) + ": grade " + ToString(kept) + " to " + ToString(offered));
        }

    LevelRecords kept = LevelRecords::Load();
    // The times must be noted before TakeBetter merges the offer into kept. Afterwards an offered
    // 40 s would be compared with itself and never count as faster.
    std::map<LevelId, std::optional<double>> bestBefore;
    for (const auto& [level, record] : records.Levels()) {
        const LevelRecord* own = kept.Find(level);
        bestBefore[level] = own ? own->bestTimeInSec : std::nullopt;
    }
    for (LevelId level : kept.TakeBetter(records)) {
        ++changes.recordsRaised;
        changes.lines.push_back(LevelName(level) + ": records raised");
    }
    std::vector<std::pair<LevelId, std::string>> replaysTaken;
    for (const auto& [level, replay] : replays) {
        const LevelRecord* offered = records.Find(level);
        // A level without a time of its own takes any offered time as faster.
        double before = std::numeric_limits<double>::infinity();
        if (auto found = bestBefore.find(level); found != bestBefore.end() && found->second) before = *found->second;
        std::error_code error;
        bool haveOwn = std::filesystem::is_regular_file(BestWinReplayPath(level), error);
        bool faster = offered && offered->bestTimeInSec && *offered->bestTimeInSec < before;
        // With an own time of 42.5 s, an offered 40 s replaces the replay and an offered 42.5 s
        // does not. A level with no replay file here takes the offered one whatever its time.
        if (!faster && haveOwn) continue;
        replaysTaken.emplace_back(level, replay);
        ++changes.replaysTaken;
        changes.lines.push_back(LevelName(level) + ": best-win replay taken");
    }

    // Each part is written only if it changed, so importing the same file again finds nothing
    // better and leaves the store alone.
    if (changes.gradesRaised > 0)
        engine::Preferences::Instance().SetString(EnemiesList::EnemiesSaveKey, engine::ToJson(merged));
    if (changes.recordsRaised > 0) kept.Save();
    for (const auto& [level, replay] : replaysTaken) engine::AtomicFile::Write(BestWinReplayPath(level), replay);
    // A running game's level list reads the merged grades again, so its next win keeps them.
    if (EnemiesList* list = EnemiesList::Instance(); list && changes.gradesRaised > 0)
        list->FillByActualEnemiesData(list->GetEnemiesData());
    return changes;
}

}  // namespace enemy::common::enemiesList
