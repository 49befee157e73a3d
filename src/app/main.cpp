#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/BalanceCommand.h"
#include "app/Command.h"
#include "app/CommandLineError.h"
#include "app/PlayCommand.h"
#include "app/ProgressCommand.h"
#include "app/ShotCommand.h"
#include "app/SimCommand.h"

namespace {

// Every command of the program; a new one is one more line.
std::vector<app::Command> Commands() {
    return {
        app::MakePlayCommand(),
        app::MakeShotCommand(),
        app::MakeSimCommand(),
        app::MakeBalanceCommand(),
        app::MakeProgressCommand(),
    };
}

void PrintUsage(const std::vector<app::Command>& commands) {
    std::printf("usage: ringbound [COMMAND] [OPTIONS]\n");
    for (const app::Command& command : commands) {
        std::printf("\n  %s  %s\n", command.name.empty() ? "(none)" : command.name.c_str(), command.summary.c_str());
        for (const app::OptionSpec& option : command.options)
            std::printf("      --%s%s  %s\n", option.name.c_str(), option.takesValue ? " VALUE" : "", option.help.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto commands = Commands();
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "help")) {
        PrintUsage(commands);
        return 0;
    }
    std::string name;
    if (!arguments.empty() && arguments[0].rfind("--", 0) != 0) {
        name = arguments[0];
        arguments.erase(arguments.begin());
    }
    for (const app::Command& command : commands) {
        if (command.name != name) continue;
        for (std::size_t i = 0; i < command.operands.size() && i * 2 < arguments.size(); ++i) {
            if (arguments[i * 2].rfind("--", 0) == 0) break;
            arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(i * 2), "--" + command.operands[i]);
        }
        try {
            return command.run(app::CommandLine::Parse(arguments, command.options));
        } catch (const app::CommandLineError& e) {
            std::fprintf(stderr, "ringbound%s%s: %s (see ringbound --help)\n", name.empty() ? "" : " ", name.c_str(),
                         e.what());
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ringbound: %s\n", e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "ringbound: unknown command \"%s\" (see ringbound --help)\n", name.c_str());
    return 2;
}
