#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/RegisterGame.h"
#include "engine/Preferences.h"
#include "engine/World.h"

namespace contenttest {

// A world with the whole game registered, as the app has it, and a preferences
// store of its own so that no saved grade leaks in or out.
class ContentRig {
public:
    explicit ContentRig(const std::string& name)
        : _folder(std::filesystem::temp_directory_path() / ("ringbound-content-" + std::to_string(::getpid()) + "-" + name)) {
        std::filesystem::remove_all(_folder);
        engine::Preferences::Open(_folder);
        content::RegisterGame(world);
    }

    ~ContentRig() {
        engine::Preferences::Open(engine::Preferences::DefaultFolder());
        // The analytics writer may still be appending its last line beside the preferences.
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    ContentRig(const ContentRig&) = delete;
    ContentRig& operator=(const ContentRig&) = delete;

    void StepFor(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f + 0.5f); ++i) world.Step(0.02f);
    }

    engine::World world;

private:
    std::filesystem::path _folder;
};

}  // namespace contenttest
