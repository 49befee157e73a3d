#include "engine/AnalyticsConsent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

// The "analytics" value as a player might write it into the preferences file by hand.
TEST(AnalyticsConsent, OnlyAClearYesOrNoValueKeepsAnalytics) {
    const fs::path folder = fs::temp_directory_path() / ("ringbound-consent-" + std::to_string(::getpid()));
    struct Case {
        const char* stored;  // the JSON text of the value, none for a file without the key
        bool allowed;
    };
    for (Case c : {Case{nullptr, true}, Case{"true", true}, Case{"1", true}, Case{"2.5", true}, Case{"\"on\"", true},
                   Case{"\"YES\"", true}, Case{"\"1\"", true}, Case{"false", false}, Case{"0", false},
                   Case{"0.0", false}, Case{"\"off\"", false}, Case{"\"Off\"", false}, Case{"\"0\"", false},
                   Case{"\"false\"", false}, Case{"\"no\"", false}, Case{"\"\"", false}, Case{"null", false},
                   Case{"\"maybe\"", false}, Case{"[]", false}, Case{"{}", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "no value");
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(folder / engine::Preferences::FileName)
            << (c.stored ? std::string("{\"analytics\": ") + c.stored + "}" : std::string("{}"));
        engine::Preferences preferences(folder);
        EXPECT_EQ(engine::AnalyticsAllowed(preferences), c.allowed);
    }
    fs::remove_all(folder);
}

}  // namespace
