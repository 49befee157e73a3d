#pragma once

#include <future>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "engine/AnalyticsParameter.h"
#include "engine/AnalyticsStatus.h"
#include "engine/Component.h"
#include "engine/Fresh.h"
#include "rx/SubscriptionBag.h"

namespace analytics {

// The game's way to the analytics service. One lives for the whole run; it
// starts the service and, until the service has answered that it is ready,
// drops every report (callers are not told and need not care).
class Analytics : public engine::Cloneable<Analytics> {
public:
    // The first analytics of the run; null before it is created and once it is destroyed.
    static Analytics* Instance();

    // Each forwards to the service only once it is ready; returns whether it was.
    bool LogEvent(const std::string& eventName, std::span<const engine::AnalyticsParameter> parameters);
    bool LogEvent(const std::string& eventName, std::initializer_list<engine::AnalyticsParameter> parameters);
    bool LogEvent(const std::string& eventName);
    bool SetUserProperty(const std::string& propertyName, const std::string& value);

    bool IsInited() const { return _isInited; }

protected:
    // The first becomes the instance, outlives scene loads, starts the service and
    // listens for what the game reports; a later one removes itself.
    void OnCreate() override;
    // Picks up the service's answer on the main thread.
    void Update() override;

private:
    void Init();
    // True once ready; takes the answer when it has come.
    bool IsReady();

    std::optional<std::shared_future<engine::AnalyticsStatus>> _answer;
    bool _isInited = false;
    // The reports' subscriptions to the game's events; they end with the instance.
    engine::Fresh<rx::SubscriptionBag> _reports;
};

}  // namespace analytics
