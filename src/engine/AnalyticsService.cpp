/*
 * Hands out the program's current analytics service: an installed one wins, else a file writer
 * made on first need and kept until the preferences folder changes. A reference from Instance
 * should not be stored, as either change can end the service behind it.
 */
#include "engine/AnalyticsService.h"

#include <filesystem>
#include <utility>

#include "engine/AnalyticsConsent.h"
#include "engine/AnalyticsFile.h"
#include "engine/Preferences.h"

namespace engine {

namespace {

struct Services {
    std::shared_ptr<AnalyticsService> installed;
    std::unique_ptr<AnalyticsFile> byDefault;
    std::filesystem::path defaultFolder;
};

Services& TheServices() {
    static Services services;
    return services;
}

}  // namespace

AnalyticsService& AnalyticsService::Instance() {
    Services& services = TheServices();
    if (services.installed) return *services.installed;
    const std::filesystem::path& folder = Preferences::Instance().Folder();
    if (!services.byDefault || services.defaultFolder != folder) {
        services.byDefault.reset();  // the old file gets what was queued for it first
        AnalyticsFile::Options options;
        options.folder = folder;
        // Reads the preference at each call, so a changed choice needs no new service.
        options.isEnabled = [] { return AnalyticsAllowed(Preferences::Instance()); };
        services.byDefault = std::make_unique<AnalyticsFile>(std::move(options));
        services.defaultFolder = folder;
    }
    return *services.byDefault;
}

// The default stays alive meanwhile, with its session id and user properties.
std::shared_ptr<AnalyticsService> AnalyticsService::Install(std::shared_ptr<AnalyticsService> service) {
    return std::exchange(TheServices().installed, std::move(service));
}

}  // namespace engine
