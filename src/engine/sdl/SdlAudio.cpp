/*
 * Gives each voice a free SDL_mixer channel and shapes its sound in two callbacks on the audio
 * thread: ApplyGain for each channel, then LimitMix on the sum. The game's calls only write a
 * channel's atomic target gain, and the audio thread moves its own current gain towards it. A
 * separate event watch pauses and resumes all channels. If the device cannot be opened, _open
 * stays false and the voice calls do nothing.
 */
#include "engine/sdl/SdlAudio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"

namespace engine::sdl {

namespace {

// The final mix is held just under full scale; the limiter lets go over a tenth of a second.
constexpr float LimiterCeiling = 0.94f;
constexpr float LimiterReleaseInSec = 0.1f;
// 1024 frames at 44100 Hz last about 23 ms.
constexpr int BufferFrames = 1024;

}  // namespace

SdlAudio::SdlAudio(const audio::AudioCatalog& catalog) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: no sound device (") + SDL_GetError() + "); the game plays silent");
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    // Float stereo at 44.1 kHz whatever the device takes (SDL converts), so the sum of many
    // voices can pass full scale on its way to the limiter.
    if (Mix_OpenAudioDevice(Rate, AUDIO_F32SYS, 2, BufferFrames, nullptr, 0) != 0) {
        Log::Warning(std::string("audio: no sound device (") + Mix_GetError() + "); the game plays silent");
        // Undoes the two steps above, because the destructor skips its clean-up when _open is
        // false.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    _open = true;
    Mix_AllocateChannels(Channels);
    // Loading comes after opening the device, since SDL_mixer converts each clip to the opened
    // format. A clip that fails is left out of _chunks, and Start then ignores its voices.
    for (const auto& [name, clip] : catalog.All()) {
        if (Mix_Chunk* chunk = Mix_LoadWAV(clip->file.string().c_str()))
            _chunks.emplace(name, chunk);
        else
            Log::Warning("audio: cannot read clip \"" + name + "\" (" + Mix_GetError() + ")");
    }
    // Both callbacks keep a pointer to this object, so it must stay at its address until the
    // destructor removes them.
    Mix_SetPostMix(&SdlAudio::LimitMix, this);
    SDL_AddEventWatch(&SdlAudio::WatchEvent, this);
}

// Detaching comes first, even without a device, so that the world keeps no pointer to this
// backend. The callbacks are removed and the channels halted before the chunks they play from are
// freed.
SdlAudio::~SdlAudio() {
    Detach();
    if (!_open) return;
    SDL_DelEventWatch(&SdlAudio::WatchEvent, this);
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (auto& [name, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Attach(World& world) {
    // Leaves the former world first, so voices of two worlds never share the channels. SetBackend
    // then calls Start at once for each voice already sounding.
    Detach();
    _world = &world;
    world.Service<audio::AudioSystem>().SetBackend(this);
}

// Uses the attached world, which must therefore still be alive. SetBackend(nullptr) sends no Stop
// for the single voices, so all channels are halted here.
void SdlAudio::Detach() {
    if (!_world) return;
    _world->Service<audio::AudioSystem>().SetBackend(nullptr);
    _world = nullptr;
    if (_open) Mix_HaltChannel(-1);
}

void SdlAudio::Start(const audio::Voice& voice, float gain) {
    if (!_open || !voice.clip) return;
    auto chunk = _chunks.find(voice.clip->name);
    if (chunk == _chunks.end()) return;
    int channel = -1;
    for (int i = 0; i < Channels && channel < 0; ++i)
        if (!Mix_Playing(i)) channel = i;
    // Every channel busy: the new sound is dropped rather than cutting one off.
    if (channel < 0) return;
    // The gain is on the channel before it plays its first sample.
    _gains[static_cast<std::size_t>(channel)].target = gain;
    // Without the jump, a reused channel would ramp from the gain its last voice left behind.
    _gains[static_cast<std::size_t>(channel)].jump = true;
    // SDL_mixer drops a channel's effects when it finishes playing, so the effect is registered
    // again for every voice.
    Mix_RegisterEffect(channel, &SdlAudio::ApplyGain, nullptr, this);
    _voiceOnChannel[static_cast<std::size_t>(channel)] = voice.id;
    // The last argument counts extra repeats: -1 loops for ever, 0 plays once.
    Mix_PlayChannel(channel, chunk->second, voice.loop ? -1 : 0);
}

// An id stays in its slot after the voice ends, so the channel must also be playing to match. A
// voice that was dropped in Start gives -1, and Stop and SetGain then do nothing.
int SdlAudio::ChannelOf(std::uint64_t voiceId) const {
    for (int i = 0; i < Channels; ++i)
        if (_voiceOnChannel[static_cast<std::size_t>(i)] == voiceId && Mix_Playing(i)) return i;
    return -1;
}

void SdlAudio::Stop(std::uint64_t voiceId) {
    if (!_open) return;
    if (int channel = ChannelOf(voiceId); channel >= 0) Mix_HaltChannel(channel);
}

void SdlAudio::SetGain(std::uint64_t voiceId, float gain) {
    if (!_open) return;
    // Only the target changes here; ApplyGain ramps to it in the next buffer.
    if (int channel = ChannelOf(voiceId); channel >= 0) _gains[static_cast<std::size_t>(channel)].target = gain;
}

int SdlAudio::WatchEvent(void* self, SDL_Event* event) {
    auto& audio = *static_cast<SdlAudio*>(self);
    switch (event->type) {
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: audio._inBackground = true; break;
        case SDL_APP_DIDENTERFOREGROUND: audio._inBackground = false; break;
        case SDL_WINDOWEVENT:
            switch (event->window.event) {
                case SDL_WINDOWEVENT_MINIMIZED: audio._minimised = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN: audio._minimised = false; break;
                case SDL_WINDOWEVENT_FOCUS_LOST: audio._unfocused = true; break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: audio._unfocused = false; break;
                // Events that do not matter here return early; SDL ignores the value a watch
                // returns.
                default: return 0;
            }
            break;
        default: return 0;
    }
    audio.UpdatePause();
    return 0;
}

void SdlAudio::UpdatePause() {
    // Any one reason is enough to hold the sound: a window both minimised and unfocused stays
    // paused when it is restored, until it has focus again.
    bool held = _inBackground || _minimised || _unfocused;
    if (held == _paused) return;
    _paused = held;
    if (held)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

// On the audio thread: the channel's samples times its gain, ramped over the buffer so a change never clicks.
void SdlAudio::ApplyGain(int channel, void* stream, int length, void* self) {
    auto& gain = static_cast<SdlAudio*>(self)->_gains[static_cast<std::size_t>(channel)];
    float target = gain.target.load();
    // Exchange reads and clears the flag in one step, so only a voice's first buffer skips the
    // ramp.
    if (gain.jump.exchange(false)) gain.current = target;
    auto* samples = static_cast<float*>(stream);
    // A frame is a left and a right float, 8 bytes together, so 8192 bytes are 1024 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    const float step = frames > 0 ? (target - gain.current) / static_cast<float>(frames) : 0;
    for (int i = 0; i < frames; ++i) {
        gain.current += step;
        samples[2 * i] *= gain.current;
        samples[2 * i + 1] *= gain.current;
    }
    // Set exactly, so rounding in the repeated additions does not carry into the next buffer.
    gain.current = target;
}

// On the audio thread: the whole mix held under the ceiling, falling at once and recovering smoothly.
void SdlAudio::LimitMix(void* self, Uint8* stream, int length) {
    // Kept between buffers, so a recovery goes on smoothly across their borders.
    float& current = static_cast<SdlAudio*>(self)->_limiterGain;
    // The share of the remaining gap closed per frame: 1 - exp(-1/4410), about 0.00023, which
    // closes some 63% of it in a tenth of a second.
    const float release = 1 - std::exp(-1.0f / (LimiterReleaseInSec * Rate));
    auto* samples = reinterpret_cast<float*>(stream);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    for (int i = 0; i < frames; ++i) {
        // The louder side sets one gain for both, which keeps the stereo balance.
        float peak = std::max(std::abs(samples[2 * i]), std::abs(samples[2 * i + 1]));
        // A peak of 1.88 needs 0.94 / 1.88 = 0.5.
        float needed = peak > LimiterCeiling ? LimiterCeiling / peak : 1.0f;
        // The gain never rises above what this frame needs, so the clamps below are only a last
        // guard.
        current = needed < current ? needed : current + (needed - current) * release;
        samples[2 * i] = std::clamp(samples[2 * i] * current, -1.0f, 1.0f);
        samples[2 * i + 1] = std::clamp(samples[2 * i + 1] * current, -1.0f, 1.0f);
    }
}

}  // namespace engine::sdl
