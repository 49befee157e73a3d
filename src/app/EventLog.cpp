/*
 * Writes events as JSON lines stamped with the frame and time last given to SetTime, so that has
 * to be called before the writes it should date. A failed write doesn't throw at once: the first
 * error is kept and Close reports it. The destructor reports nothing, so a caller who needs a
 * complete log must call Close.
 */
#include "app/EventLog.h"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace app {

EventLog::EventLog(const std::string& path) : _path(path) {
    if (path.empty()) return;
    if (path == "-") {
        _file = stdout;
        return;
    }
    _file = std::fopen(path.c_str(), "w");
    if (!_file) throw std::runtime_error("cannot write the event log \"" + path + "\" (" + std::strerror(errno) + ")");
    _owned = true;
}

EventLog::~EventLog() {
    if (_owned && _file) std::fclose(_file);
    else if (_file) std::fflush(_file);
}

void EventLog::Close() {
    if (!_file) return;
    // Flushing pushes out buffered lines, so a full disk may show only here.
    bool failed = std::fflush(_file) != 0 || std::ferror(_file);
    if (failed && !_writeError) _writeError = errno;
    if (_owned && std::fclose(_file) != 0 && !_writeError) _writeError = errno;
    // Cleared before throwing, so neither a second Close nor the destructor touches the closed
    // file.
    _file = nullptr;
    if (_writeError || failed)
        throw std::runtime_error("cannot write the event log \"" + _path + "\" (" + std::strerror(_writeError) + ")");
}

void EventLog::Write(const std::string& event, nlohmann::ordered_json fields) {
    if (!_file) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = _frame;
    // Rounded to the microsecond so logs compare equal across runs and machines.
    line["t"] = std::round(_seconds * 1e6) / 1e6;
    line["event"] = event;
    // A field named like one of the three above replaces its value.
    for (auto& [key, value] : fields.items()) line[key] = value;
    // Invalid UTF-8 is replaced instead of making dump throw.
    std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    if (std::fprintf(_file, "%s\n", text.c_str()) < 0 && !_writeError) _writeError = errno;
}

}  // namespace app
