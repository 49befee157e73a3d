#pragma once

// The few POSIX file calls of the saved-file and analytics code, in their Windows form.
// Paths go to these calls as UTF-8, which the Windows program's manifest makes its code page.
#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>

// Windows has no links to follow, no pipes or devices among files, and no terminal to control.
#define O_NONBLOCK 0
#define O_NOCTTY 0
#define O_CLOEXEC _O_NOINHERIT
#define S_ISSOCK(mode) 0

inline int fsync(int fd) { return _commit(fd); }
// Windows files have no POSIX modes; a file this program writes is readable and writable.
inline int fchmod(int, int) { return 0; }
inline int lstat(const char* path, struct stat* status) { return stat(path, status); }
// Moves the file's position, unlike POSIX; the callers read from one thread and seek before each read.
inline ssize_t pread(int fd, void* buffer, size_t count, off_t offset) {
    if (_lseeki64(fd, offset, SEEK_SET) < 0) return -1;
    return _read(fd, buffer, static_cast<unsigned>(count));
}

#endif
