#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// A named value of an analytics event: a 64-bit integer or a string.
struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, std::string>;

    AnalyticsParameter(std::string key, std::int64_t number) : name(std::move(key)), value(number) {}
    AnalyticsParameter(std::string key, std::string text) : name(std::move(key)), value(std::move(text)) {}

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace engine
