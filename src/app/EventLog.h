#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// Writes one JSON object per line: {"frame", "t", "event", ...fields}, in that order.
class EventLog {
public:
    // "-" writes to standard output; an empty path writes nothing.
    explicit EventLog(const std::string& path);
    ~EventLog();
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    void SetTime(std::int64_t frame, double seconds) {
        _frame = frame;
        _seconds = seconds;
    }
    void Write(const std::string& event, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

    // Flushes and closes the log; throws std::runtime_error when any line could not be
    // written, so a run whose log is incomplete fails. Later writes are ignored.
    void Close();

private:
    std::FILE* _file = nullptr;
    std::string _path;
    bool _owned = false;
    int _writeError = 0;  // errno of the first write that failed
    std::int64_t _frame = 0;
    double _seconds = 0;
};

}  // namespace app
