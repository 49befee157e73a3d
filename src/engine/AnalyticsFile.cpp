#include "engine/AnalyticsFile.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/StorageSync.h"

namespace engine {

namespace {

std::string RandomSessionId() {
    std::random_device device;
    std::uint64_t value = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string ErrnoText() { return std::generic_category().message(errno); }

nlohmann::ordered_json ToJson(const AnalyticsParameter::Value& value) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
    return std::get<std::string>(value);
}

}  // namespace

AnalyticsFile::AnalyticsFile(Options options)
    : _folder(std::move(options.folder)),
      _maxBytes(options.maxBytes),
      _isEnabled(std::move(options.isEnabled)),
      _timestamp(options.timestamp ? std::move(options.timestamp) : std::function<std::string()>(UtcTimestamp)),
      _sessionId(options.sessionId.empty() ? RandomSessionId() : std::move(options.sessionId)) {
    if (!_isEnabled) _isEnabled = [] { return true; };
    if (!options.writeOnWorkerThread) return;
    try {
        _worker = std::thread([this] { RunWorker(); });
    } catch (const std::system_error&) {
        // A program built without threads cannot start one: each write then happens at once.
    }
}

AnalyticsFile::~AnalyticsFile() {
    {
        std::lock_guard lock(_mutex);
        _isStopping = true;
    }
    _wake.notify_one();
    if (_worker.joinable()) _worker.join();
}

std::string AnalyticsFile::UtcTimestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

std::shared_future<AnalyticsStatus> AnalyticsFile::CheckDependencies() {
    auto promise = std::make_shared<std::promise<AnalyticsStatus>>();
    std::shared_future<AnalyticsStatus> answer = promise->get_future().share();
    bool isEnabled = _isEnabled();
    Post([this, promise, isEnabled] {
        promise->set_value(isEnabled ? Check() : AnalyticsStatus{true, "available, turned off by the player"});
    });
    return answer;
}

void AnalyticsFile::LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) {
    ReportProblems();
    if (!_isEnabled()) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) params[parameter.name] = ToJson(parameter.value);
    nlohmann::ordered_json properties = nlohmann::ordered_json::object();
    for (const auto& [key, value] : _userProperties) properties[key] = value;
    nlohmann::ordered_json line{{"name", name},
                                {"params", std::move(params)},
                                {"user_properties", std::move(properties)},
                                {"timestamp", _timestamp()},
                                {"session_id", _sessionId}};
    Post([this, text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"] { Append(text); });
}

void AnalyticsFile::SetUserProperty(std::string_view name, std::string_view value) {
    _userProperties.insert_or_assign(std::string(name), std::string(value));
}

void AnalyticsFile::Flush() {
    {
        std::unique_lock lock(_mutex);
        _idle.wait(lock, [this] { return _tasks.empty() && !_isBusy; });
    }
    ReportProblems();
}

void AnalyticsFile::Post(Task task) {
    if (!_worker.joinable()) {
        task();
        return;
    }
    {
        std::lock_guard lock(_mutex);
        _tasks.push_back(std::move(task));
    }
    _wake.notify_one();
}

void AnalyticsFile::RunWorker() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return !_tasks.empty() || _isStopping; });
        if (_tasks.empty()) return;  // stopping, with everything written
        Task task = std::move(_tasks.front());
        _tasks.pop_front();
        _isBusy = true;
        lock.unlock();
        task();
        lock.lock();
        _isBusy = false;
        if (_tasks.empty()) _idle.notify_all();
    }
}

AnalyticsStatus AnalyticsFile::Check() {
    std::error_code error;
    std::filesystem::create_directories(_folder, error);
    if (error) return {false, "cannot make the folder " + _folder.string() + ": " + error.message()};
    bool exists = std::filesystem::exists(FilePath(), error);
    std::filesystem::path target = exists ? FilePath() : _folder;
    if (::access(target.c_str(), W_OK) != 0) {
        std::string reason = ErrnoText();
        return {false, "cannot write " + target.string() + ": " + reason};
    }
    return {true, "available"};
}

void AnalyticsFile::Append(const std::string& line) {
    if (!_size) {
        std::error_code error;
        std::filesystem::create_directories(_folder, error);  // the check is not asked while analytics is off
        auto size = std::filesystem::file_size(FilePath(), error);
        _size = error ? 0 : size;
    }
    if (*_size + line.size() > _maxBytes) {
        Trim(line);
        return;
    }
    std::FILE* file = std::fopen(FilePath().c_str(), "ab");
    if (!file) return Fail("cannot open " + FilePath().string() + ": " + ErrnoText());
    bool written = std::fwrite(line.data(), 1, line.size(), file) == line.size();
    if (std::fclose(file) != 0) written = false;
    if (!written) {
        _size.reset();  // a part may have landed; measure again next time
        return Fail("cannot write " + FilePath().string() + ": " + ErrnoText());
    }
    *_size += line.size();
    StorageSync::AfterWrite();
}

// Keeps the newest lines that fill at most half the cap, with `pending` as the last.
void AnalyticsFile::Trim(const std::string& pending) {
    std::vector<std::string> lines;
    {
        std::ifstream in(FilePath(), std::ios::binary);
        for (std::string line; std::getline(in, line);) lines.push_back(std::move(line) + "\n");
    }
    const std::uintmax_t budget = _maxBytes / 2;
    std::uintmax_t kept = pending.size() <= budget ? pending.size() : 0;
    std::size_t first = lines.size();
    while (first > 0 && kept + lines[first - 1].size() <= budget) kept += lines[--first].size();

    auto temp = _folder / (std::string(FileName) + ".tmp");
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return Fail("cannot write " + temp.string() + ": " + ErrnoText());
    bool written = true;
    for (std::size_t i = first; i < lines.size(); ++i)
        written = written && std::fwrite(lines[i].data(), 1, lines[i].size(), file) == lines[i].size();
    if (pending.size() <= budget) written = written && std::fwrite(pending.data(), 1, pending.size(), file) == pending.size();
    if (std::fclose(file) != 0) written = false;
    if (!written || std::rename(temp.c_str(), FilePath().c_str()) != 0) {
        std::remove(temp.c_str());
        _size.reset();
        return Fail("cannot rotate " + FilePath().string() + ": " + ErrnoText());
    }
    _size = kept;
    StorageSync::AfterWrite();
}

void AnalyticsFile::Fail(const std::string& problem) {
    std::lock_guard lock(_mutex);
    _problem = problem;
}

void AnalyticsFile::ReportProblems() {
    std::string problem;
    {
        std::lock_guard lock(_mutex);
        problem = _problem;
    }
    if (problem.empty() || problem == _reportedProblem) return;
    _reportedProblem = problem;
    Log::Warning("analytics: " + problem + "; the report is lost");
}

}  // namespace engine
