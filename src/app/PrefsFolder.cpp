/*
 * Settles on the given folder as it is, or makes a unique one under the system's temp directory,
 * which the destructor deletes with its contents.
 */
#include "app/PrefsFolder.h"

#include <cstdlib>
#include <random>
#include <stdexcept>
#include <system_error>

namespace app {

PrefsFolder::PrefsFolder(const std::optional<std::string>& given) {
    if (given) {
        _path = *given;
        return;
    }
#ifdef _WIN32
    // No mkdtemp here: a fresh name is tried until one is free.
    std::random_device random;
    for (int attempt = 0; attempt < 100 && _path.empty(); ++attempt) {
        auto candidate = std::filesystem::temp_directory_path() / ("ringbound-sim-" + std::to_string(random()));
        std::error_code error;
        // create_directory returns false for a name that is already taken, so a folder somebody
        // else made is not adopted.
        if (std::filesystem::create_directory(candidate, error)) _path = candidate;
    }
    if (_path.empty()) throw std::runtime_error("cannot make a preferences folder for the run");
#else
    std::string pattern = (std::filesystem::temp_directory_path() / "ringbound-sim-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a preferences folder for the run");
    _path = pattern;
#endif
    _temporary = true;
}

PrefsFolder::~PrefsFolder() {
    std::error_code ignored;
    // With an error code remove_all does not throw on a failed removal, which in a destructor
    // would end the program.
    if (_temporary) std::filesystem::remove_all(_path, ignored);
}

}  // namespace app
