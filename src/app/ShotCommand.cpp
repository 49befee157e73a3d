#include "app/ShotCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

#include "app/CommandLineError.h"
#include "app/GameSetup.h"
#include "app/InputChoice.h"
#include "app/KeyScript.h"
#include "app/PixelSize.h"
#include "app/PrefsFolder.h"
#include "app/ShotPanels.h"
#include "app/TouchScript.h"
#include "content/BattleOptions.h"
#include "content/GameScene.h"
#include "engine/HeadlessInput.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SpriteCatalog.h"
#include "engine/World.h"
#include "engine/sdl/SdlOffscreen.h"
#include "engine/sdl/SdlSession.h"
#include "game/ui/widgets/SceneFader.h"

namespace app {

namespace {

// A shot is reproducible: frames of exactly this length, whatever the machine.
constexpr double FrameDelta = 1.0 / 60.0;
// Without --at the picture waits for the curtain that every scene rises out of: the start
// scene's frame, the rise, and a frame to spare.
constexpr double CurtainRisenInSec = ui::widgets::SceneFader::FadeInInSec + 2 * FrameDelta;


void CopyPreferences(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::path file = from / engine::Preferences::FileName;
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw CommandLineError("option --prefs needs a folder holding " + std::string(engine::Preferences::FileName));
    std::filesystem::copy_file(file, to / engine::Preferences::FileName, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) throw std::runtime_error("cannot copy " + file.string() + ": " + error.message());
}

int Shot(const CommandLine& line) {
    std::string out = line.Required("out");
    PixelSize size = PixelSize::Parse(line.ValueOr("size", "540x960"));
    InputChoice inputType = InputChoice::Parse(line.Value("input"));
    TouchScript touches = TouchScript::Parse(line.ValueOr("touches", ""));
    KeyScript keys = KeyScript::Parse(line.ValueOr("keys", ""));
    if (line.Has("pad")) keys.FromDevice(engine::InputDevice::Gamepad);
    if (line.Has("mouse")) touches.FromDevice(engine::InputDevice::Mouse);
    std::optional<std::string> panel = line.Value("ui");
    // A panel is pictured once it has settled, long after the curtain.
    double at = line.Number("at", 0, CommandLine::LongestGameTimeInSec).value_or(panel ? 0 : CurtainRisenInSec);
    auto seed = line.WholeNumber("seed");
    double settle = 0;
    if (panel) {
        auto known = std::find_if(ShotPanels::All.begin(), ShotPanels::All.end(), [&](auto& p) { return *panel == p.first; });
        if (known == ShotPanels::All.end())
            throw CommandLineError(
                "option --ui needs pause, win, defeat, welcome, pause_settings, board, settings, options or keys");
        settle = known->second;
    }

    engine::sdl::SdlSession session(engine::sdl::SdlSession::Mode::Offscreen);
    // A picture runs on a folder of its own, fresh or a copy of the given one: what the run stores
    // (a chosen input type, a story seen) never reaches the player's preferences or the given folder.
    PrefsFolder scratch(std::nullopt);
    if (std::optional<std::string> prefs = line.Value("prefs")) CopyPreferences(*prefs, scratch.Path());
    engine::Preferences::Open(scratch.Path());
    // Bosses draw their attacks from the shared generator: seeded as sim seeds it, the same
    // command gives the same picture, the one sim's run with that seed passes through.
    engine::Random::Seed(seed.value_or(0));
    inputType.Store();
    engine::World world;
    world.Service<engine::Screen>().SetSize(size.width, size.height);
    engine::HeadlessInput input;
    world.SetInputBackend(&input);
    // A shot shows the battle itself unless it is the welcome panel's own.
    world.Service<content::BattleOptions>().welcome =
        panel == "welcome" ? content::BattleOptions::Welcome::Always : content::BattleOptions::Welcome::Never;
    GameSetup::Open(world, line.ValueOr("scene", content::GameScene::Name), LevelChoice::Parse(line.ValueOr("level", "0:0")));
    engine::sdl::SdlOffscreen image(size.width, size.height, engine::SpriteCatalog::Shared(), GameSetup::FontFile(),
                                    GameSetup::BoldFontFile());

    // The last frame is drawn in its own draw phase; at 0 s that is a first frame in which no time passes.
    auto frames = static_cast<long>(std::lround(at / FrameDelta));
    auto screen = world.Service<engine::Screen>().Size();
    long frame = 0;
    auto step = [&] {
        keys.Apply(static_cast<double>(frame + 1) * FrameDelta, input);
        touches.Apply(static_cast<double>(++frame) * FrameDelta, screen, input);
        world.Step(static_cast<float>(FrameDelta));
    };
    if (panel) {
        // The start scene hands over to the battle at the end of its first frame.
        step();
        for (long i = 1; i < frames; ++i) step();
        // The menu's navigator lays out its panels before its first frame; they open after it.
        if (ShotPanels::IsMenus(*panel)) step();
        if (!ShotPanels::Open(world, *panel))
            throw CommandLineError("option --ui " + *panel + " needs the scene that shows it (Game or MainMenu)");
        frames = static_cast<long>(std::lround(settle / FrameDelta));
    }
    for (long i = 1; i < frames; ++i) step();
    keys.Apply(static_cast<double>(frame + 1) * FrameDelta, input);
    touches.Apply(static_cast<double>(frame + 1) * FrameDelta, screen, input);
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
            {{"scene", true, "the scene to render: MainMenu, Intro, Outro, Credits or Game (default: the battle)"},
             {"level", true, "the battle's level, CHAPTER:LEVEL (default 0:0)"},
             {"at", true, "game seconds of a run in 1/60 s frames before the picture (default: once the scene's "
                     "curtain has risen, 0.383 s; 0 with --ui)"},
             {"out", true, "the PNG file to write (required)"},
             {"size", true, "image size WIDTHxHEIGHT (default 540x960)"},
             {"input", true, "input type shown: buttons or joystick (default: the stored one)"},
             {"touches", true, "fingers over game time as sim takes them, such as 0@0.5-2:0.5,0.2>0.4,0.2"},
             {"keys", true, "held keys over game time as sim takes them, such as Enter@0.5,A@1.0-1.2"},
             {"pad", false, "the keys come from a game controller (texts that name the controls name its buttons)"},
             {"mouse", false, "the touches are the mouse's button, its pointer following them (texts speak of clicks)"},
             {"ui", true,
              "a panel to show once it has settled, after --at: pause, win, defeat, welcome or pause_settings in a "
              "battle, board, settings, options or keys in the main menu"},
             {"prefs", true, "a preferences folder to show (grades, settings); it is read, never written"},
             {"seed", true, "seed of the run's random numbers, as sim takes it (default 0)"}},
            Shot};
}

}  // namespace app
