#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {

// What the game remembers between runs: integers, floats and strings by key, kept as
// one readable JSON file, preferences.json, in a preferences folder. Every change is
// written through at once, atomically, so a crash leaves the old or the new file whole.
// One game process per folder.
class Preferences {
public:
    using WriteListener = std::function<void(const std::string& key)>;

    static constexpr const char* FileName = "preferences.json";

    // Loads the store of the folder, creating the folder when missing. A file that
    // cannot be read is moved aside with a warning and the store starts empty.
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

    void SetInt(const std::string& key, int value);
    // A non-finite value cannot be kept: it is refused with a warning and the old value stays.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);
    void DeleteKey(const std::string& key);

    // Writes the whole store to disk; false (with a warning logged) when it could not.
    bool Save();

    // One listener, told the key after each change that reached the disk. Empty clears it.
    void OnWrite(WriteListener listener);

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path FilePath() const { return _folder / FileName; }

private:
    void Load();
    void MoveAsideCorrupt(const std::string& reason);
    void Store(const std::string& key, nlohmann::json value);
    void WroteKey(const std::string& key);
    // The stored value of the key when present and of the wanted kind, else null
    // (after one warning per key for a value of another kind).
    const nlohmann::json* Find(const std::string& key, bool (*isWanted)(const nlohmann::json&),
                               const char* kind) const;

    std::filesystem::path _folder;
    nlohmann::json _values = nlohmann::json::object();  // keys kept sorted
    WriteListener _onWrite;
    mutable std::set<std::string> _reportedKeys;  // keys whose unusable value was warned about
};

}  // namespace engine
