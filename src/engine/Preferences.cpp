/*
 * Keeps the settings as one JSON object in memory and writes the whole object to disk at every
 * change. Construction reads the main file, then, if that is damaged, the backup, then whatever
 * values the damaged file still yields. A setter changes memory first, then saves through a temp
 * file and a rename, refreshes the backup, and tells the listener last. Getters read memory only
 * and judge a value's kind at that moment, so a bad value costs a default rather than a failed
 * load. Failures end as log warnings or returned texts, and nothing here locks, so callers must
 * not change a store from two threads.
 */
#include "engine/Preferences.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Crc32.h"
#include "engine/JsonParse.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/StorageSync.h"
#include "engine/PosixOnWindows.h"
#include "engine/WriteAll.h"

namespace engine {

namespace {

// A function-local static is built at first use, so the slot works whatever order other statics
// start in. It is handed out by reference because both Instance and Open fill it.
std::unique_ptr<Preferences>& InstanceSlot() {
    static std::unique_ptr<Preferences> instance;
    return instance;
}

// An empty variable counts as unset. Otherwise an empty XDG_CONFIG_HOME would give the relative
// path "ringbound", which moves with the current folder.
const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string ErrnoText(int error) { return std::strerror(error); }

// Makes the rename itself survive a power cut, not just the file's bytes. Windows keeps its
// renames in the file system's journal and opens no folder to sync.
bool SyncFolder(const std::filesystem::path& folder) {
#ifdef _WIN32
    return true;
#else
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return synced;
#endif
}

// Local time to the second, so two calls within one second give the same text; MoveAside adds a
// number to tell such names apart.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Temp files of every write share this prefix, so leftovers of a killed run are found.
std::string TempPrefix() { return std::string(Preferences::FileName) + ".tmp-"; }

// Called once S_ISREG has failed, so the last line only catches kinds that have no test of their
// own.
const char* KindOfFile(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// The bytes of a regular file (or of the one a link leads to) of at most `limit` bytes.
// Never blocks: a pipe or device is refused before a byte is read.
struct RawRead {
    // Neither missing nor damage set means the text served, even if it is empty. A missing file is
    // kept apart from damage because Load takes it for a first start and stays silent.
    bool missing = false;
    std::string text;
    std::string damage;
};

RawRead ReadRegularFile(const std::filesystem::path& path, std::size_t limit) {
    RawRead read;
    // Without O_NONBLOCK, opening a pipe that has no writer would wait here, before its kind can
    // be checked. The later checks use the descriptor rather than the path, so they judge the very
    // file that is read.
    int fd = ::open(path.string().c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // Copied first, since the lstat below may overwrite errno.
        int error = errno;
        struct stat link {};
        // Opening follows links, so ENOENT means either no such name or a link to nothing. lstat
        // looks at the name itself and fails only in the first case.
        if (error == ENOENT && ::lstat(path.string().c_str(), &link) != 0) read.missing = true;
        else if (error == ENOENT) read.damage = "is a link to a file that does not exist";
        else if (error == ELOOP) read.damage = "is a loop of links";
        else read.damage = "cannot be opened (" + ErrnoText(error) + ")";
        return read;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        read.damage = "cannot be examined (" + ErrnoText(errno) + ")";
    } else if (!S_ISREG(info.st_mode)) {
        read.damage = std::string("is ") + KindOfFile(info.st_mode) + ", not a file of settings";
    } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
        read.damage = "is larger than " + std::to_string(limit / (1024 * 1024)) + " MB";
    } else {
        // The size may have changed since fstat: read at most one byte past the limit to tell.
        read.text.resize(static_cast<std::size_t>(info.st_size) + 1);
        // A file of 100 bytes gets a buffer of 101: one read fills 100, the next returns 0 and
        // ends the loop. If the file grew and all 101 fill, the buffer doubles to 202, but never
        // beyond limit + 1, where the loop stops and the file counts as too large.
        std::size_t got = 0;
        while (got < read.text.size() && got <= limit) {
            ssize_t n = ::read(fd, read.text.data() + got, read.text.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                read.damage = "cannot be read (" + ErrnoText(errno) + ")";
                break;
            }
            if (n == 0) break;
            got += static_cast<std::size_t>(n);
            if (got == read.text.size() && got <= limit) read.text.resize(std::min(read.text.size() * 2, limit + 1));
        }
        // Cuts the unfilled tail, whose null bytes would otherwise reach the parser and the
        // comparison in KeepBackup.
        read.text.resize(got);
        if (read.damage.empty() && got > limit)
            read.damage = "is larger than " + std::to_string(limit / (1024 * 1024)) + " MB";
    }
    ::close(fd);
    if (!read.damage.empty()) read.text.clear();
    return read;
}

// The file's text of a set of values. Bytes that are not UTF-8 are replaced rather than
// refused, so a write never fails on content.
std::string DumpValues(const nlohmann::json& values) {
    // The checksum is taken over this exact text, so a change of indent, escaping or the final
    // newline makes every file already saved fail its check.
    return values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// The checksum of the values as the file would hold them without it.
std::string ChecksumText(const nlohmann::json& values) {
    // Eight digits and the closing null. The check compares texts, so the zero padding counts:
    // 0x1a2b becomes "00001a2b".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(Crc32(DumpValues(values))));
    return text;
}

}  // namespace

// Load may save a repaired file before the caller gets the object, so that save is synced even if
// SkipSyncing follows.
Preferences::Preferences(std::filesystem::path folder) : _folder(std::move(folder)) { Load(); }

Preferences& Preferences::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<Preferences>(DefaultFolder());
    return *instance;
}

// The old store is destroyed, so a reference taken from Instance earlier must not be used
// afterwards. The listener is moved out first, or it would go with it.
void Preferences::Open(const std::filesystem::path& folder) {
    auto& instance = InstanceSlot();
    WriteListener listener = instance ? std::move(instance->_onWrite) : WriteListener{};
    instance = std::make_unique<Preferences>(folder);
    instance->_onWrite = std::move(listener);
}

// RINGBOUND_PREFS is taken as the folder itself, while the other two get a subfolder. With none of
// them set, the store goes to ringbound-prefs under the current folder.
std::filesystem::path Preferences::DefaultFolder() {
    if (const char* prefs = NonEmptyEnv("RINGBOUND_PREFS")) return prefs;
    if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME")) return std::filesystem::path(config) / "ringbound";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".config" / "ringbound";
    std::error_code error;
    auto here = std::filesystem::current_path(error);
    return (error ? std::filesystem::path(".") : here) / "ringbound-prefs";
}

void Preferences::Load() {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    // Only a warning: the values still work in memory, and each later save tries anyway.
    if (error) {
        Log::Warning("preferences: cannot create folder " + _folder.string() + " (" + error.message() +
                     "); settings will not be kept");
    }
    RemoveLeftoverTemps();

    FileRead main = ReadStoreFile(FilePath());
    if (main.missing) return;  // first start
    if (main.damage.empty()) {
        _values = std::move(main.values);
        return;
    }

    // Damage: whatever happens next, the backup is not written from this start's values
    // unless they are the backup's own.
    _backupHeld = true;
    // An object if the file parsed but failed its checksum, null if it did not parse to an object;
    // the is_object tests below and in GetDamagedValue rely on this.
    _damagedValues = std::move(main.values);
    // The move has to come before any Save below, which would rename a new file over the damaged
    // one.
    std::string warning = "preferences: " + FilePath().string() + " " + main.damage + MoveAside(FilePath());
    FileRead backup = ReadStoreFile(BackupPath());
    if (backup.missing || !backup.damage.empty()) {
        std::string noBackup = backup.missing ? "; there is no backup"
                                              : "; the backup " + BackupPath().string() + " " + backup.damage +
                                                    MoveAside(BackupPath());
        // Copied, not moved, because GetDamagedValue keeps answering from the damaged values. The
        // save gives them a fresh checksum, so the next start reads them as Clean; only this run's
        // load state marks them unverified.
        if (_damagedValues.is_object()) {
            _values = _damagedValues;
            _loadState = LoadState::Unverified;
            Log::Warning(warning + noBackup + "; its values that still read serve, unverified");
            Save();
        } else {
            _loadState = LoadState::Unverified;
            Log::Warning(warning + noBackup + "; starting with default settings");
        }
        return;
    }
    _values = std::move(backup.values);
    _loadState = LoadState::Restored;
    Log::Warning(warning + "; restored the settings of the last good save from " + BackupPath().string());
    // Puts a main file back at once. Without it, and with no later change, the next start would
    // find none and begin with defaults, taking it for a first start.
    Save();
}

// Only reads and judges, moving nothing, so Load, KeepBackup and GetBackupValue can all use it.
Preferences::FileRead Preferences::ReadStoreFile(const std::filesystem::path& path) const {
    RawRead raw = ReadRegularFile(path, MaxFileBytes);
    FileRead read;
    read.missing = raw.missing;
    read.damage = std::move(raw.damage);
    if (read.missing || !read.damage.empty()) return read;

    JsonParse parsed = JsonParse::Of(raw.text);
    if (!parsed.Ok()) read.damage = parsed.error;
    else if (!parsed.value.is_object()) read.damage = "is not a JSON object of settings";
    else read.values = std::move(parsed.value);
    if (read.damage.empty()) {
        // A file from before the checksum has none; one that has it must match it.
        auto checksum = read.values.find(ChecksumKey);
        if (checksum != read.values.end()) {
            // Recomputed from the parsed values, not the raw bytes, so re-indenting the file by
            // hand still passes while turning a 5 into a 6 fails. The is_string test comes first
            // because get would throw on another kind.
            bool matches = checksum->is_string() && checksum->get<std::string>() == ChecksumText([&] {
                               nlohmann::json values = read.values;
                               values.erase(ChecksumKey);
                               return values;
                           }());
            // Erased only after the comparison, as the iterator points at this entry, and erased
            // on a mismatch too, so salvaged values never carry the file's own key.
            read.values.erase(ChecksumKey);
            if (!matches) read.damage = "fails its integrity check (its checksum does not match its content)";
        }
    }
    read.text = std::move(raw.text);
    return read;
}

std::optional<nlohmann::json> Preferences::GetDamagedValue(const std::string& key) const {
    if (!_damagedValues.is_object()) return std::nullopt;
    auto found = _damagedValues.find(key);
    if (found == _damagedValues.end()) return std::nullopt;
    return *found;
}

std::optional<nlohmann::json> Preferences::GetBackupValue(const std::string& key) const {
    FileRead backup = ReadStoreFile(BackupPath());
    if (!backup.damage.empty() || backup.missing) return std::nullopt;
    auto found = backup.values.find(key);
    if (found == backup.values.end()) return std::nullopt;
    return *found;
}

// Reads the new main file the way the next start will, and compares its bytes with what was meant
// to be written, before the older good copy is replaced. A failure here only warns; Save still
// reports success, since the main file is written.
void Preferences::KeepBackup(const std::string& text) {
    FileRead saved = ReadStoreFile(FilePath());
    if (!saved.damage.empty() || saved.missing || saved.text != text) {
        Log::Warning("preferences: " + FilePath().string() + " did not read back as it was written" +
                     (saved.damage.empty() ? std::string() : " (it " + saved.damage + ")") +
                     "; the backup keeps the last good save");
        return;
    }
    RawRead current = ReadRegularFile(BackupPath(), MaxFileBytes);
    // An identical backup is left alone, which spares a second write; a missing or damaged one is
    // written anew.
    if (current.damage.empty() && !current.missing && current.text == text) return;
    if (auto error = WriteAtomically(BackupPath(), text); !error.empty())
        Log::Warning("preferences: cannot keep a backup of the settings: " + error);
}

std::string Preferences::MoveAside(const std::filesystem::path& path) const {
    auto base = path.string() + ".corrupt-" + Timestamp();
    std::filesystem::path aside = base;
    std::error_code error;
    // rename would replace an existing file, so a free name is sought first: the plain one, then
    // "-2", "-3" and so on up to "-1000". symlink_status does not follow links, so a dangling link
    // also counts as taken.
    for (int n = 2; std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found;
         ++n) {
        if (error) return "; it could not be moved aside (" + error.message() + ")";
        if (n > 1000) return "; it could not be moved aside (too many kept already)";
        aside = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, aside, error);
    if (error) return "; it could not be moved aside (" + error.message() + ")";
    return "; kept it as " + aside.string();
}

// Run at start, when no write of this store is under way, so a file with the prefix is a leftover.
// Errors are swallowed because a leftover does no harm to loading.
void Preferences::RemoveLeftoverTemps() const {
    std::error_code error;
    std::filesystem::directory_iterator entries(_folder, error);
    for (; !error && entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const auto& entry = *entries;
        std::error_code ignored;
        if (entry.path().filename().string().starts_with(TempPrefix()) && entry.is_regular_file(ignored))
            std::filesystem::remove(entry.path(), ignored);
    }
}

// The pointer leads into the stored values and holds only until the next change. The test is a
// plain function pointer, so the lambdas passed in cannot capture anything.
const nlohmann::json* Preferences::Find(const std::string& key, bool (*isWanted)(const nlohmann::json&),
                                        const char* kind) const {
    auto found = _values.find(key);
    if (found == _values.end()) return nullptr;
    if (isWanted(*found)) return &*found;
    // insert reports true only the first time, giving one warning per key; Store and DeleteKey
    // forget the key, so a new bad value could be reported again.
    if (_reportedKeys.insert(key).second) {
        std::string shown = found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
        Log::Warning("preferences: \"" + key + "\" holds " + shown + ", which is not " + kind + "; using the default instead");
    }
    return nullptr;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    // Unsigned numbers are tested apart, since one above the signed 64-bit range would turn
    // negative if read as signed and might seem to fit. So 3000000000 is refused, and so is 5.0,
    // which is held as a floating-point number.
    auto* found = Find(key, [](const nlohmann::json& value) {
        if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
        return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
    }, "a whole number in the range of an int");
    return found ? static_cast<int>(found->get<std::int64_t>()) : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto* found = Find(key, [](const nlohmann::json& value) {
        if (!value.is_number()) return false;
        double number = value.get<double>();
        // 1e39 is finite as a double but beyond the largest float, about 3.4e38, and the cast
        // below would be undefined for it.
        return std::isfinite(number) && std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max());
    }, "a number in the range of a float");
    return found ? static_cast<float>(found->get<double>()) : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto* found = Find(key, [](const nlohmann::json& value) { return value.is_string(); }, "a text");
    return found ? found->get<std::string>() : defaultValue;
}

// True also for a value of a kind the typed getters refuse, so it does not promise that they will
// not return the default.
bool Preferences::HasKey(const std::string& key) const { return _values.contains(key); }

std::optional<nlohmann::json> Preferences::GetValue(const std::string& key) const {
    auto found = _values.find(key);
    if (found == _values.end()) return std::nullopt;
    return *found;
}

void Preferences::SetInt(const std::string& key, int value) { Store(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
    // JSON has no NaN or infinity; the library would write null, which reads back as no number.
    if (!std::isfinite(value)) {
        Log::Warning("preferences: \"" + key + "\" cannot keep " + std::to_string(value) + "; it keeps its old value");
        return;
    }
    Store(key, ShortestDouble(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) { Store(key, value); }

// Deleting an absent key writes nothing and tells nobody.
void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) == 0) return;
    _reportedKeys.erase(key);
    if (Save()) WroteKey(key);
}

// Saves even if the value is unchanged. If the save fails, memory keeps the new value and the
// listener is not told; a later save carries it to disk but announces only its own key.
void Preferences::Store(const std::string& key, nlohmann::json value) {
    _values[key] = std::move(value);
    _reportedKeys.erase(key);
    if (Save()) WroteKey(key);
}

void Preferences::WroteKey(const std::string& key) {
    if (_onWrite) _onWrite(key);
}

void Preferences::OnWrite(WriteListener listener) { _onWrite = std::move(listener); }

bool Preferences::Save() {
    // The checksum goes into a copy, so it never shows up in Values or enters its own calculation.
    nlohmann::json stored = _values;
    stored[ChecksumKey] = ChecksumText(_values);
    std::string text = DumpValues(stored);
    // Uses the same limit as reading, since a larger file would count as damage at the next start:
    // 16777216 bytes are written, one more is refused and the old file stays.
    std::string error = text.size() > MaxFileBytes
                            ? "the settings would be larger than " + std::to_string(MaxFileBytes / (1024 * 1024)) + " MB"
                            : WriteAtomically(FilePath(), text);
    if (error.empty()) {
        if (!_backupHeld) KeepBackup(text);
        return true;
    }
    Log::Warning("preferences: " + error + "; the change is not saved yet, the next change tries again");
    return false;
}

// The order matters: write, sync and close the temp file, then rename it over the target, then
// sync the folder. Renaming before the sync could leave the target's name on unwritten data after
// a power cut.
std::string Preferences::WriteAtomically(const std::filesystem::path& target, const std::string& text) const {
    // Made in the store's own folder because a rename cannot cross file systems. mkstemp writes
    // the chosen name over the X's, so the string must be modifiable.
    std::string temp = (_folder / (TempPrefix() + "XXXXXX")).string();
    int fd = ::mkstemp(temp.data());
    if (fd < 0) return "cannot create a file in " + _folder.string() + " (" + ErrnoText(errno) + ")";
    // Takes the error as a number because unlink may change errno before the text is built.
    auto fail = [&](const std::string& what, int error) {
        ::unlink(temp.c_str());
        return what + " (" + ErrnoText(error) + ")";
    };
    // mkstemp creates the file for its owner alone; 0644 lets others read it, too.
    if (::fchmod(fd, 0644) != 0 || !WriteAll(fd, text) || (_syncs && ::fsync(fd) != 0)) {
        int error = errno;
        ::close(fd);
        return fail("cannot write " + temp, error);
    }
    // close can be the first call to report a failed write, so its result is checked before the
    // target is replaced.
    if (::close(fd) != 0) return fail("cannot write " + temp, errno);
    // Replaces an existing file on Windows too, where the C library's rename would refuse.
    std::error_code renamed;
    std::filesystem::rename(temp, target, renamed);
    if (renamed) return fail("cannot replace " + target.string(), renamed.value());
    // The target already holds the new text here, yet an error is returned, so Save reports
    // failure, the backup stays as it was and the listener is not told.
    if (_syncs && !SyncFolder(_folder))
        return "cannot sync folder " + _folder.string() + " (" + ErrnoText(errno) + "); the change may be lost on power failure";
    StorageSync::AfterWrite();
    return {};
}

}  // namespace engine
