#pragma once

namespace engine {
class World;
}
namespace enemy {
class CatMage;
}

namespace content {

// The cat mage: its template, hit points and crystal spike; it also shoots the plain shot.
class CatMageTemplate {
public:
    static constexpr const char* Name = "CatMage";
    static constexpr const char* Spike = "SpikeBullet";  // a scaling shot drawn as a crystal spike
    // Needs the shared bullet templates.
    static void Create(engine::World& world);
    // Arms a cat made elsewhere (the template, or a test's) with its bullets, making its spike.
    static void Equip(engine::World& world, enemy::CatMage& cat);
};

}  // namespace content
