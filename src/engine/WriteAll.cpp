/*
 * Repeats write from the first unsent byte until the whole string is out.
 */
#include "engine/WriteAll.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

#include "engine/PosixOnWindows.h"

namespace engine {

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, since retrying it could loop forever.
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace engine
