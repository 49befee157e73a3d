/*
 * Stores the new text first, then has the world's tag index refile the owner from its previous
 * tag.
 */
#include "engine/ObjectTag.h"

#include <utility>

#include "engine/SceneObject.h"
#include "engine/World.h"

namespace engine {

ObjectTag& ObjectTag::operator=(std::string value) {
    if (value == _value) return *this;
    std::string previous = std::exchange(_value, std::move(value));
    _owner.GetWorld().Tags().Refile(_owner, previous);
    return *this;
}

}  // namespace engine
