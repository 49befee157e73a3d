/*
 * Plays the bot's sim over the chosen levels, skills and seeds and turns what the runs print into
 * one table. Balance reads the counts, skills and levels first, then fills two parallel lists:
 * what each run is about, and the call that makes it. Entry i of the results is read as the run
 * described by entry i, so both lists must grow together. BalanceTable sums up the parsed
 * summaries; the table goes to stdout and, on request, into a Markdown document.
 */
#include "app/BalanceCommand.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/BalanceTable.h"
#include "app/BotSkill.h"
#include "app/CommandLineError.h"
#include "app/LevelChoice.h"
#include "app/ParallelRuns.h"
#include "app/SimCommand.h"
#include "content/Chapters.h"

namespace app {

namespace {

// The help texts in MakeBalanceCommand repeat these two numbers by hand, so a change here needs
// one there too.
constexpr int DefaultSeeds = 10;
constexpr int DefaultJobs = 6;

// Splits at commas by hand so that an empty part is seen and refused. For "1,0.5" the parts are
// "1" and "0.5", then begin is 6, past the size of 5, and the loop ends. For "1," begin is 2,
// equal to the size, so one more round finds an empty part and throws; an empty text throws the
// same way.
std::vector<double> ParseSkills(const std::string& text) {
    std::vector<double> skills;
    std::size_t begin = 0;
    while (begin <= text.size()) {
        const std::size_t comma = std::min(text.find(',', begin), text.size());
        const std::string part = text.substr(begin, comma - begin);
        char* end = nullptr;
        const double skill = std::strtod(part.c_str(), &end);
        if (part.empty() || *end != '\0') throw CommandLineError("--skills needs skills such as 1,0.5");
        // The level kept is the one BotSkill gives back, so the runs, the table and the document
        // all use that value instead of the typed one.
        skills.push_back(BotSkill::FromLevel(skill).Level());
        begin = comma + 1;
    }
    return skills;
}

int PositiveCount(const CommandLine& line, const std::string& name, int fallback) {
    const double value = line.Number(name).value_or(fallback);
    // Written as a negated range so that NaN, which fails each comparison, is refused too. The
    // range is tested before the cast, which keeps the cast within int; 2.5 then fails because it
    // casts to 2.
    if (!(value >= 1 && value <= 1000) || value != static_cast<int>(value))
        throw CommandLineError("--" + name + " needs a whole number from 1 to 1000");
    return static_cast<int>(value);
}

std::string TodayUtc() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

std::string Document(const std::string& table, int seeds, const std::vector<double>& skills) {
    std::string skillList;
    for (double skill : skills) {
        char text[16];
        // %g gives "1" and "0.5", where std::to_string would give "1.000000" and "0.500000".
        std::snprintf(text, sizeof text, "%g", skill);
        skillList += (skillList.empty() ? "" : ", ") + std::string(text);
    }
    // The prose is fixed text: the seeds, the skill list, the time and the table are what a run
    // fills in. A change to how the bot plays at 1 or 0.5 has to be carried over here by hand.
    return "# Balance\n\n"
           "The bot's results on every level, from `ringbound balance` in a Release build: " +
           std::to_string(seeds) + " seeds at each skill (" + skillList +
           "). At skill 1 the bot plays its best; at 0.5 it notices a new bullet or warning about 0.25 s late "
           "and now and then slips (a moment frozen, a step the wrong way), as a fair player might. "
           "\"Hits per fight\" counts the hit points the hero lost; a fight's length is game time.\n\n"
           "Aim: at skill 1 every level is won in at least 9 of 10 seeds; at skill 0.5 the first chapter is "
           "won mostly with Silver or Gold and later chapters get harder step by step; no fight lasts longer "
           "than about two minutes when played well.\n\n"
           "Made " + TodayUtc() + ".\n\n" + table;
}

int Balance(const CommandLine& line) {
    const int seeds = PositiveCount(line, "seeds", DefaultSeeds);
    const int jobs = PositiveCount(line, "jobs", DefaultJobs);
    const std::vector<double> skills = ParseSkills(line.ValueOr("skills", "1,0.5"));
    std::vector<std::string> only;  // the levels asked for; none: all
    if (auto levels = line.Value("levels")) {
        std::istringstream list(*levels);
        for (std::string level; std::getline(list, level, ',');) {
            LevelChoice choice;
            try {
                choice = LevelChoice::Parse(level);
            } catch (const CommandLineError&) {
                throw CommandLineError("--levels needs levels such as 0:2,1:1");
            }
            // Rebuilt from the parsed numbers so that it is spelt exactly like the "chapter:level"
            // text it is compared with below. An empty list adds nothing here and so means every
            // level.
            only.push_back(std::to_string(choice.group) + ":" + std::to_string(choice.level));
        }
    }

    struct Job {
        std::string level;
        std::string boss;
        double skill;
    };
    std::vector<Job> jobsList;
    std::vector<ParallelRuns::Run> runs;
    const auto& chapters = content::Chapters::Levels();
    for (std::size_t chapter = 0; chapter < chapters.size(); ++chapter) {
        for (std::size_t level = 0; level < chapters[chapter].size(); ++level) {
            const std::string where = std::to_string(chapter) + ":" + std::to_string(level);
            // The filter walks the game's own levels, so a level asked for twice is still run
            // once, and the table keeps chapter order whatever order was typed.
            if (!only.empty() && std::find(only.begin(), only.end(), where) == only.end()) continue;
            for (double skill : skills) {
                for (int seed = 1; seed <= seeds; ++seed) {
                    // With the defaults a level gets 2 skills x 10 seeds = 20 entries. Seeds count
                    // from 1, so raising the number of seeds keeps the earlier ones.
                    jobsList.push_back({where, chapters[chapter][level], skill});
                    const std::vector<std::string> arguments{"--bot", "--bot-skill", std::to_string(skill),
                                                             "--seed", std::to_string(seed), "--level", where};
                    // The arguments are captured by copy: the call is made later, inside RunAll,
                    // when this loop's vector is gone.
                    runs.push_back([arguments] {
                        const Command sim = MakeSimCommand();
                        return sim.run(CommandLine::Parse(arguments, sim.options));
                    });
                }
            }
        }
    }

    // A level that matched no chapter has no job. Found out here, before RunAll, a mistyped level
    // costs no run.
    for (const std::string& level : only)
        if (std::none_of(jobsList.begin(), jobsList.end(), [&](const Job& job) { return job.level == level; }))
            throw CommandLineError("there is no level " + level);

    const auto started = std::chrono::steady_clock::now();
    const std::vector<ParallelRuns::Result> results = ParallelRuns::RunAll(runs, jobs);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    BalanceTable table;
    std::map<std::string, int> messages;  // what the runs said besides their summaries, and how often
    for (std::size_t i = 0; i < results.size(); ++i) {
        // A run that failed is added without a summary even if it printed one, so it counts as a
        // run but not as a win or a loss.
        auto summary = results[i].exitCode == 0 ? SimSummary::Parse(results[i].output) : std::nullopt;
        table.Add(jobsList[i].level, jobsList[i].boss, jobsList[i].skill, summary);
        std::istringstream lines(results[i].output);
        // Equal lines of one boss are counted together, so a warning printed by 20 runs appears
        // once, with "20x" before it. A failed run adds a line of its own below and leaves this
        // command's exit code as it is.
        for (std::string text; std::getline(lines, text);)
            if (!text.empty() && text.rfind("outcome=", 0) != 0) ++messages[jobsList[i].boss + ": " + text];
        if (results[i].exitCode != 0)
            ++messages[jobsList[i].boss + ": a run ended with exit code " + std::to_string(results[i].exitCode)];
    }
    const std::string markdown = table.Markdown();
    std::printf("%s", markdown.c_str());
    for (const auto& [text, count] : messages) std::printf("%dx %s\n", count, text.c_str());
    std::printf("%zu runs in %.1f s on %d processes\n", results.size(), wall, jobs);
    if (auto out = line.Value("out")) {
        std::ofstream file(*out, std::ios::binary | std::ios::trunc);
        file << Document(markdown, seeds, skills);
        file.close();  // what is still buffered is written here, and may fail here
        if (!file) throw std::runtime_error("cannot write " + *out);
    }
    return 0;
}

}  // namespace

Command MakeBalanceCommand() {
    return {"balance",
            "the bot over every level at some skills and seeds, in parallel processes, as a table",
            {{"seeds", true, "seeds per level and skill, 1 to N (default 10)"},
             {"skills", true, "the bot's skills, comma-separated (default 1,0.5)"},
             {"jobs", true, "runs at a time (default 6)"},
             {"levels", true, "only these levels, such as 0:2,1:1 (default: every level)"},
             {"out", true, "also write the table as a Markdown document, such as docs/BALANCE.md"}},
            Balance};
}

}  // namespace app
