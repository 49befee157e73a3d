/*
 * Checks that an OggStream decodes a clip to the same samples whatever the read size, joins the
 * end of a loop to its start, and gives silence when there is nothing to read. Sizes passed to
 * Read and its results count stereo frames, so buffers hold two floats for each. The whole clip,
 * read once without looping, serves as the reference for the looped read.
 */
#include "engine/sdl/OggStream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

namespace {

using engine::sdl::OggStream;

// A clip of the game's own: 5.78 s of stereo at 44.1 kHz.
const std::filesystem::path Clip = std::filesystem::path(RINGBOUND_ASSETS_DIR) / "audio" / "win.ogg";
constexpr int Rate = 44100;

// Everything the stream gives before its end, read in pieces of the given size.
std::vector<float> ReadAll(OggStream& stream, int piece) {
    // Works only for a stream that does not loop: the reading ends at the first result of 0. A
    // last, shorter piece adds just the 2 * got samples it delivered.
    std::vector<float> all, buffer(static_cast<std::size_t>(2 * piece));
    for (int got; (got = stream.Read(buffer.data(), piece)) > 0;)
        all.insert(all.end(), buffer.begin(), buffer.begin() + 2 * got);
    return all;
}

float Peak(const float* samples, std::size_t count) {
    float peak = 0;
    for (std::size_t i = 0; i < count; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

TEST(OggStream, GivesTheWholeClipInAnyPiecesThenSilence) {
    OggStream small(Clip, Rate, false), large(Clip, Rate, false);
    ASSERT_TRUE(small.IsOpen());
    const std::vector<float> bySmall = ReadAll(small, 333), byLarge = ReadAll(large, 8192);
    EXPECT_NEAR(static_cast<double>(bySmall.size()) / 2 / Rate, 5.7793, 0.01) << "the clip's length";
    ASSERT_EQ(bySmall, byLarge) << "the pieces a device asks for change nothing";
    EXPECT_GT(Peak(bySmall.data(), bySmall.size()), 0.1f);

    // Filled with ones, so the zeros found afterwards must have been written by Read itself.
    std::vector<float> after(2048, 1.0f);
    EXPECT_EQ(small.Read(after.data(), 1024), 0);
    EXPECT_EQ(Peak(after.data(), after.size()), 0.0f) << "past the end: silence";
}

TEST(OggStream, ALoopStartsOverWithoutAGap) {
    OggStream once(Clip, Rate, false);
    const std::vector<float> clip = ReadAll(once, 4096);
    OggStream looped(Clip, Rate, true);
    const std::size_t frames = clip.size() / 2;
    std::vector<float> twice(2 * (frames + 4096));
    // Past the end, in pieces that straddle it.
    for (std::size_t at = 0; at < twice.size() / 2; at += 1000) {
        // The last piece is cut to what is left of the buffer, so Read never writes past its end.
        const int piece = static_cast<int>(std::min<std::size_t>(1000, twice.size() / 2 - at));
        ASSERT_EQ(looped.Read(&twice[2 * at], piece), piece) << "a loop never runs dry";
    }
    EXPECT_TRUE(std::equal(clip.begin(), clip.end(), twice.begin()));
    EXPECT_TRUE(std::equal(clip.begin(), clip.begin() + 2 * 4096, twice.begin() + static_cast<long>(clip.size())))
        << "the second round begins as the first";
}

TEST(OggStream, AnUnreadableFileReadsSilence) {
    OggStream missing(std::filesystem::path(RINGBOUND_ASSETS_DIR) / "audio" / "no-such.ogg", Rate, true);
    OggStream notOgg(std::filesystem::path(RINGBOUND_ASSETS_DIR) / "audio" / "audio.json", Rate, true);
    // Both streams ask for looping, yet without an open file Read must still return 0 and clear
    // the buffer.
    for (OggStream* stream : {&missing, &notOgg}) {
        EXPECT_FALSE(stream->IsOpen());
        std::vector<float> out(512, 1.0f);
        EXPECT_EQ(stream->Read(out.data(), 256), 0);
        EXPECT_EQ(Peak(out.data(), out.size()), 0.0f);
    }
}

}  // namespace
