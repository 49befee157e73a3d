#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/AnalyticsService.h"

namespace engine {

// The default analytics service: appends one JSON object per event to
// analytics.jsonl, {"name", "params", "user_properties", "timestamp", "session_id"}.
// A worker thread does the writing from a queue (or the caller, where there are no
// threads); it opens only a regular file, and never blocks in the open. When the file
// would grow past its cap, the oldest lines are dropped so that the newest half
// remains. The first failure is warned once.
class AnalyticsFile : public AnalyticsService {
public:
    static constexpr const char* FileName = "analytics.jsonl";
    // Preferences key of the player's choice: 0 turns analytics off, nothing is written.
    static constexpr const char* EnabledKey = "analytics";
    static constexpr std::uintmax_t DefaultMaxBytes = 512 * 1024;
    static constexpr std::chrono::milliseconds MaxQuitWait{1000};

    struct Options {
        std::filesystem::path folder;
        std::uintmax_t maxBytes = DefaultMaxBytes;
        // Asked on the main thread before each write; off means the event is dropped.
        std::function<bool()> isEnabled = [] { return true; };
        // A new random one when empty.
        std::string sessionId;
        // UTC ISO 8601 with milliseconds when empty.
        std::function<std::string()> timestamp;
        // Off (or when no thread can be started): each write happens at once on the calling thread.
        bool writeOnWorkerThread = true;
    };

    explicit AnalyticsFile(Options options);
    // Writes what is still queued, waiting MaxQuitWait at most, then stops the worker; a
    // worker still stuck in a write then is not waited for.
    ~AnalyticsFile() override;
    AnalyticsFile(const AnalyticsFile&) = delete;
    AnalyticsFile& operator=(const AnalyticsFile&) = delete;

    // The folder can be made and the file written; answered by the worker. The file
    // itself is made by the first event.
    // While analytics is off the answer is "available" and nothing is touched.
    std::shared_future<AnalyticsStatus> CheckDependencies() override;
    void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override;

    // Waits until everything queued so far is written (tests, shutdown).
    void Flush();

    const std::string& SessionId() const { return _sessionId; }
    std::filesystem::path FilePath() const;
    static std::string UtcTimestamp();

private:
    // What the worker thread uses, shared with it: a worker stuck in a write past the
    // quit wait is left to finish on its own, and this stays alive until it does.
    struct Writer;

    void Post(std::function<void(Writer&)> task);
    // Main side: logs what the worker could not do, once per kind of failure.
    void ReportProblems();

    std::function<bool()> _isEnabled;
    std::function<std::string()> _timestamp;
    std::string _sessionId;
    std::map<std::string, std::string, std::less<>> _userProperties;
    bool _hasReportedProblem = false;

    std::shared_ptr<Writer> _writer;
    std::thread _worker;
};

}  // namespace engine
