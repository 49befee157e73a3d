/*
 * Starts the running executable a second time with the word "replay" and the file, without waiting
 * for it to end; in the browser the file goes to the page instead.
 */
#include "app/ReplayWindow.h"

#include <string>

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#elif defined(__EMSCRIPTEN__)
#include "engine/sdl/web/BrowserReplayPage.h"
#else
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace app {

bool OpenReplayWindow(const std::filesystem::path& file) {
#ifdef _WIN32
    wchar_t program[MAX_PATH];
    DWORD length = GetModuleFileNameW(nullptr, program, MAX_PATH);
    // A path too long for the buffer is cut and reported as MAX_PATH, so that length counts as
    // failure too.
    if (length == 0 || length == MAX_PATH) return false;
    // The spawn call joins its arguments with spaces, so paths holding spaces need quotes.
    const std::wstring quotedProgram = L"\"" + std::wstring(program) + L"\"";
    const std::wstring quotedFile = L"\"" + file.wstring() + L"\"";
    return _wspawnl(_P_NOWAIT, program, quotedProgram.c_str(), L"replay", quotedFile.c_str(), nullptr) != -1;
#elif defined(__EMSCRIPTEN__)
    engine::sdl::BrowserReplayPage::Open(file);
    return true;
#else
    // Windows closed before now are reaped here, so none lingers as a zombie for long.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return false;
    // `arguments` points into these strings, so they must live until the spawn returns.
    const std::string programText = program.string(), fileText = file.string();
    char replayWord[] = "replay";
    char* arguments[] = {const_cast<char*>(programText.c_str()), replayWord, const_cast<char*>(fileText.c_str()), nullptr};
    pid_t child = 0;
    return posix_spawn(&child, programText.c_str(), nullptr, nullptr, arguments, environ) == 0;
#endif
}

}  // namespace app
