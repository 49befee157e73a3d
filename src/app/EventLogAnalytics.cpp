/*
 * Answers the dependency check with an already fulfilled future and writes each event to the log
 * as one entry.
 */
#include "app/EventLogAnalytics.h"

#include <string>

namespace app {

std::shared_future<engine::AnalyticsStatus> EventLogAnalytics::CheckDependencies() {
    std::promise<engine::AnalyticsStatus> answer;
    answer.set_value({true, "available"});
    return answer.get_future().share();
}

void EventLogAnalytics::LogEvent(std::string_view name, std::span<const engine::AnalyticsParameter> parameters) {
    // Starting from an explicit object makes an event without parameters log {} instead of null;
    // ordered_json keeps the parameters in the order given.
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    for (const engine::AnalyticsParameter& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    _log.Write("analytics", {{"name", std::string(name)}, {"params", std::move(params)}});
}

}  // namespace app
