#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>

namespace engine {

// A named value of an analytics event: a 64-bit integer or a string.
struct AnalyticsParameter {
    using Value = std::variant<std::int64_t, std::string>;

    AnalyticsParameter(std::string name, std::int64_t value) : name(std::move(name)), value(value) {}
    AnalyticsParameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}

    std::string name;
    Value value;

    bool operator==(const AnalyticsParameter&) const = default;
};

}  // namespace engine
