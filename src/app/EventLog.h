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

private:
    std::FILE* _file = nullptr;
    bool _owned = false;
    std::int64_t _frame = 0;
    double _seconds = 0;
};

}  // namespace app
