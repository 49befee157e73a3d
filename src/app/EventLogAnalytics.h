#pragma once

#include "app/EventLog.h"
#include "engine/AnalyticsService.h"

namespace app {

// The sim's analytics service: ready at once, so a run's reports never depend on
// a thread's timing, and each event lands in the run's event log as
// "analytics" {"name", "params"}. User properties are not logged.
class EventLogAnalytics : public engine::AnalyticsService {
public:
    explicit EventLogAnalytics(EventLog& log) : _log(log) {}

    std::shared_future<engine::AnalyticsStatus> CheckDependencies() override;
    void LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) override;
    void SetUserProperty(std::string_view name, std::string_view value) override {}

private:
    EventLog& _log;
};

}  // namespace app
