/*
 * Uses a given folder as it is, or makes a unique temporary one and removes only that.
 */
#include "app/PrefsFolder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace app {

PrefsFolder::PrefsFolder(const std::optional<std::string>& given) {
    if (given) {
        _path = *given;
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path() / "ringbound-sim-XXXXXX").string();
    // mkdtemp writes the chosen name into pattern itself.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a preferences folder for the run");
    _path = pattern;
    _temporary = true;
}

PrefsFolder::~PrefsFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (_temporary) std::filesystem::remove_all(_path, ignored);
}

}  // namespace app
