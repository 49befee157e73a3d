#pragma once

// Plain records written to and read from JSON. A record lists its fields once,
// and the same list drives both directions:
//
//     struct LevelResult {
//         int grade = 0;
//         std::vector<int> scores;
//         template <class Visitor> void Fields(Visitor& v) { v("grade", grade); v("scores", scores); }
//     };
//
// Fields may be ints, floats, bools, strings, enums (as their integer value),
// nested records, and std::vector of any of these.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/DecimalText.h"

namespace engine {

namespace json_detail {
struct AnyFieldVisitor {
    template <class T>
    void operator()(std::string_view, T&) {}
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace json_detail

template <class T>
concept JsonRecord = std::is_class_v<T> && requires(T& record, json_detail::AnyFieldVisitor& visitor) {
    record.Fields(visitor);
};

// Outcome of reading a record: ok, or a message naming the field that did not fit.
class JsonResult {
public:
    static JsonResult Success() { return JsonResult({}); }
    static JsonResult Failure(std::string message) { return JsonResult(std::move(message)); }

    bool ok() const { return _error.empty(); }
    const std::string& error() const { return _error; }

private:
    explicit JsonResult(std::string error) : _error(std::move(error)) {}
    std::string _error;
};

namespace json_detail {

using Json = nlohmann::ordered_json;

template <class T>
Json Write(const T& value);

class FieldWriter {
public:
    explicit FieldWriter(Json& object) : _object(object) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        _object[std::string(name)] = Write(field);
    }

private:
    Json& _object;
};

template <class T>
Json Write(const T& value) {
    if constexpr (JsonRecord<T>) {
        Json object = Json::object();
        FieldWriter writer(object);
        // Fields() is shared with reading, so it is not const; the writer only looks.
        const_cast<T&>(value).Fields(writer);
        return object;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        for (const auto& element : value) array.push_back(Write<typename T::value_type>(element));
        return array;
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value);
    } else if constexpr (std::is_floating_point_v<T>) {
        if constexpr (std::is_same_v<T, float>) return ShortestDouble(value);
        else return static_cast<double>(value);
    } else if constexpr (std::is_same_v<T, bool> || std::is_integral_v<T> || std::is_same_v<T, std::string>) {
        return value;
    } else {
        static_assert(sizeof(T) == 0, "field type cannot be written as JSON");
    }
}

inline std::string TypeMismatch(const std::string& path, std::string_view expected, const Json& found) {
    return path + ": expected " + std::string(expected) + ", found " + found.type_name();
}

template <class Integer>
std::string ReadInteger(const Json& json, Integer& out, const std::string& path) {
    if (!json.is_number_integer()) return TypeMismatch(path, "an integer", json);
    bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<std::uint64_t>())
                                          : std::in_range<Integer>(json.get<std::int64_t>());
    if (!fits) return path + ": " + json.dump() + " is out of range";
    out = json.is_number_unsigned() ? static_cast<Integer>(json.get<std::uint64_t>())
                                    : static_cast<Integer>(json.get<std::int64_t>());
    return {};
}

// Reads json into value in place; returns an error message, empty when it fit.
template <class T>
std::string Read(const Json& json, T& value, const std::string& path);

class FieldReader {
public:
    FieldReader(const Json& object, const std::string& path) : _object(object), _path(path) {}

    template <class T>
    void operator()(std::string_view name, T& field) {
        if (!_error.empty()) return;
        auto found = _object.find(std::string(name));
        if (found == _object.end()) return;  // absent fields keep their value
        _error = Read(*found, field, _path.empty() ? std::string(name) : _path + "." + std::string(name));
    }

    const std::string& Error() const { return _error; }

private:
    const Json& _object;
    const std::string& _path;
    std::string _error;
};

template <class T>
std::string Read(const Json& json, T& value, const std::string& path) {
    if constexpr (JsonRecord<T>) {
        if (!json.is_object()) return TypeMismatch(path.empty() ? "record" : path, "an object", json);
        FieldReader reader(json, path);
        value.Fields(reader);
        return reader.Error();
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return TypeMismatch(path, "an array", json);
        // The saved list decides the length; entries already there are overwritten in place.
        value.resize(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            std::string elementPath = path + "[" + std::to_string(i) + "]";
            using Element = typename T::value_type;
            if constexpr (std::is_same_v<Element, bool>) {
                bool element = value[i];
                if (auto error = Read(json[i], element, elementPath); !error.empty()) return error;
                value[i] = element;
            } else {
                if (auto error = Read(json[i], value[i], elementPath); !error.empty()) return error;
            }
        }
        return {};
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (auto error = ReadInteger(json, raw, path); !error.empty()) return error;
        value = static_cast<T>(raw);
        return {};
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return TypeMismatch(path, "a boolean", json);
        value = json.get<bool>();
        return {};
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(json, value, path);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!json.is_number()) return TypeMismatch(path, "a number", json);
        double number = json.get<double>();
        if (std::abs(number) > static_cast<double>(std::numeric_limits<T>::max()))
            return path + ": " + json.dump() + " is out of range";
        value = static_cast<T>(number);
        return {};
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return TypeMismatch(path, "a string", json);
        value = json.get<std::string>();
        return {};
    } else {
        static_assert(sizeof(T) == 0, "field type cannot be read from JSON");
    }
}

}  // namespace json_detail

// The compact JSON text of a record, fields in the order the record lists them.
template <JsonRecord Record>
std::string ToJson(const Record& record) {
    return json_detail::Write(record).dump();
}

// Reads text over an existing record: fields present in the text replace the record's,
// absent fields keep their value. On any error the record is left as it was.
template <JsonRecord Record>
JsonResult FromJsonOverwrite(std::string_view text, Record& record) {
    json_detail::Json json;
    try {
        json = json_detail::Json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        return JsonResult::Failure(std::string("malformed JSON: ") + error.what());
    }
    Record updated = record;
    if (auto error = json_detail::Read(json, updated, ""); !error.empty()) return JsonResult::Failure(error);
    record = std::move(updated);
    return JsonResult::Success();
}

}  // namespace engine
