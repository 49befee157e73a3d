#pragma once

#include <optional>
#include <string>

#include "game/data/InputType.h"

namespace app {

// The input type named on the command line: buttons or joystick.
struct InputChoice {
    std::optional<data::InputType> type;  // none: the stored one plays

    // Throws CommandLineError for any other name.
    static InputChoice Parse(const std::optional<std::string>& text);
    // Stores the type, as if chosen in the settings before the game started.
    void Store() const;
};

}  // namespace app
