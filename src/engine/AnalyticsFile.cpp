#include "engine/AnalyticsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/StorageSync.h"
#include "engine/PosixOnWindows.h"
#include "engine/WriteAll.h"

namespace engine {

namespace {

// Two draws fill the upper and lower half of 64 bits. Zero padding keeps the id at 16 hex digits,
// which with the terminator fill the 17 chars.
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

struct AnalyticsFile::Writer {
    Writer(std::filesystem::path where, std::uintmax_t cap) : folder(std::move(where)), maxBytes(cap) {}

    std::filesystem::path FilePath() const { return folder / FileName; }
    // The worker thread's loop: runs the queue until it is stopped and empty.
    void Run();
    AnalyticsStatus Check();
    // The file opened with the flags when it is a regular one; -1 with the problem otherwise.
    int OpenRegular(int flags, std::string& problem) const;
    void Append(const std::string& line);
    void Trim(const std::string& pending);
    void Fail(const std::string& problem);

    const std::filesystem::path folder;
    const std::uintmax_t maxBytes;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::function<void(Writer&)>> tasks;
    bool isBusy = false;
    bool isStopping = false;
    std::string failure;  // guarded by mutex

    std::optional<std::uintmax_t> size;  // worker only: the file's size as last seen
    bool startsFreshLine = false;         // worker only: the file ends in a torn line
};

AnalyticsFile::AnalyticsFile(Options options)
    : _isEnabled(std::move(options.isEnabled)),
      _timestamp(options.timestamp ? std::move(options.timestamp) : std::function<std::string()>(UtcTimestamp)),
      _sessionId(options.sessionId.empty() ? RandomSessionId() : std::move(options.sessionId)),
      _writer(std::make_shared<Writer>(std::move(options.folder), options.maxBytes)) {
    if (!_isEnabled) _isEnabled = [] { return true; };
    if (!options.writeOnWorkerThread) return;
    try {
        _worker = std::thread([writer = _writer] { writer->Run(); });
    } catch (const std::system_error&) {
        // A program built without threads cannot start one: each write then happens at once.
    }
}

AnalyticsFile::~AnalyticsFile() {
    std::size_t dropped = 0;
    bool isStuck = false;
    {
        Writer& writer = *_writer;
        std::unique_lock lock(writer.mutex);
        writer.isStopping = true;
        writer.wake.notify_one();
        // Quitting waits for the queue a second at most; what is left then is dropped, and a
        // write still under way (a slow or hung disk) goes on without us.
        if (!writer.idle.wait_for(lock, MaxQuitWait, [&] { return writer.tasks.empty() && !writer.isBusy; })) {
            dropped = writer.tasks.size();
            writer.tasks.clear();
            isStuck = writer.isBusy;
        }
    }
    if (isStuck)
        _worker.detach();
    else if (_worker.joinable())
        _worker.join();
    ReportProblems();
    if (dropped > 0) Log::Warning("analytics: " + std::to_string(dropped) + " reports were not written in time at quit");
}

std::string AnalyticsFile::UtcTimestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto millis = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    // Padded to three digits: 42 milliseconds must read .042, not .42.
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

std::filesystem::path AnalyticsFile::FilePath() const { return _writer->FilePath(); }

std::shared_future<AnalyticsStatus> AnalyticsFile::CheckDependencies() {
    auto promise = std::make_shared<std::promise<AnalyticsStatus>>();
    std::shared_future<AnalyticsStatus> answer = promise->get_future().share();
    bool isEnabled = _isEnabled();
    Post([promise, isEnabled](Writer& writer) {
        promise->set_value(isEnabled ? writer.Check() : AnalyticsStatus{true, "available, turned off by the player"});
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
    Post([text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"](Writer& writer) {
        writer.Append(text);
    });
}

void AnalyticsFile::SetUserProperty(std::string_view name, std::string_view value) {
    // Needs no lock, as the worker does not read the map. Lines already queued keep the old value.
    _userProperties.insert_or_assign(std::string(name), std::string(value));
}

void AnalyticsFile::Flush() {
    {
        std::unique_lock lock(_writer->mutex);
        _writer->idle.wait(lock, [this] { return _writer->tasks.empty() && !_writer->isBusy; });
    }
    ReportProblems();
}

void AnalyticsFile::Post(std::function<void(Writer&)> task) {
    if (!_worker.joinable()) {
        task(*_writer);
        return;
    }
    {
        std::lock_guard lock(_writer->mutex);
        _writer->tasks.push_back(std::move(task));
    }
    _writer->wake.notify_one();
}

void AnalyticsFile::Writer::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return !tasks.empty() || isStopping; });
        if (tasks.empty()) return;  // stopping, with everything written
        auto task = std::move(tasks.front());
        tasks.pop_front();
        isBusy = true;
        lock.unlock();
        task(*this);
        lock.lock();
        isBusy = false;
        if (tasks.empty()) idle.notify_all();
    }
}

AnalyticsStatus AnalyticsFile::Writer::Check() {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return {false, "cannot make the folder " + folder.string() + ": " + error.message()};
    auto status = std::filesystem::status(FilePath(), error);
    bool exists = status.type() != std::filesystem::file_type::not_found;
    if (exists && status.type() != std::filesystem::file_type::regular)
        return {false, FilePath().string() + " is not a regular file"};
    std::filesystem::path target = exists ? FilePath() : folder;
    if (::access(target.string().c_str(), W_OK) != 0) {
        std::string reason = ErrnoText();
        return {false, "cannot write " + target.string() + ": " + reason};
    }
    return {true, "available"};
}

int AnalyticsFile::Writer::OpenRegular(int flags, std::string& problem) const {
    std::error_code error;
    auto type = std::filesystem::status(FilePath(), error).type();
    if (type != std::filesystem::file_type::regular && type != std::filesystem::file_type::not_found && !error) {
        problem = FilePath().string() + " is not a regular file";
        return -1;
    }
    // Non-blocking, so a pipe or device put in the file's place can never hold the worker.
    int fd = ::open(FilePath().string().c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
        problem = "cannot open " + FilePath().string() + ": " + ErrnoText();
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        problem = FilePath().string() + " is not a regular file";
        return -1;
    }
    return fd;
}

void AnalyticsFile::Writer::Append(const std::string& line) {
    std::string problem;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);  // the check is not asked while analytics is off
    int fd = OpenRegular(O_RDWR | O_APPEND | O_CREAT, problem);  // read too: its last byte tells a torn line
    if (fd < 0) return Fail(problem);
    if (!size) {
        struct stat info {};
        size = ::fstat(fd, &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
        // A line cut short by a killed run gets no event glued to it.
        char last = '\n';
        startsFreshLine = *size > 0 && ::pread(fd, &last, 1, static_cast<off_t>(*size - 1)) == 1 && last != '\n';
    }
    std::string text = startsFreshLine ? "\n" + line : line;
    if (*size + text.size() > maxBytes) {
        ::close(fd);
        Trim(line);
        return;
    }
    bool written = WriteAll(fd, text);
    if (::close(fd) != 0) written = false;
    if (!written) {
        size.reset();  // a part may have landed; measure again next time
        return Fail("cannot write " + FilePath().string() + ": " + ErrnoText());
    }
    startsFreshLine = false;
    *size += text.size();
    StorageSync::AfterWrite();
}

// Keeps the newest whole lines that fill at most half the cap, with `pending` as the last.
// Only the file's tail within that budget is ever read, so a file of any size costs no
// more memory than the cap.
void AnalyticsFile::Writer::Trim(const std::string& pending) {
    const std::uintmax_t budget = maxBytes / 2;
    const std::uintmax_t room = pending.size() <= budget ? budget - pending.size() : 0;
    std::string problem;
    int fd = OpenRegular(O_RDONLY, problem);
    if (fd < 0) return Fail(problem);
    std::string tail;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && room > 0) {
        auto fileSize = static_cast<std::uintmax_t>(info.st_size);
        std::uintmax_t from = fileSize > room ? fileSize - room : 0;
        tail.resize(static_cast<std::size_t>(fileSize - from));
        std::size_t got = 0;
        while (got < tail.size()) {
            ssize_t n = ::pread(fd, tail.data() + got, tail.size() - got, static_cast<off_t>(from + got));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        tail.resize(got);
        // Whole lines only: the one the cut fell into goes, and so does a torn last one.
        std::size_t lastEnd = tail.rfind('\n');
        tail.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
        if (from > 0) {
            std::size_t firstEnd = tail.find('\n');
            tail.erase(0, firstEnd == std::string::npos ? tail.size() : firstEnd + 1);
        }
    }
    ::close(fd);
    if (pending.size() <= budget) tail += pending;

    auto temp = folder / (std::string(FileName) + ".tmp");
    int out = ::open(temp.string().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    bool written = out >= 0 && WriteAll(out, tail);
    if (out >= 0 && ::close(out) != 0) written = false;
    // The file system's rename replaces the old file on Windows too, where the C library's refuses.
    std::error_code renamed;
    if (written) std::filesystem::rename(temp, FilePath(), renamed);
    if (!written || renamed) {
        std::string reason = renamed ? renamed.message() : ErrnoText();
        std::error_code ignored;
        std::filesystem::remove(temp, ignored);
        size.reset();
        return Fail("cannot rotate " + FilePath().string() + ": " + reason);
    }
    startsFreshLine = false;
    size = tail.size();
    StorageSync::AfterWrite();
}

void AnalyticsFile::Writer::Fail(const std::string& what) {
    std::lock_guard lock(mutex);
    failure = what;
}

void AnalyticsFile::ReportProblems() {
    std::string problem;
    {
        std::lock_guard lock(_writer->mutex);
        problem = _writer->failure;
    }
    if (problem.empty() || _hasReportedProblem) return;
    _hasReportedProblem = true;
    Log::Warning("analytics: " + problem + "; reports are lost until it can be written again");
}

}  // namespace engine
