#pragma once

#include <SDL.h>
#include <vorbis/vorbisfile.h>

#include <filesystem>
#include <vector>

namespace engine::sdl {

// An Ogg Vorbis file decoded a little at a time, as interleaved float stereo at a
// chosen rate: long music plays from a few kilobytes of state instead of its whole
// decoded length. A looping stream starts over at its end without a gap; one that
// does not ends in silence. Reads may come from any one thread at a time.
class OggStream {
public:
    OggStream(const std::filesystem::path& file, int rate, bool loop);
    ~OggStream();
    OggStream(const OggStream&) = delete;
    OggStream& operator=(const OggStream&) = delete;

    // False when the file cannot be read as Ogg Vorbis; such a stream reads silence.
    bool IsOpen() const { return _converter != nullptr; }

    // Writes `frames` stereo frames to `out`, silence past the end; returns how many came from the file.
    int Read(float* out, int frames);

private:
    // Decodes one more packet into the converter; false at an end that does not loop.
    bool DecodeMore();

    OggVorbis_File _file{};
    bool _fileOpen = false;
    bool _loop = false;
    bool _ended = false;
    int _channels = 0;
    SDL_AudioStream* _converter = nullptr;
    std::vector<float> _interleaved;  // one packet's samples, kept to spare the audio thread allocations
};

}  // namespace engine::sdl
