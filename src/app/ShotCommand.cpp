#include "app/ShotCommand.h"

#include <cmath>
#include <cstdio>

#include "app/GameSetup.h"
#include "app/PixelSize.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"

namespace app {

namespace {

// A shot is reproducible: frames of exactly this length, whatever the machine.
constexpr double FrameDelta = 1.0 / 60.0;

int Shot(const CommandLine& line) {
    double at = line.Number("at", 0, CommandLine::LongestGameTimeInSec).value_or(0);
    std::string out = line.Required("out");
    PixelSize size = PixelSize::Parse(line.ValueOr("size", "540x960"));

    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    engine::World world;
    world.Service<engine::Screen>().SetSize(size.width, size.height);
    GameSetup::Open(world, line.ValueOr("scene", GameSetup::StartScene), LevelChoice::Parse(line.ValueOr("level", "0:0")));
    engine::sdl::SdlOffscreen image(size.width, size.height, engine::SpriteCatalog::Shared(), GameSetup::FontFile());

    // The last frame is drawn in its own draw phase; at 0 s that is a first frame in which no time passes.
    auto frames = static_cast<long>(std::lround(at / FrameDelta));
    for (long i = 1; i < frames; ++i) world.Step(static_cast<float>(FrameDelta));
    image.Renderer().Attach(world);
    world.Step(frames > 0 ? static_cast<float>(FrameDelta) : 0.0f);
    image.Renderer().Detach();

    image.SavePng(out);
    std::printf("%s: %dx%d after %.3f game seconds\n", out.c_str(), size.width, size.height,
                world.GetClock().GameTime());
    return 0;
}

}  // namespace

Command MakeShotCommand() {
    return {"shot",
            "render a scene offscreen after some game time and save it as a PNG",
            {{"scene", true, "the scene to render (default: the battle through the start scene)"},
             {"level", true, "the battle's level, CHAPTER:LEVEL (default 0:0)"},
             {"at", true, "game seconds of a run in 1/60 s frames before the picture (default 0)"},
             {"out", true, "the PNG file to write (required)"},
             {"size", true, "image size WIDTHxHEIGHT (default 540x960)"}},
            Shot};
}

}  // namespace app
