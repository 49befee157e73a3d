#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class SceneObject;

// The objects of a world by tag, kept as tags are set and objects die. Untagged
// objects are not filed. Each tag's objects are in no particular order.
class TagIndex {
public:
    // Moves the object from the bucket of `previous` to that of its tag now.
    void Refile(SceneObject& object, const std::string& previous);
    void Remove(SceneObject& object);

    // Null for a tag no object carries.
    const std::vector<SceneObject*>* Find(const std::string& tag) const;

private:
    void Take(SceneObject& object, const std::string& tag);

    std::unordered_map<std::string, std::vector<SceneObject*>> _buckets;
};

}  // namespace engine
