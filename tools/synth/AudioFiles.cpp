/*
 * Writes a stereo buffer to disk, either as 16-bit PCM WAV with a header built by hand or as Ogg
 * Vorbis through libvorbis and libogg. Both writers get their stream from Open, which throws if
 * the file cannot be created. For Ogg the data passes from samples to blocks to packets to pages,
 * and the pages are what reaches the file.
 */
#include "AudioFiles.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace synth {

namespace {

std::ofstream Open(const std::filesystem::path& path) {
    // Binary mode keeps the stream from translating bytes that look like line ends on platforms
    // that do so.
    std::ofstream out(path, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + path.string());
    return out;
}

// The header calls name T explicitly, since the width written is the width of T, and each WAV
// field has a fixed size.
template <class T>
void Put(std::ofstream& out, T value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);  // little-endian hosts only
}

// Clamped before scaling, as a louder sample would not fit 16 bits. 1 becomes 32767, -1 becomes
// -32767 and 0.5 rounds from 16383.5 to 16384.
std::int16_t ToPcm(float s) { return static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767)); }

}  // namespace

void WriteWav(const std::filesystem::path& path, const Stereo& audio, bool mono) {
    auto out = Open(path);
    const std::uint16_t channels = mono ? 1 : 2;
    const std::uint32_t bytes = static_cast<std::uint32_t>(audio.Frames() * channels * 2);
    out.write("RIFF", 4);
    // The 36 covers what follows this field before the samples: "WAVE" (4), the fmt chunk (8 + 16)
    // and the data chunk's header (8). 100 stereo frames take 400 bytes, so 436 is written.
    Put<std::uint32_t>(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put<std::uint32_t>(out, 16);
    // Format 1 is uncompressed PCM. The fields after it are channels, sample rate, bytes per
    // second, bytes per frame and bits per sample, in that fixed order.
    Put<std::uint16_t>(out, 1);
    Put<std::uint16_t>(out, channels);
    Put<std::uint32_t>(out, SampleRate);
    Put<std::uint32_t>(out, SampleRate * channels * 2);
    Put<std::uint16_t>(out, static_cast<std::uint16_t>(channels * 2));
    Put<std::uint16_t>(out, 16);
    out.write("data", 4);
    Put<std::uint32_t>(out, bytes);
    for (std::size_t i = 0; i < audio.Frames(); ++i) {
        if (mono) {
            // Halving the sum keeps two full-scale channels at full scale instead of clipping
            // them.
            Put(out, ToPcm(0.5f * (audio.l[i] + audio.r[i])));
        } else {
            Put(out, ToPcm(audio.l[i]));
            Put(out, ToPcm(audio.r[i]));
        }
    }
}

void WriteOgg(const std::filesystem::path& path, const Stereo& audio, float quality) {
    auto out = Open(path);
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 2, SampleRate, quality) != 0) throw std::runtime_error("vorbis encoder set-up failed");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "ringbound synth");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x52424e44);  // a fixed serial keeps the output the same on each render
    ogg_page page;
    ogg_packet packet;

    auto writePage = [&] {
        out.write(reinterpret_cast<const char*>(page.header), page.header_len);
        out.write(reinterpret_cast<const char*>(page.body), page.body_len);
    };
    ogg_packet header, commentHeader, codeHeader;
    // A Vorbis stream must open with these three packets in this order. The flush after them
    // closes their page early, so that audio begins on a fresh one.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page)) writePage();

    const std::size_t chunk = 1024;
    for (std::size_t start = 0;; start += chunk) {
        // Testing start first keeps the unsigned subtraction from wrapping. 2500 frames give
        // counts of 1024, 1024, 452 and 0; the pass with 0 tells the encoder to finish and is the
        // way out of the loop.
        std::size_t count = start < audio.Frames() ? std::min(chunk, audio.Frames() - start) : 0;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(audio.l.begin() + static_cast<std::ptrdiff_t>(start), count, buffer[0]);
            std::copy_n(audio.r.begin() + static_cast<std::ptrdiff_t>(start), count, buffer[1]);
        }
        vorbis_analysis_wrote(&dsp, static_cast<int>(count));  // 0 marks the end
        bool ended = false;
        // Blocks overlap and vary in size, so one chunk may yield none or several; the inner loops
        // drain whatever is ready.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page)) {
                    writePage();
                    ended = ended || ogg_page_eos(&page);
                }
            }
        }
        if (count == 0) {
            while (ogg_stream_flush(&stream, &page)) writePage();
            break;
        }
    }
    // Released in reverse order of set-up, with info last because the encoder state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

}  // namespace synth
