#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What the game remembers between runs: integers, floats and strings by key, kept as
// one readable JSON file, preferences.json, in a preferences folder. Every change is
// written through at once, atomically, so a crash leaves the old or the new file whole.
// The file carries the CRC-32 of its values under ChecksumKey; a file that fails it, or
// cannot be read at all, is damage: it is moved aside verbatim with a warning and the
// backup serves instead. The backup, preferences.json.bak, is only ever a known-good
// file: after a save whose file reads back whole, that file is copied to it; a start
// that found damage leaves it alone. One game process per folder.
class Preferences {
public:
    using WriteListener = std::function<void(const std::string& key)>;

    static constexpr const char* FileName = "preferences.json";
    static constexpr const char* BackupFileName = "preferences.json.bak";
    // The file's own key for the checksum of every other value (eight hex digits). A
    // file without it, written before it existed, reads as it stands and gains it at
    // its next save.
    static constexpr const char* ChecksumKey = "preferences.crc32";

    // How the main file served at this start.
    enum class LoadState {
        Clean,       // it read whole and passed its check, or there was none yet
        Restored,    // it was damaged; the values are the backup's
        Unverified,  // it was damaged and no good backup was there: its readable values serve
    };
    // A larger file is damage: the store is a few settings and the grades.
    static constexpr std::size_t MaxFileBytes = 16 * 1024 * 1024;

    // Loads the store of the folder, creating the folder when missing. Only a regular
    // file (or a link to one) of at most MaxFileBytes holding a JSON object that passes
    // its checksum is read; anything else is moved aside with a warning naming it, and
    // the backup is read in its place. Without a good backup the damaged file's values
    // serve if it still reads as JSON, else the store starts empty. Never throws.
    explicit Preferences(std::filesystem::path folder);

    // The game's store. Without an Open() call it lives in DefaultFolder().
    static Preferences& Instance();
    // Points the game's store at another folder (the app's --prefs). Keeps the listener.
    static void Open(const std::filesystem::path& folder);
    // RINGBOUND_PREFS, else $XDG_CONFIG_HOME/ringbound, else $HOME/.config/ringbound.
    static std::filesystem::path DefaultFolder();

    // A stored value of another kind, or a number the kind cannot hold, reads as the
    // default, with one warning naming the key; the value itself stays in the file.
    // An integer reads as a float.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    bool HasKey(const std::string& key) const;
    // The stored value whatever its kind, for a reader with rules of its own; nothing when the key is missing.
    std::optional<nlohmann::json> GetValue(const std::string& key) const;

    // Every stored value by key, as a JSON object.
    const nlohmann::json& Values() const { return _values; }

    void SetInt(const std::string& key, int value);
    // A non-finite value cannot be kept: it is refused with a warning and the old value stays.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    // Writes the whole store to disk; false (with a warning logged) when it could not.
    // The values stay in memory, so the next save writes them again.
    bool Save();

    LoadState GetLoadState() const { return _loadState; }
    // The value the damaged main file of this start held under the key, when that file
    // could still be read as JSON; nothing otherwise.
    std::optional<nlohmann::json> GetDamagedValue(const std::string& key) const;
    // The value under the key in the backup file as it is on disk now; nothing when the
    // key, the file or its good state is missing.
    std::optional<nlohmann::json> GetBackupValue(const std::string& key) const;
    // A reader found damage in what this start loaded: the backup stays as it is for the
    // rest of the run, so nothing damaged can reach it.
    void HoldBackup() { _backupHeld = true; }

    // For a folder thrown away after the run (a tool's fresh one): its writes stay atomic
    // but are not synced to the disk, which would cost a run far more than its own work.
    void SkipSyncing() { _syncs = false; }

    // One listener, told the key after each change that reached the disk. Empty clears it.
    void OnWrite(WriteListener listener);

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path FilePath() const { return _folder / FileName; }
    std::filesystem::path BackupPath() const { return _folder / BackupFileName; }

private:
    // What reading one file of the store gave: its values, or why it could not serve.
    struct FileRead {
        bool missing = false;
        nlohmann::json values;
        std::string text;    // the bytes read, when they were
        std::string damage;  // empty when the file served
    };

    void Load();
    FileRead ReadStoreFile(const std::filesystem::path& path) const;
    // Copies the file just saved to the backup once it reads back whole and as written.
    void KeepBackup(const std::string& text);
    // Moves a damaged file out of the way; the words to add to the warning about it.
    std::string MoveAside(const std::filesystem::path& path) const;
    void RemoveLeftoverTemps() const;
    // Writes the text in place of `target` through a fresh temp file; an error message, empty when done.
    std::string WriteAtomically(const std::filesystem::path& target, const std::string& text) const;
    void Store(const std::string& key, nlohmann::json value);
    void WroteKey(const std::string& key);
    // The stored value of the key when present and of the wanted kind, else null
    // (after one warning per key for a value of another kind).
    const nlohmann::json* Find(const std::string& key, bool (*isWanted)(const nlohmann::json&),
                               const char* kind) const;

    std::filesystem::path _folder;
    nlohmann::json _values = nlohmann::json::object();  // keys kept sorted
    WriteListener _onWrite;
    LoadState _loadState = LoadState::Clean;
    nlohmann::json _damagedValues;  // the damaged main file's values, when it read as an object
    bool _backupHeld = false;
    bool _syncs = true;
    mutable std::set<std::string> _reportedKeys;  // keys whose unusable value was warned about
};

}  // namespace engine
