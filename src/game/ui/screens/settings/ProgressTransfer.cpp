/*
 * Writes the player's progress to a file or merges such a file in, and reports the outcome on the
 * status line. Both ways use the path from TransferFile and pass through FileHandover: Export
 * tells it once the file is written, while Import asks it to fetch the file and continues in
 * ImportFetched when called back. Standard exceptions from either are caught, logged as a warning
 * and shown on the status line.
 */
#include "game/ui/screens/settings/ProgressTransfer.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "engine/FileHandover.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/enemy/common/enemiesList/ProgressFile.h"
#include "game/ui/MenuTable.h"

namespace ui::screens::settings {

namespace {

using enemy::common::enemiesList::ProgressFile;

}  // namespace

// The variables are read at each call. One that is set but empty counts as missing: with an empty
// RINGBOUND_PROGRESS_FILE and HOME at /home/player, the path is
// /home/player/ringbound-progress.json.
std::filesystem::path ProgressTransfer::TransferFile() {
    if (const char* file = std::getenv("RINGBOUND_PROGRESS_FILE"); file && *file) return file;
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home) / "ringbound-progress.json";
    return engine::Preferences::Instance().Folder() / "ringbound-progress.json";
}

void ProgressTransfer::OnEnable() {
    if (auto* text = status.Get()) text->Localised(MenuTable, "progress_hint", {TransferFile().string()});
    if (auto* button = exportButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { Export(); }).AddTo(*_subscriptions);
    if (auto* button = importButton.Get())
        button->ObserveClick().Subscribe([this](rx::Unit) { Import(); }).AddTo(*_subscriptions);
}

void ProgressTransfer::OnDisable() { _subscriptions->Clear(); }

void ProgressTransfer::Export() {
    auto* text = status.Get();
    try {
        ProgressFile::ExportTo(TransferFile());
        // Reached only if the export didn't throw, so a failed export is not handed over.
        engine::FileHandover::Written(TransferFile());
        if (text) text->Localised(MenuTable, "progress_exported", {TransferFile().string()});
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("progress: ") + e.what());
        if (text) text->Localised(MenuTable, "progress_failed", {e.what()});
    }
}

// The callback holds a copy of the status reference and not this object, which may be gone by
// then; that is why ImportFetched is static.
void ProgressTransfer::Import() {
    // The player may pick the file after this card has closed: then nothing shows what happened.
    engine::FileHandover::Fetch(TransferFile(), [shown = status] { ImportFetched(shown.Get()); });
}

void ProgressTransfer::ImportFetched(engine::ui::Text* text) {
    try {
        ProgressFile::Changes changes = ProgressFile::ImportFrom(TransferFile());
        // Logged before the label is tested: the merge is done by now, and the log tells of it
        // even when no label is left.
        for (const auto& line : changes.lines) engine::Log::Info("progress: " + line);
        if (!text) return;
        if (!changes.Any()) text->Localised(MenuTable, "progress_unchanged");
        else
            text->Localised(MenuTable, "progress_imported",
                            {std::to_string(changes.gradesRaised), std::to_string(changes.recordsRaised),
                             std::to_string(changes.replaysTaken)});
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("progress: ") + e.what());
        if (text) text->Localised(MenuTable, "progress_failed", {e.what()});
    }
}

}  // namespace ui::screens::settings
