/*
 * Plays three levels offscreen and measures, on the rendered pixels, how far each hurting sprite
 * stands out from its surroundings. HazardContrasts switches the shared preferences to a scratch
 * folder, steps the world and on every tenth frame reads the image where the camera puts the
 * sprites; it goes back to the default folder once the world is gone. Hurts picks the sprites that
 * count, and Linear and Luminance turn a pixel into the number compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameSetup.h"
#include "app/LevelChoice.h"
#include "app/SimRig.h"
#include "content/Layers.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "game/preferences/OptionsPrefs.h"

namespace {

constexpr int Width = 540, Height = 960;

// Undoes the sRGB curve, so that light adds up linearly: 128 is about 0.502 of the range but gives
// only about 0.216. The darkest values follow a straight line instead of the power.
double Linear(Uint8 channel) {
    double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Relative luminance as the contrast guidelines define it.
double Luminance(SDL_Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

// The collider and its layer may sit on a parent of the picture, so the walk goes up to the root.
// A collider on another layer does not end it.
bool Hurts(const engine::SceneObject& object) {
    for (const engine::SceneObject* at = &object; at; at = at->Parent())
        if (auto* collider = at->GetComponent<engine::Collider>();
            collider && (at->layer == content::Layers::EnemyBullet || at->layer == content::Layers::ShootableBullet))
            return true;
    return false;
}

// Every hurting picture on screen in frames of the first three seconds of a battle with high-contrast
// bullets (shadows left out): the contrast of the mean of its middle against the middle value of a
// ring just around it. Without the option some of these bullets stand at 2:1.
std::vector<double> HazardContrasts(const std::string& level) {
    sim_rig::ScratchFolder prefs;
    engine::Preferences::Open(prefs.Path());
    preferences::OptionsPrefs::SetHighContrastBullets(true);
    engine::Random::Seed(1);
    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    std::vector<double> contrasts;
    {
        engine::World world;
        world.Service<engine::Screen>().SetSize(Width, Height);
        app::GameSetup::Open(world, "Game", app::LevelChoice::Parse(level));
        engine::sdl::SdlOffscreen image(Width, Height, engine::SpriteCatalog::Shared(), app::GameSetup::FontFile());
        const auto& catalog = engine::SpriteCatalog::Shared();
        for (int frame = 1; frame <= 180; ++frame) {
            bool look = frame % 10 == 0;
            if (look) image.Renderer().Attach(world);
            world.Step(1.0f / 60);
            if (!look) continue;
            image.Renderer().Detach();
            const engine::Camera& camera = *engine::Camera::Main(world);
            for (auto& root : world.Scenes().Active().Roots())
                for (engine::SpriteRenderer* picture : root->GetComponentsInChildren<engine::SpriteRenderer>()) {
                    const engine::SpriteInfo* info = picture->Resolve(catalog);
                    // The null check must stay first, because the name is read through info.
                    if (!info || info->name.starts_with("shadow") || picture->FinalColor().a < 0.9f ||
                        !Hurts(picture->Object()))
                        continue;
                    const auto& placement = picture->GetTransform().WorldPlacement();
                    engine::Vec2 size{info->size.x * placement.lossyScale.x, info->size.y * placement.lossyScale.y};
                    engine::Vec3 middle = placement.position +
                                          engine::Vec3{(0.5f - info->pivot.x) * size.x, (0.5f - info->pivot.y) * size.y, 0};
                    engine::Vec2 at = camera.WorldToScreenPoint(middle, {Width, Height});
                    // Half the longer side in pixels, plus a margin of 6. The camera shows 2 *
                    // orthographicSize units over the height: at a size of 5 a unit is 96 pixels,
                    // and a picture 0.5 units long gets 24 + 6 = 30.
                    float radius = std::max(size.x, size.y) * 0.5f * Height / (2 * camera.orthographicSize) + 6;
                    // The whole ring has to lie on the image, or PixelAt would be asked for points
                    // outside it.
                    if (at.x < radius || at.y < radius || at.x > Width - radius || at.y > Height - radius) continue;
                    double core = 0;
                    int inside = 0;
                    const int reach = static_cast<int>(radius - 6) / 2;
                    // Screen points count y from the bottom and image rows from the top, so a y of
                    // 0 is read from row 959.
                    for (int dx = -reach; dx <= reach; ++dx)
                        for (int dy = -reach; dy <= reach; ++dy, ++inside)
                            core += Luminance(image.PixelAt(static_cast<int>(at.x) + dx,
                                                            Height - 1 - static_cast<int>(at.y) + dy));
                    core /= inside;
                    std::vector<double> ring;
                    for (int step = 0; step < 48; ++step) {
                        double angle = step * 2 * M_PI / 48;
                        ring.push_back(Luminance(image.PixelAt(static_cast<int>(at.x + radius * std::cos(angle)),
                                                               Height - 1 - static_cast<int>(at.y + radius * std::sin(angle)))));
                    }
                    // Index 24 of 48 is the upper median, which a few ring pixels on a
                    // neighbouring bullet hardly move.
                    std::nth_element(ring.begin(), ring.begin() + 24, ring.end());
                    double around = ring[24];
                    // Lighter over darker, so the ratio is at least 1 either way; white on black
                    // gives 1.05 / 0.05 = 21.
                    contrasts.push_back((std::max(core, around) + 0.05) / (std::min(core, around) + 0.05));
                }
        }
    }
    engine::Preferences::Open(engine::Preferences::DefaultFolder());
    return contrasts;
}

TEST(BulletContrast, WithHighContrastBulletsEveryHurtingPictureStandsOutThreeToOneFromWhatIsAround) {
    for (const char* level : {"0:0", "1:0", "2:1"}) {
        SCOPED_TRACE(level);
        std::vector<double> contrasts = HazardContrasts(level);
        // Has to be fatal: min_element of an empty list is its end, which must not be read.
        ASSERT_FALSE(contrasts.empty()) << "the boss has fired";
        EXPECT_GE(*std::min_element(contrasts.begin(), contrasts.end()), 3.0);
    }
}

}  // namespace
