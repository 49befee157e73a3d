// Any bytes in the place of preferences.json, and after a zero byte in the place of its
// backup: a load never crashes or hangs, and whatever it gave, saved and loaded again,
// reads back the same without a warning.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "RunFolder.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

const fuzz::RunFolder& Folder() {
    static const fuzz::RunFolder folder("prefs");
    return folder;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int warnings = 0;
    engine::ScopedLogSink counted([&](engine::LogLevel, std::string_view) { ++warnings; });
    Folder().MakeEmpty();

    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto split = input.find('\0');
    Folder().Write(engine::Preferences::FileName, input.substr(0, split));
    if (split != std::string_view::npos) Folder().Write(engine::Preferences::BackupFileName, input.substr(split + 1));

    std::string saved;
    {
        engine::Preferences loaded(Folder().Path());
        fuzz::Check(loaded.Save(), "what a load gave can be saved");
        saved = ReadAll(loaded.FilePath());
    }
    const int warningsOfTheFirstLoad = warnings;
    engine::Preferences reloaded(Folder().Path());
    fuzz::Check(warnings == warningsOfTheFirstLoad, "a saved file loads without a warning");
    fuzz::Check(reloaded.Save(), "a reloaded store can be saved");
    fuzz::Check(ReadAll(reloaded.FilePath()) == saved, "a saved file reads back what was saved");
    return 0;
}
