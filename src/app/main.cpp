#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#endif

#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/BalanceCommand.h"
#include "app/Command.h"
#include "app/CommandLineError.h"
#include "app/PlayCommand.h"
#include "app/ProgressCommand.h"
#include "app/ReplayCommand.h"
#include "app/ShotCommand.h"
#include "app/SimCommand.h"

namespace {

// Every command of the program; a new one is one more line.
std::vector<app::Command> Commands() {
    return {
        app::MakePlayCommand(),
        app::MakeShotCommand(),
        app::MakeSimCommand(),
#ifndef _WIN32  // runs its levels as child processes of a POSIX system
        app::MakeBalanceCommand(),
#endif
        app::MakeProgressCommand(),
        app::MakeReplayCommand(),
    };
}

void PrintCommand(const app::Command& command) {
    std::printf("\n  %s  %s\n", command.name.empty() ? "(none)" : command.name.c_str(), command.summary.c_str());
    for (const app::OptionSpec& option : command.options)
        std::printf("      --%s%s  %s\n", option.name.c_str(), option.takesValue ? " VALUE" : "", option.help.c_str());
}

void PrintUsage(const std::vector<app::Command>& commands) {
    std::printf("usage: ringbound [COMMAND] [OPTIONS]\n");
    for (const app::Command& command : commands) PrintCommand(command);
}

bool AsksForHelp(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "--help") != arguments.end();
}

// What a command printed must have reached its reader: a full disk or a closed pipe fails the run.
int Finished(int exitCode) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return exitCode;
    std::fprintf(stderr, "ringbound: cannot write the standard output\n");
    return exitCode == 0 ? 1 : exitCode;
}

#ifdef _WIN32
// Every file opens in binary mode, as on Linux, so saved files, event logs and the output keep
// their bytes. The program is a window program, so a double click opens no console; started
// from a console, it writes there, and started with its output redirected, where it was sent.
void SetUpWindowsFiles() {
    _fmode = _O_BINARY;
    if (!GetStdHandle(STD_OUTPUT_HANDLE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    SetUpWindowsFiles();
#endif
    std::vector<std::string> arguments(argv + 1, argv + argc);
    auto commands = Commands();
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "help")) {
        PrintUsage(commands);
        return Finished(0);
    }
    // The first argument names the command unless it is an option; an empty one names none that exists.
    std::string name;
    bool named = !arguments.empty() && arguments[0].rfind("--", 0) != 0;
    if (named) {
        name = arguments[0];
        arguments.erase(arguments.begin());
    }
    for (const app::Command& command : commands) {
        if (command.name != name || (named && name.empty())) continue;
        if (AsksForHelp(arguments)) {
            std::printf("usage: ringbound%s%s [OPTIONS]\n", name.empty() ? "" : " ", name.c_str());
            PrintCommand(command);
            return Finished(0);
        }
        for (std::size_t i = 0; i < command.operands.size() && i * 2 < arguments.size(); ++i) {
            if (arguments[i * 2].rfind("--", 0) == 0) break;
            arguments.insert(arguments.begin() + static_cast<std::ptrdiff_t>(i * 2), "--" + command.operands[i]);
        }
        try {
            return Finished(command.run(app::CommandLine::Parse(arguments, command.options)));
        } catch (const app::CommandLineError& e) {
            std::fprintf(stderr, "ringbound%s%s: %s (see ringbound%s%s --help)\n", name.empty() ? "" : " ",
                         name.c_str(), e.what(), name.empty() ? "" : " ", name.c_str());
            return 2;
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ringbound: %s\n", e.what());
            return 1;
        }
    }
    std::fprintf(stderr, "ringbound: unknown command \"%s\" (see ringbound --help)\n", name.c_str());
    return 2;
}
