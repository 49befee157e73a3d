// Renders every clip of the game from the scores and effect recipes in this
// folder into an audio folder, with the manifest (audio.json) that names them.
//
//   ringbound_synth assets/audio

#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AudioFiles.h"
#include "Effects.h"
#include "Tracks.h"

namespace {

using namespace synth;

struct Clip {
    const char* name;
    std::function<Stereo()> render;
    // Chooses the encoder and the extension together: true writes .ogg through WriteOgg, false
    // .wav through WriteWav. Short stings such as "win" count as music too.
    bool isMusic;
};

// Table order is both the rendering order and the manifest order. Names must be unique, since each
// is a file stem and a JSON key: a second "step" would overwrite the first one's file and entry.
const std::vector<Clip>& Clips() {
    static const std::vector<Clip> clips{
        {"music_menu", [] { return Render(tracks::MenuTheme()); }, true},
        {"music_chapter1", [] { return Arrange(tracks::ChapterOne()); }, true},
        {"music_chapter2", [] { return Arrange(tracks::ChapterTwo()); }, true},
        {"music_chapter3", [] { return Arrange(tracks::ChapterThree()); }, true},
        {"battle_start", [] { return Render(tracks::BattleStart()); }, true},
        {"win", [] { return Render(tracks::Win()); }, true},
        {"defeat", [] { return Render(tracks::Defeat()); }, true},
        {"player_shot", effects::PlayerShot, false},
        {"player_hit", effects::PlayerHit, false},
        {"boss_hit", effects::BossHit, false},
        {"step", effects::Step, false},
        {"bullet_land", effects::BulletLand, false},
        {"bullet_burst", effects::BulletBurst, false},
        {"warning", effects::Warning, false},
        {"click", effects::Click, false},
    };
    return clips;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s AUDIO_FOLDER\n", argv[0]);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        // Makes missing parent folders too and accepts an existing one; an ofstream would not
        // create them.
        std::filesystem::create_directories(folder);
        // Keeps insertion order, where plain nlohmann::json would sort the clips by name.
        nlohmann::ordered_json manifest;
        for (const Clip& clip : Clips()) {
            Stereo audio = clip.render();
            std::string file = std::string(clip.name) + (clip.isMusic ? ".ogg" : ".wav");
            if (clip.isMusic)
                WriteOgg(folder / file, audio, 0.2f);
            else
                WriteWav(folder / file, audio, true);
            // Measured on the rendered audio, so it includes whatever tail the clip kept. The
            // manifest rounds it to four decimals: 1.23456 becomes 12345.6, then 12346, then
            // 1.2346.
            double length = static_cast<double>(audio.Frames()) / SampleRate;
            manifest["clips"][clip.name] = {{"file", file}, {"length", std::round(length * 1e4) / 1e4}};
            // The 1e-9 floor keeps log10 finite for a silent clip, which prints as -180 dBFS.
            std::printf("%-16s %7.3f s  peak %6.1f dBFS  rms %6.1f dBFS\n", clip.name, length,
                        20 * std::log10(std::max(audio.Peak(), 1e-9f)), 20 * std::log10(std::max(audio.Rms(), 1e-9f)));
        }
        // Comes after the loop, so an exception in a clip leaves the earlier audio files on disk
        // but the manifest untouched.
        std::ofstream(folder / "audio.json") << manifest.dump(2) << "\n";
    } catch (const std::exception& error) {
        std::fprintf(stderr, "synth: %s\n", error.what());
        return 1;
    }
    return 0;
}
