#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace engine {

class SceneObject;

// A scene object's tag. It reads as its text; setting it files the object under the new
// tag in its world's index, which finds tagged objects without walking the scenes.
class ObjectTag {
public:
    explicit ObjectTag(SceneObject& owner) : _owner(owner) {}
    ObjectTag(const ObjectTag&) = delete;
    ObjectTag& operator=(const ObjectTag& other) { return *this = other._value; }
    ObjectTag& operator=(std::string value);

    operator const std::string&() const { return _value; }
    const std::string& Text() const { return _value; }
    bool empty() const { return _value.empty(); }

    friend bool operator==(const ObjectTag& tag, std::string_view text) { return tag._value == text; }
    friend std::ostream& operator<<(std::ostream& out, const ObjectTag& tag) { return out << tag._value; }

private:
    friend class TagIndex;

    SceneObject& _owner;
    std::string _value;
    std::size_t _slot = 0;  // place among the objects of its tag
};

}  // namespace engine
