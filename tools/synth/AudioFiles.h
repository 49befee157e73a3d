#pragma once

#include <filesystem>

#include "Dsp.h"

namespace synth {

// 16-bit PCM WAV; `mono` mixes the channels down (effects are mono).
void WriteWav(const std::filesystem::path& path, const Stereo& audio, bool mono);
// Ogg Vorbis at a quality from -0.1 to 1 (libvorbis's scale); sample-exact in length.
void WriteOgg(const std::filesystem::path& path, const Stereo& audio, float quality);

}  // namespace synth
