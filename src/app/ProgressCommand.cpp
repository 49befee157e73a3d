/*
 * Moves progress between a preferences folder and one file, in either direction, by handing the
 * work to ProgressFile and printing what came of it.
 */
#include "app/ProgressCommand.h"

#include <cstdio>
#include <stdexcept>

#include "app/CommandLineError.h"
#include "app/Utf8Path.h"
#include "engine/Preferences.h"
#include "game/enemy/common/enemiesList/ProgressFile.h"

namespace app {

namespace {

using enemy::common::enemiesList::ProgressFile;

int Progress(const CommandLine& line) {
    std::string action = line.Required("action");
    std::string file = line.Required("file");
    // Checked before the folder is opened, so a mistyped action touches neither the preferences
    // nor the file.
    if (action != "export" && action != "import")
        throw CommandLineError("progress takes export or import, not \"" + action + "\"");
    // ProgressFile gets only the file's path, so the folder has to be chosen before either call.
    if (auto prefs = line.Value("prefs")) engine::Preferences::Open(*prefs);
    if (action == "export") {
        ProgressFile::ExportTo(file);
        std::printf("exported the progress of %s to %s\n", Utf8Text(engine::Preferences::Instance().Folder()).c_str(), file.c_str());
        return 0;
    }
    ProgressFile::Changes changes = ProgressFile::ImportFrom(file);
    // An import that raises nothing is no failure: it still returns 0.
    if (!changes.Any()) std::printf("imported %s: nothing was better than what is kept\n", file.c_str());
    else
        std::printf("imported %s: %d grades raised, %d levels' records raised, %d best-win replays taken\n", file.c_str(),
                    changes.gradesRaised, changes.recordsRaised, changes.replaysTaken);
    for (const std::string& change : changes.lines) std::printf("  %s\n", change.c_str());
    return 0;
}

}  // namespace

// The order of the last list decides which bare word is which: the action first, then the file.
Command MakeProgressCommand() {
    return {"progress",
            "export FILE writes the grades, records and best wins to one file; import FILE merges such a file in, "
            "keeping the better of each and lowering nothing",
            {{"action", true, "export or import (or the first word after progress)"},
             {"file", true, "the progress file (or the second word)"},
             {"prefs", true, "the preferences folder (default: the player's own)"}},
            Progress,
            {"action", "file"}};
}

}  // namespace app
