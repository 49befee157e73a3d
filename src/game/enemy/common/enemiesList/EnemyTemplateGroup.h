#pragma once

#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace enemy::common::enemiesList {

// The boss template objects of one chapter, in level order.
struct EnemyTemplateGroup {
    std::vector<engine::Ref<engine::SceneObject>> templates;

    EnemyTemplateGroup() = default;
    explicit EnemyTemplateGroup(std::vector<engine::Ref<engine::SceneObject>> levelTemplates)
        : templates(std::move(levelTemplates)) {}
};

}  // namespace enemy::common::enemiesList
