#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

namespace fuzz {

// A fuzzer's folder for the files it feeds in, on a memory file system where there is one
// so that a write's fsync costs nothing; made empty for each input, removed when the run ends.
class RunFolder {
public:
    explicit RunFolder(const std::string& name) {
        std::error_code error;
        std::filesystem::path base =
            std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path();
        _path = base / ("ringbound-fuzz-" + name + "-" + std::to_string(::getpid()));
    }
    ~RunFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    void MakeEmpty() const {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    void Write(const std::string& fileName, std::string_view bytes) const {
        std::ofstream(_path / fileName, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

private:
    std::filesystem::path _path;
};

}  // namespace fuzz
