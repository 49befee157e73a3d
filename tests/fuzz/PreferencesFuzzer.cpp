// Any bytes in the place of preferences.json, and after a zero byte in the place of its
// backup: a load never crashes or hangs, and whatever it gave, saved and loaded again,
// reads back the same without a warning.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "FuzzCheck.h"
#include "engine/Log.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

// The run's folder, on a memory file system where there is one so that a write's fsync
// costs nothing; removed when the run ends.
class RunFolder {
public:
    RunFolder() {
        std::error_code error;
        fs::path base = fs::is_directory("/dev/shm", error) ? fs::path("/dev/shm") : fs::temp_directory_path();
        _path = base / ("ringbound-fuzz-prefs-" + std::to_string(::getpid()));
    }
    ~RunFolder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

const fs::path& Folder() {
    static const RunFolder folder;
    return folder.Path();
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    int warnings = 0;
    engine::ScopedLogSink counted([&](engine::LogLevel, std::string_view) { ++warnings; });
    fs::remove_all(Folder());
    fs::create_directories(Folder());

    std::string_view input(reinterpret_cast<const char*>(data), size);
    auto split = input.find('\0');
    WriteAll(Folder() / engine::Preferences::FileName, input.substr(0, split));
    if (split != std::string_view::npos) WriteAll(Folder() / engine::Preferences::BackupFileName, input.substr(split + 1));

    std::string saved;
    {
        engine::Preferences loaded(Folder());
        fuzz::Check(loaded.Save(), "what a load gave can be saved");
        saved = ReadAll(loaded.FilePath());
    }
    const int warningsOfTheFirstLoad = warnings;
    engine::Preferences reloaded(Folder());
    fuzz::Check(warnings == warningsOfTheFirstLoad, "a saved file loads without a warning");
    fuzz::Check(reloaded.Save(), "a reloaded store can be saved");
    fuzz::Check(ReadAll(reloaded.FilePath()) == saved, "a saved file reads back what was saved");
    return 0;
}
