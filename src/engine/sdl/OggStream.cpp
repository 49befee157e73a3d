/*
 * Turns a Vorbis file into stereo float samples at a requested rate, on demand. Read drains an SDL
 * audio stream and calls DecodeMore while that holds too little; DecodeMore interleaves one
 * decoded block and puts it in. The converter does the resampling and channel change, and stays
 * null when opening fails.
 */
#include "engine/sdl/OggStream.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Frames asked of the decoder at a time (it returns at most one packet's).
constexpr int DecodeFrames = 2048;
constexpr int Stereo = 2;

}  // namespace

OggStream::OggStream(const std::filesystem::path& file, int rate, bool loop) : _loop(loop) {
    if (ov_fopen(file.string().c_str(), &_file) != 0) return;
    // Kept apart from _converter, so the destructor clears the file even when a later step fails.
    _fileOpen = true;
    const vorbis_info* info = ov_info(&_file, -1);
    if (!info || info->channels < 1) return;
    _channels = info->channels;
    _converter = SDL_NewAudioStream(AUDIO_F32SYS, static_cast<Uint8>(_channels), static_cast<int>(info->rate),
                                    AUDIO_F32SYS, Stereo, rate);
    _interleaved.resize(static_cast<std::size_t>(DecodeFrames * _channels));
}

OggStream::~OggStream() {
    if (_converter) SDL_FreeAudioStream(_converter);
    if (_fileOpen) ov_clear(&_file);
}

bool OggStream::DecodeMore() {
    if (_ended) return false;
    // A loop that gives nothing after starting over (an empty file) ends instead of spinning.
    for (bool startedOver = false;;) {
        float** planes = nullptr;
        int section = 0;
        const long frames = ov_read_float(&_file, &planes, DecodeFrames, &section);
        if (frames > 0) {
            const int channels = ov_info(&_file, section)->channels;
            if (channels != _channels) continue;  // a chained part of another shape is left out
            // The decoder gives one array per channel; in stereo, frame 3 of channel 1 lands at
            // index 7.
            for (long i = 0; i < frames; ++i)
                for (int c = 0; c < _channels; ++c) _interleaved[static_cast<std::size_t>(i * _channels + c)] = planes[c][i];
            SDL_AudioStreamPut(_converter, _interleaved.data(), static_cast<int>(frames * _channels * sizeof(float)));
            return true;
        }
        if (frames < 0 && frames != OV_HOLE) break;  // unreadable from here on
        if (frames == OV_HOLE) continue;
        // startedOver lasts for one call, so a block delivered after a rewind allows the next
        // rewind.
        if (!_loop || startedOver || ov_pcm_seek(&_file, 0) != 0) break;
        startedOver = true;
    }
    _ended = true;
    // Releases the samples the converter still holds back, so Read can fetch the tail.
    SDL_AudioStreamFlush(_converter);
    return false;
}

int OggStream::Read(float* out, int frames) {
    // In bytes: 512 frames make 512 * 2 * 4 = 4096.
    const int wanted = frames * Stereo * static_cast<int>(sizeof(float));
    int got = 0;
    if (_converter) {
        while (SDL_AudioStreamAvailable(_converter) < wanted && DecodeMore()) {
        }
        // A negative result means an error and counts as nothing read.
        got = std::max(0, SDL_AudioStreamGet(_converter, out, wanted));
    }
    std::fill(reinterpret_cast<Uint8*>(out) + got, reinterpret_cast<Uint8*>(out) + wanted, Uint8{0});
    return got / (Stereo * static_cast<int>(sizeof(float)));
}

}  // namespace engine::sdl
