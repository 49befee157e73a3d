#pragma once

#include <string>

namespace app {

// A level named on the command line as CHAPTER:LEVEL, both counted from 0.
struct LevelChoice {
    int group = 0;
    int level = 0;

    // Throws CommandLineError for anything but two whole numbers of 0 or more.
    static LevelChoice Parse(const std::string& text);
};

}  // namespace app
