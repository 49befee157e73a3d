// Bot battles back to back in one process, each as `ringbound sim --level L --bot --seed S`
// plays it, and how the process's resident memory grows over them.
//
//   ringbound_battles [BATTLES [LEVEL...]]   default 10000 battles over the nine levels in turn
//
// The first round over the levels fills what the game keeps for good (textures, texts,
// sounds); the growth is counted from its end. RSS is read from /proc/self/status.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/SimCommand.h"

namespace {

long ResidentKb() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    const long battles = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 10000;
    std::vector<std::string> levels(argv + std::min(argc, 2), argv + argc);
    if (levels.empty()) levels = {"0:0", "0:1", "0:2", "1:0", "1:1", "1:2", "2:0", "2:1", "3:0"};
    if (battles < static_cast<long>(levels.size())) {
        std::fprintf(stderr, "usage: ringbound_battles [BATTLES [LEVEL...]], at least one battle per level\n");
        return 2;
    }
    // Each battle's closing line goes nowhere; the report goes where the output was sent.
    std::FILE* report = fdopen(dup(fileno(stdout)), "w");
    if (!report || !std::freopen("/dev/null", "w", stdout)) return 1;

    const app::Command sim = app::MakeSimCommand();
    const auto started = std::chrono::steady_clock::now();
    const long round = static_cast<long>(levels.size());
    long afterFirstRound = 0;
    for (long battle = 0; battle < battles; ++battle) {
        const std::vector<std::string> arguments{"--level", levels[static_cast<std::size_t>(battle % round)], "--bot",
                                                 "--seed", std::to_string(battle + 1)};
        if (int code = sim.run(app::CommandLine::Parse(arguments, sim.options)); code != 0) {
            std::fprintf(report, "battle %ld ended with exit code %d\n", battle + 1, code);
            return 1;
        }
        const long done = battle + 1;
        if (done == round) afterFirstRound = ResidentKb();
        if (done == round || done % 1000 == 0 || done == battles) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::fprintf(report, "battles=%ld rss_kb=%ld wall_seconds=%.1f\n", done, ResidentKb(), seconds);
            std::fflush(report);
        }
    }
    const long grown = ResidentKb() - afterFirstRound;
    std::fprintf(report, "grown_kb=%ld over %ld battles after the first round (%.3f KB a battle)\n", grown,
                 battles - round, battles > round ? static_cast<double>(grown) / static_cast<double>(battles - round) : 0.0);
    return std::fclose(report) == 0 ? 0 : 1;
}
