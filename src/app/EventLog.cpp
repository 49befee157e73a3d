#include "app/EventLog.h"

#include <cmath>
#include <stdexcept>

namespace app {

EventLog::EventLog(const std::string& path) {
    if (path.empty()) return;
    if (path == "-") {
        _file = stdout;
        return;
    }
    _file = std::fopen(path.c_str(), "w");
    if (!_file) throw std::runtime_error("cannot write the event log \"" + path + "\"");
    _owned = true;
}

EventLog::~EventLog() {
    if (_owned) std::fclose(_file);
    else if (_file) std::fflush(_file);
}

void EventLog::Write(const std::string& event, nlohmann::ordered_json fields) {
    if (!_file) return;
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["frame"] = _frame;
    // Rounded to the microsecond so logs compare equal across runs and machines.
    line["t"] = std::round(_seconds * 1e6) / 1e6;
    line["event"] = event;
    for (auto& [key, value] : fields.items()) line[key] = value;
    std::string text = line.dump();
    std::fprintf(_file, "%s\n", text.c_str());
}

}  // namespace app
