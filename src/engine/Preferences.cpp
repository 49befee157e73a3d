#include "engine/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <limits>
#include <utility>

#include "engine/JsonRecord.h"
#include "engine/Log.h"

namespace engine {

namespace {

std::unique_ptr<Preferences>& InstanceSlot() {
    static std::unique_ptr<Preferences> instance;
    return instance;
}

const char* NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

std::string ErrnoText(int error) { return std::strerror(error); }

bool WriteAll(int fd, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Makes the rename itself survive a power cut, not just the file's bytes.
bool SyncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool synced = ::fsync(fd) == 0 || errno == EINVAL;  // some file systems cannot sync folders
    ::close(fd);
    return synced;
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

}  // namespace

Preferences::Preferences(std::filesystem::path folder) : _folder(std::move(folder)) { Load(); }

Preferences& Preferences::Instance() {
    auto& instance = InstanceSlot();
    if (!instance) instance = std::make_unique<Preferences>(DefaultFolder());
    return *instance;
}

void Preferences::Open(const std::filesystem::path& folder) {
    auto& instance = InstanceSlot();
    WriteListener listener = instance ? std::move(instance->_onWrite) : WriteListener{};
    instance = std::make_unique<Preferences>(folder);
    instance->_onWrite = std::move(listener);
}

std::filesystem::path Preferences::DefaultFolder() {
    if (const char* prefs = NonEmptyEnv("RINGBOUND_PREFS")) return prefs;
    if (const char* config = NonEmptyEnv("XDG_CONFIG_HOME")) return std::filesystem::path(config) / "ringbound";
    if (const char* home = NonEmptyEnv("HOME")) return std::filesystem::path(home) / ".config" / "ringbound";
    return std::filesystem::current_path() / "ringbound-prefs";
}

void Preferences::Load() {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) {
        Log::Warning("preferences: cannot create folder " + _folder.string() + " (" + error.message() +
                     "); settings will not be kept");
    }

    auto path = FilePath();
    auto status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return;  // first start

    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        MoveAsideCorrupt("cannot be read");
        return;
    }
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        MoveAsideCorrupt("is not a JSON object of settings");
        return;
    }
    _values = std::move(parsed);
}

void Preferences::MoveAsideCorrupt(const std::string& reason) {
    auto path = FilePath();
    auto base = path.string() + ".corrupt-" + Timestamp();
    std::filesystem::path backup = base;
    for (int n = 2; std::filesystem::exists(backup); ++n) backup = base + "-" + std::to_string(n);

    std::error_code error;
    std::filesystem::rename(path, backup, error);
    if (error) {
        Log::Warning("preferences: " + path.string() + " " + reason + " and could not be moved aside (" +
                     error.message() + "); starting with default settings");
        return;
    }
    Log::Warning("preferences: " + path.string() + " " + reason + "; kept it as " + backup.string() +
                 " and starting with default settings");
}

const nlohmann::json* Preferences::Find(const std::string& key, bool (*isWanted)(const nlohmann::json&),
                                        const char* kind) const {
    auto found = _values.find(key);
    if (found == _values.end()) return nullptr;
    if (isWanted(*found)) return &*found;
    if (_reportedKeys.insert(key).second) {
        Log::Warning("preferences: \"" + key + "\" holds " + found->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) +
                     ", which is not " + kind + "; using the default instead");
    }
    return nullptr;
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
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
        return std::isfinite(number) && std::abs(number) <= static_cast<double>(std::numeric_limits<float>::max());
    }, "a number in the range of a float");
    return found ? static_cast<float>(found->get<double>()) : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto* found = Find(key, [](const nlohmann::json& value) { return value.is_string(); }, "a text");
    return found ? found->get<std::string>() : defaultValue;
}

bool Preferences::HasKey(const std::string& key) const { return _values.contains(key); }

void Preferences::SetInt(const std::string& key, int value) { Store(key, value); }

void Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        Log::Warning("preferences: \"" + key + "\" cannot keep " + std::to_string(value) + "; it keeps its old value");
        return;
    }
    Store(key, ShortestDouble(value));
}

void Preferences::SetString(const std::string& key, const std::string& value) { Store(key, value); }

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) == 0) return;
    _reportedKeys.erase(key);
    if (Save()) WroteKey(key);
}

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
    // Bytes that are not UTF-8 are replaced rather than refused, so a write never fails on content.
    std::string text = _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    auto target = FilePath();
    auto temp = _folder / (std::string(FileName) + ".tmp");

    auto fail = [&](const std::string& what, int error) {
        Log::Warning("preferences: " + what + " (" + ErrnoText(error) + "); the change is not saved");
        ::unlink(temp.c_str());
        return false;
    };

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail("cannot create " + temp.string(), errno);
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        int error = errno;
        ::close(fd);
        return fail("cannot write " + temp.string(), error);
    }
    if (::close(fd) != 0) return fail("cannot write " + temp.string(), errno);
    if (::rename(temp.c_str(), target.c_str()) != 0) return fail("cannot replace " + target.string(), errno);
    if (!SyncFolder(_folder)) {
        Log::Warning("preferences: cannot sync folder " + _folder.string() + " (" + ErrnoText(errno) +
                     "); the change may be lost on power failure");
        return false;
    }
    return true;
}

}  // namespace engine
