/*
 * Plays sounds through SdlAudio on a device that writes to a file, then reads the file back to
 * judge what was heard. The fixture makes a short tone, a catalog that holds it and the
 * environment SDL needs, and undoes these when a test ends. Tests attach the audio to a world,
 * play through an AudioSource and wait in real time, since the device runs by the clock and not by
 * world steps. Levels, pausing and streamed music are judged from the samples written; the last
 * test has no device and looks at the log instead.
 */
#include "engine/sdl/SdlAudio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/sdl/OggStream.h"

namespace {

namespace fs = std::filesystem;
using namespace engine::audio;

// A 16-bit mono WAV of a 440 Hz tone at half of full scale.
void WriteTone(const fs::path& path, float seconds) {
    const std::uint32_t frames = static_cast<std::uint32_t>(seconds * 44100);
    std::ofstream out(path, std::ios::binary);
    // Writes the value's bytes as they lie in memory, so the argument's type sets the width of the
    // field. WAV fields are little-endian, which makes this right only on a little-endian machine.
    auto put = [&](auto value) { out.write(reinterpret_cast<const char*>(&value), sizeof value); };
    out.write("RIFF", 4);
    // The size counts what follows this field: 36 more header bytes and two bytes a frame. For
    // 0.25 s that is 11025 frames and 36 + 22050 = 22086.
    put(std::uint32_t{36 + frames * 2});
    out.write("WAVEfmt ", 8);
    put(std::uint32_t{16});
    put(std::uint16_t{1});
    put(std::uint16_t{1});
    put(std::uint32_t{44100});
    // Bytes per second: 44100 frames of one 16-bit sample each.
    put(std::uint32_t{44100 * 2});
    put(std::uint16_t{2});
    put(std::uint16_t{16});
    out.write("data", 4);
    put(std::uint32_t{frames * 2});
    for (std::uint32_t i = 0; i < frames; ++i)
        put(static_cast<std::int16_t>(std::lround(16383 * std::sin(2 * 3.14159265 * 440 * i / 44100.0))));
}

// SDL's "disk" driver writes what the device plays to a file: real SDL audio, no device needed.
class SdlAudioTest : public testing::Test {
protected:
    // The process id keeps test processes that run side by side out of each other's files. The
    // driver's variables are set here because SDL reads them when a device is opened, which the
    // tests do later.
    SdlAudioTest() : folder(fs::temp_directory_path() / ("ringbound-audio-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        WriteTone(folder / "tone.wav", 0.25f);
        catalog.Add(MakeClip("tone", 0.25f, folder / "tone.wav"));
        ::setenv("SDL_AUDIODRIVER", "disk", 1);
        ::setenv("SDL_DISKAUDIOFILE", (folder / "out.raw").c_str(), 1);
        // The disk driver announces itself loudly on every start; the run is quieter without it.
        SDL_LogGetOutputFunction(&previousLog, &previousLogData);
        SDL_LogSetOutputFunction([](void*, int, SDL_LogPriority, const char*) {}, nullptr);
    }
    // Later tests in the same process get their log output back and a driver that writes no file.
    ~SdlAudioTest() override {
        SDL_LogSetOutputFunction(previousLog, previousLogData);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        fs::remove_all(folder);
    }

    // Plays the tone once as a one-shot into "Sounds" under the given levels; the loudest sample written.
    float PeakOfOneShot(float masterDb, float soundsDb) {
        // Each call measures its own run only, so the samples of an earlier one must not be left
        // in the file.
        fs::remove(folder / "out.raw");
        {
            // The inner block destroys the audio first and then the world, both before the file is
            // read below.
            engine::World world;
            auto& mixer = world.Service<AudioSystem>().Mixer();
            mixer.AddGroup("Master", "Master Volume");
            mixer.AddGroup("Sounds", "Sounds Volume", "Master");
            mixer.SetFloat("Master Volume", masterDb);
            mixer.SetFloat("Sounds Volume", soundsDb);
            engine::sdl::SdlAudio audio(catalog);
            EXPECT_TRUE(audio.IsOpen());
            audio.Attach(world);
            auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
            source.output = "Sounds";
            source.PlayOneShot(catalog.Find("tone"));
            // The tone lasts 250 ms; the other 200 ms let what is queued reach the file. No world
            // step is made, so the one-shot has to start from the call alone.
            SDL_Delay(450);
        }
        std::ifstream in(folder / "out.raw", std::ios::binary);
        std::vector<float> samples;
        for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
        // Without this an empty file would give a peak of 0 and pass for a muted master.
        EXPECT_GT(samples.size(), 44100u / 4) << "the device wrote what it played";
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }

    fs::path folder;
    AudioCatalog catalog;
    SDL_LogOutputFunction previousLog = nullptr;
    void* previousLogData = nullptr;
};

TEST_F(SdlAudioTest, AMutedMasterIsSilenceAndAOneShotSoundsAtItsLevel) {
    // Plain attenuation by 80 dB would leave 0.5 * 0.0001 = 0.00005, so an exact zero shows that
    // this level mutes.
    EXPECT_EQ(PeakOfOneShot(-80, 0), 0.0f);
    const float full = PeakOfOneShot(0, 0);
    // The tone's amplitude is 16383 of 32768, so about 0.5 at 0 dB; at -20 dB a tenth of that
    // remains.
    EXPECT_NEAR(full, 0.5f, 0.02f);
    const float tenth = PeakOfOneShot(0, -20);
    EXPECT_NEAR(tenth / full, 0.1f, 0.01f);
}

TEST_F(SdlAudioTest, TheSoundPausesWhileTheGameIsHeld) {
    engine::World world;
    engine::sdl::SdlAudio audio(catalog);
    ASSERT_TRUE(audio.IsOpen());
    audio.Attach(world);
    world.Service<AudioSystem>().Mixer().AddGroup("Sounds", "Sounds Volume");
    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = catalog.Find("tone");
    source.output = "Sounds";
    source.loop = true;
    source.Play();
    // Nothing in this test polls the event queue, so the audio has to notice the event as it is
    // pushed.
    auto window = [](Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        SDL_PushEvent(&event);
    };
    // The loudest sample the device writes over a while, once what it had queued has gone out.
    // (Waiting first also matters for another reason: SDL_mixer marks a paused channel with SDL's
    // tick count, and a pause in the very first millisecond after start-up would read as none.)
    const fs::path output = folder / "out.raw";
    auto peakOfWhatPlaysNow = [&] {
        SDL_Delay(120);
        const auto from = fs::file_size(output);
        SDL_Delay(150);
        std::ifstream in(output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        // Starts at -1 so that a file which did not grow fails the check for silence too, instead
        // of passing as 0.
        float peak = -1;
        for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) peak = std::max(peak, std::abs(s));
        return peak;
    };
    EXPECT_GT(peakOfWhatPlaysNow(), 0.4f);
    // Two separate reasons to hold the sound. Getting the focus back lifts one of them; the sound
    // returns only once the window is restored as well.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(peakOfWhatPlaysNow(), 0.0f) << "held: the device writes silence";
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    EXPECT_EQ(peakOfWhatPlaysNow(), 0.0f) << "still minimised";
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_GT(peakOfWhatPlaysNow(), 0.4f) << "the loop goes on";
}

TEST_F(SdlAudioTest, MusicStreamsThroughItsChannelAndStopsWithItsVoice) {
    const fs::path music = fs::path(RINGBOUND_ASSETS_DIR) / "audio" / "music_menu.ogg";
    catalog.Add(MakeClip("music", 45.7143f, music));
    const fs::path output = folder / "out.raw";
    auto samplesFrom = [&](std::uintmax_t from) {
        std::ifstream in(output, std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<float> samples;
        for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
        return samples;
    };
    engine::World world;
    world.Service<AudioSystem>().Mixer().AddGroup("Music", "Music Volume");
    engine::sdl::SdlAudio audio(catalog);
    ASSERT_TRUE(audio.IsOpen());
    audio.Attach(world);
    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = catalog.Find("music");
    source.output = "Music";
    source.loop = true;
    source.Play();
    SDL_Delay(400);

    // What the device played is the file from its first sound on, sample for sample.
    std::vector<float> played = samplesFrom(0), decoded(2 * 44100);
    // Decoded at the device's own rate, so the samples can be compared one to one.
    engine::sdl::OggStream stream(music, engine::sdl::SdlAudio::Rate, false);
    stream.Read(decoded.data(), 44100);
    auto sounding = [](const std::vector<float>& samples) {
        return std::find_if(samples.begin(), samples.end(), [](float s) { return s != 0; });
    };
    // The device may write silence before the music starts, and the clip may begin with some.
    // Lining both up at their first non-zero sample takes out that offset.
    auto playedFrom = sounding(played), decodedFrom = sounding(decoded);
    // Also guards the loop below, which reads 4096 samples from this point on.
    ASSERT_GT(played.end() - playedFrom, 4096) << "the music sounds";
    for (int i = 0; i < 4096; ++i) ASSERT_NEAR(playedFrom[i], decodedFrom[i], 1e-4f) << "sample " << i;

    source.Stop();
    SDL_Delay(120);  // what was queued goes out
    const auto stoppedAt = fs::file_size(output);
    SDL_Delay(150);
    std::vector<float> after = samplesFrom(stoppedAt);
    ASSERT_FALSE(after.empty());
    // Both ends are checked because a maximum of 0 would still allow negative samples.
    EXPECT_EQ(*std::max_element(after.begin(), after.end()), 0.0f);
    EXPECT_EQ(*std::min_element(after.begin(), after.end()), 0.0f) << "stopped: silence";
}

TEST_F(SdlAudioTest, WithoutADeviceTheGameGoesOnSilentWithOneWarning) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    std::vector<std::string> warnings;
    // In place before the audio is made, and it keeps messages of every level, so any extra one
    // breaks the count below.
    engine::ScopedLogSink sink([&](engine::LogLevel, std::string_view message) { warnings.emplace_back(message); });
    engine::World world;
    engine::sdl::SdlAudio audio(catalog);
    EXPECT_FALSE(audio.IsOpen());
    audio.Attach(world);
    auto& source = world.CreateObject("Speaker").AddComponent<AudioSource>();
    source.clip = catalog.Find("tone");
    source.Play();
    world.Step(0.1f);
    // Only 0.1 s of the 0.25 s clip has passed in the world's time.
    EXPECT_TRUE(source.IsPlaying()) << "the model plays on without sound";
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("audio: no sound device"), std::string::npos) << warnings[0];
}

}  // namespace
