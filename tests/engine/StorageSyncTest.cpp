#include "engine/StorageSync.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/AnalyticsFile.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

// A platform that keeps files in memory copies them out when told; a write it is not told of is lost.
TEST(StorageSync, EveryFinishedWriteOfPreferencesAndAnalyticsIsAnnounced) {
    const fs::path folder = fs::temp_directory_path() / ("ringbound-storage-sync-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    int writes = 0;
    engine::StorageSync::Listen([&] { ++writes; });
    {
        engine::Preferences preferences(folder);
        // A change may write more than one file (the store and its backup); each is announced.
        int before = writes;
        preferences.SetInt("volume", 3);
        EXPECT_GT(writes, before);
        before = writes;
        preferences.SetString("name", "x");
        EXPECT_GT(writes, before);

        engine::AnalyticsFile::Options options;
        options.folder = folder;
        options.writeOnWorkerThread = false;
        engine::AnalyticsFile analytics(std::move(options));
        before = writes;
        analytics.LogEvent("level_exit", {});
        EXPECT_EQ(writes, before + 1);
    }
    engine::StorageSync::Listen(nullptr);
    fs::remove_all(folder);
}

}  // namespace
