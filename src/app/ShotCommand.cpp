#include "app/ShotCommand.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "app/GameSetup.h"
#include "app/InputChoice.h"
#include "app/PixelSize.h"
#include "app/PrefsFolder.h"
#include "app/TouchScript.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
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
    InputChoice inputType = InputChoice::Parse(line.Value("input"));
    TouchScript touches = TouchScript::Parse(line.ValueOr("touches", ""));

    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    // A chosen input type is stored for the picture only, never in the player's own preferences.
    std::optional<PrefsFolder> scratch;
    if (inputType.type) {
        scratch.emplace(std::nullopt);
        engine::Preferences::Open(scratch->Path());
        inputType.Store();
    }
    engine::World world;
    world.Service<engine::Screen>().SetSize(size.width, size.height);
    engine::HeadlessInput input;
    world.SetInputBackend(&input);
    GameSetup::Open(world, line.ValueOr("scene", GameSetup::StartScene), LevelChoice::Parse(line.ValueOr("level", "0:0")));
    engine::sdl::SdlOffscreen image(size.width, size.height, engine::SpriteCatalog::Shared(), GameSetup::FontFile(),
                                    GameSetup::BoldFontFile());

    // The last frame is drawn in its own draw phase; at 0 s that is a first frame in which no time passes.
    auto frames = static_cast<long>(std::lround(at / FrameDelta));
    auto screen = world.Service<engine::Screen>().Size();
    for (long i = 1; i < frames; ++i) {
        touches.Apply(static_cast<double>(i) * FrameDelta, screen, input);
        world.Step(static_cast<float>(FrameDelta));
    }
    touches.Apply(static_cast<double>(frames) * FrameDelta, screen, input);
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
             {"size", true, "image size WIDTHxHEIGHT (default 540x960)"},
             {"input", true, "input type shown: buttons or joystick (default: the stored one)"},
             {"touches", true, "fingers over game time as sim takes them, such as 0@0.5-2:0.5,0.2>0.4,0.2"}},
            Shot};
}

}  // namespace app
