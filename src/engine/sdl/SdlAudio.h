#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioCatalog.h"

namespace engine {
class World;
}

namespace engine::sdl {

// Plays the world's voices through SDL2_mixer: each voice on a mixer channel with
// its own smoothly changing gain, and a limiter on the final mix so that many sounds
// at once never clip. Long Ogg Vorbis clips (music) are decoded as they play
// (OggStream); the short ones (WAV or Ogg Vorbis) are decoded once, in the background
// from the start, or at once by the first voice that needs one not yet there. While the game is held (the app in the background, the window minimised or
// unfocused) the sound pauses with it. Without an audio device the game runs silent,
// with one warning.
class SdlAudio : public audio::AudioBackend {
public:
    static constexpr int Channels = 48;
    static constexpr int Rate = 44100;
    // Ogg Vorbis clips longer than this are streamed.
    static constexpr float StreamedAfterSec = 10;

    explicit SdlAudio(const audio::AudioCatalog& catalog);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool IsOpen() const { return _open; }

    // Follows the world's voices from now on, until detached or destroyed.
    void Attach(World& world);
    void Detach();

    void Start(const audio::Voice& voice, float gain) override;
    void Stop(std::uint64_t voiceId) override;
    void SetGain(std::uint64_t voiceId, float gain) override;

private:
    struct ChannelGain {
        std::atomic<float> target{0};
        std::atomic<bool> jump{true};
        float current = 0;  // the audio thread's own
    };

    // The decoded clip, made now if the background has not made it yet; null if it cannot be read.
    Mix_Chunk* Chunk(const audio::AudioClip& clip);
    void DecodeInBackground(std::vector<audio::Clip> clips);
    bool StartStream(int channel, const audio::Voice& voice);
    static void ApplyGain(int channel, void* stream, int length, void* self);
    static void PlayStream(int channel, void* stream, int length, void* oggStream);
    static void EndStream(int channel, void* oggStream);
    // Sees every SDL event as it is queued; follows whether the game is held.
    static int WatchEvent(void* self, SDL_Event* event);
    void UpdatePause();
    static void LimitMix(void* self, Uint8* stream, int length);
    int ChannelOf(std::uint64_t voiceId) const;

    bool _open = false;
    std::mutex _chunksLock;
    std::map<std::string, Mix_Chunk*, std::less<>> _chunks;  // a null entry: the clip cannot be read
    std::set<std::string, std::less<>> _streamed;
    std::atomic<bool> _closing{false};
    std::thread _decoder;
    Mix_Chunk* _silence = nullptr;  // what a streaming channel plays under its stream
    std::array<ChannelGain, Channels> _gains;
    std::array<std::uint64_t, Channels> _voiceOnChannel{};
    float _limiterGain = 1;  // the audio thread's own
    bool _inBackground = false, _minimised = false, _unfocused = false, _paused = false;
    World* _world = nullptr;
};

}  // namespace engine::sdl
