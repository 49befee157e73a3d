#pragma once

#include <future>
#include <memory>
#include <span>
#include <string_view>

#include "engine/AnalyticsParameter.h"
#include "engine/AnalyticsStatus.h"

namespace engine {

// Where the game's analytics reports go. Called on the main thread only; a
// service does its slow work elsewhere and never blocks the frame.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    // Checks, and where it can sets up, what the service needs; the answer comes
    // later, for the caller to pick up on the main thread.
    virtual std::shared_future<AnalyticsStatus> CheckDependencies() = 0;
    virtual void LogEvent(std::string_view name, std::span<const AnalyticsParameter> parameters) = 0;
    // Sent along with every later event.
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;

    // The installed service, else the default: an AnalyticsFile beside the
    // preferences store in use (made again when the store moves to another folder).
    static AnalyticsService& Instance();
    // Replaces the service of the program (the sim's, a test's) and returns the one
    // installed before; null restores the default.
    static std::shared_ptr<AnalyticsService> Install(std::shared_ptr<AnalyticsService> service);
};

// Installs a service for its lifetime and restores the previous one after.
class ScopedAnalyticsService {
public:
    explicit ScopedAnalyticsService(std::shared_ptr<AnalyticsService> service)
        : _previous(AnalyticsService::Install(std::move(service))) {}
    ~ScopedAnalyticsService() { AnalyticsService::Install(std::move(_previous)); }
    ScopedAnalyticsService(const ScopedAnalyticsService&) = delete;
    ScopedAnalyticsService& operator=(const ScopedAnalyticsService&) = delete;

private:
    std::shared_ptr<AnalyticsService> _previous;
};

}  // namespace engine
