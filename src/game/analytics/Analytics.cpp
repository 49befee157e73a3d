/*
 * Holds the run's analytics object and gates each report on the service's answer. OnCreate claims
 * the instance, subscribes the settings and level reports and then asks the service for its state.
 * Update and each report look for that answer without blocking until it is taken. Reports made
 * before a good answer are dropped, not queued.
 */
#include "game/analytics/Analytics.h"

#include <chrono>

#include "engine/AnalyticsService.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/RunLongInstance.h"
#include "engine/World.h"
#include "game/analytics/LevelAnalytics.h"
#include "game/analytics/SettingsAnalytics.h"

namespace analytics {

namespace {
engine::RunLongInstance<Analytics> instance;
}  // namespace

Analytics* Analytics::Instance() { return instance.Get(); }

void Analytics::OnCreate() {
    // A later copy must stop before it subscribes, or each win would be reported twice.
    if (!instance.Claim(*this)) return;
    SettingsAnalytics::WatchInputType().AddTo(*_reports);
    LevelAnalytics::WatchLevelWins().AddTo(*_reports);
    Init();
}

void Analytics::Init() {
    _answer = engine::AnalyticsService::Instance().CheckDependencies();
    IsReady();  // a service that knows at once is ready at once
}

void Analytics::Update() { IsReady(); }

bool Analytics::IsReady() {
    // This is also the way out after a refusal: the answer is gone and _isInited stays false, so
    // later reports are dropped too.
    if (_isInited || !_answer) return _isInited;
    // A wait of zero seconds only looks at the future, so the frame does not stall.
    if (_answer->wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    // Copied, because get() returns a reference into shared state that the reset below may free.
    engine::AnalyticsStatus status = _answer->get();
    _answer.reset();  // answered once: there is no retry
    if (!status.isAvailable) {
        engine::Log::Error("analytics: could not resolve all the analytics service's dependencies: " + status.description);
        return false;
    }
    _isInited = true;
    return true;
}

bool Analytics::LogEvent(const std::string& eventName, std::span<const engine::AnalyticsParameter> parameters) {
    if (!IsReady()) return false;
    engine::AnalyticsService::Instance().LogEvent(eventName, parameters);
    return true;
}

bool Analytics::LogEvent(const std::string& eventName, std::initializer_list<engine::AnalyticsParameter> parameters) {
    return LogEvent(eventName, std::span<const engine::AnalyticsParameter>(parameters.begin(), parameters.size()));
}

bool Analytics::LogEvent(const std::string& eventName) {
    return LogEvent(eventName, std::span<const engine::AnalyticsParameter>{});
}

bool Analytics::SetUserProperty(const std::string& propertyName, const std::string& value) {
    if (!IsReady()) return false;
    engine::AnalyticsService::Instance().SetUserProperty(propertyName, value);
    return true;
}

}  // namespace analytics
