#pragma once

#include "game/data/SceneNames.h"

namespace engine {
class World;
}

namespace content {

// The two stories: "Intro", the ring of the ten mages and the darkened sky, told
// the first time the hero sets off; and "Outro", the sky lit again, after the last
// chapter, leading to the credits.
class StoryScenes {
public:
    static constexpr const char* Intro = data::scenes::Intro;
    static constexpr const char* Outro = data::scenes::Outro;

    static void BuildIntro(engine::World& world);
    static void BuildOutro(engine::World& world);
};

}  // namespace content
