/*
 * Tests the sound tools from single voices up to finished clips, by measuring samples and
 * comparing parsed or generated score text. The harmony helpers write the same note:length
 * notation that the score parser reads, and the song tests follow such text through Render or
 * Arrange into stereo frames. Times are turned into frame counts with Samples, so the checks don't
 * depend on one particular sample rate. Sound is judged by peak, summed level and finiteness,
 * never against stored recordings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Dsp.h"
#include "Effects.h"
#include "Harmony.h"
#include "Instruments.h"
#include "Score.h"

namespace {

using namespace synth;

// An empty list passes, which is why the voice test asserts separately that there are samples.
bool AllFinite(const std::vector<float>& samples) {
    for (float s : samples)
        if (!std::isfinite(s)) return false;
    return true;
}

TEST(Instruments, EveryVoiceRingsFiniteAndWithinRangeAcrossTheKeyboard) {
    const std::vector<std::pair<const char*, Instrument>> voices{
        {"Pluck", instruments::Pluck}, {"Pad", instruments::Pad},     {"SoftPad", instruments::SoftPad},
        {"Bass", instruments::Bass},   {"Lead", instruments::Lead},   {"Flute", instruments::Flute},
        {"Bell", instruments::Bell},   {"Brass", instruments::Brass}, {"Kick", instruments::Kick},
        {"Snare", instruments::Snare}, {"Tom", instruments::Tom},     {"Crash", instruments::Crash},
        {"Riser", instruments::Riser}, {"HatOpen", instruments::HatOpen}};
    for (const auto& [name, voice] : voices) {
        for (int midi : {28, 45, 60, 84, 96}) {
            auto samples = voice({MidiToHz(static_cast<float>(midi)), 0.3f, 1.0f, 7});
            ASSERT_FALSE(samples.empty()) << name;
            // The peak check would not catch a NaN, because std::max(peak, NaN) keeps the old
            // peak.
            EXPECT_TRUE(AllFinite(samples)) << name << " at " << midi;
            float peak = 0;
            for (float s : samples) peak = std::max(peak, std::abs(s));
            EXPECT_GT(peak, 0.01f) << name << " at " << midi << " is silent";
            EXPECT_LT(peak, 2.0f) << name << " at " << midi;
        }
    }
}

TEST(Score, NotesChordsAndRestsParseAndPlaceWhereWritten) {
    EXPECT_EQ(ParseNote("c4"), 60);
    EXPECT_EQ(ParseNote("a4"), 69);
    EXPECT_EQ(ParseNote("f#3"), 54);
    // The first b is the note and the second the flat: c2 is 36, b lies 11 above it, and one less
    // gives 46.
    EXPECT_EQ(ParseNote("bb2"), 46);
    EXPECT_EQ(ParseNote("b1"), 35);
    EXPECT_THROW(ParseNote("h2"), std::invalid_argument);
    EXPECT_THROW(ParseNote("c"), std::invalid_argument);

    // A single bell note on the third beat of a one-bar sting: silence until then.
    Song song;
    song.bpm = 120;  // a sixteenth is 0.125 s
    song.bars = 1;
    song.loop = false;
    song.tailSeconds = 0.5f;
    // Eight sixteenths of rest at 0.125 s each put the chord at 1.0 s, the point where the loop
    // below splits before from after.
    song.parts = {{instruments::Bell, "-:8 [a4 e5]:8", 0, 0, 0, 0, 0.9f}};
    Stereo out = Render(song);
    EXPECT_GT(out.Frames(), Samples(2.0f)) << "the bar and the bell's ringing";
    EXPECT_LT(out.Frames(), Samples(2.5f) + 1) << "no longer than the bar and the tail that is followed";
    float before = 0, after = 0;
    for (std::size_t i = 0; i < out.Frames(); ++i) (i < Samples(1.0f) ? before : after) += std::abs(out.l[i]);
    // Compared with exactly zero, since nothing at all may be written ahead of the first note.
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 0);
}

TEST(Score, SectionsFollowOneAnotherAndASectionMayTakeUpASongFromItsMiddle) {
    // Two bars with a kick on each downbeat; the reprise plays only the second bar.
    Song song;
    song.bpm = 120;  // a bar is 2 s
    song.bars = 2;
    song.tailSeconds = 0.5f;
    // One character stands for a sixteenth, so the pattern covers one bar and repeats for the
    // second.
    song.drums = {{instruments::Kick, "x...............", 60, 0, 0, 0}};
    Song reprise = song;
    // Leaves one bar of the two, so the reprise begins at 4 s and the whole lasts 3 bars of 2 s.
    reprise.startBar = 1;
    Stereo whole = Arrange({song, reprise});
    EXPECT_EQ(whole.Frames(), Samples(6.0f)) << "three bars, the tail folded onto the start";
    // Sums the left channel over a tenth of a second. It is a sum and not a mean, so the limits of
    // 10 and 1 below belong to this window length.
    auto energyAt = [&](float seconds) {
        float sum = 0;
        for (std::size_t i = Samples(seconds); i < Samples(seconds + 0.1f); ++i) sum += std::abs(whole.l[i]);
        return sum;
    };
    for (float bar : {0.0f, 2.0f, 4.0f}) EXPECT_GT(energyAt(bar), 10) << "a kick at " << bar << " s";
    for (float between : {1.0f, 3.0f, 5.0f}) EXPECT_LT(energyAt(between), 1) << "quiet at " << between << " s";
}

TEST(Harmony, PartsFollowTheChordOfEachBar) {
    const harmony::Progression chords{"d2 d3 f3 a3", "a#1 d3 f3 a#3"};
    // Held leaves out the low first note of each chord and holds the others for a full bar of 16
    // sixteenths.
    EXPECT_EQ(harmony::Held(chords), "[d3 f3 a3 ]:16 [d3 f3 a#3 ]:16 ");
    // R gives the chord's first note, O the same note an octave higher and F the note seven
    // semitones above it: d2, d3, a2, then a#1, a#2, f2.
    EXPECT_EQ(harmony::Bass(chords, "R:8 O:4 F:4"), "d2:8 d3:4 a2:4 a#1:8 a#2:4 f2:4 ");
    // The indexes count from the note after the bass: 0 to 2 are c3, e3 and g3, and 3 wraps round
    // to c an octave up. The final 12 then raises everything by an octave.
    std::string arp = harmony::Arpeggio({"c2 c3 e3 g3"}, {0, 1, 2, 3}, 4, 12);
    EXPECT_EQ(arp, "c4:4 e4:4 g4:4 c5:4 ");
}

TEST(Mastering, TheLimiterHoldsTheCeilingAndALoopJoinsItsTail) {
    Stereo loud(Samples(0.5f));
    for (std::size_t i = 0; i < loud.Frames(); ++i) loud.l[i] = loud.r[i] = 3.0f * std::sin(static_cast<float>(i) * 0.05f);
    Limit(loud, 0.9f, 0.1f);
    EXPECT_LE(loud.Peak(), 0.9f);
    // The lower bound stops a limiter from passing by simply turning the clip far down.
    EXPECT_GT(loud.Peak(), 0.85f);

    Stereo ringing(10);
    ringing.l = {1, 0, 0, 0, 0, 0, 0, 0, 0.5f, 0.25f};
    ringing.r = ringing.l;
    // Frames 8 and 9 are added onto frames 0 and 1 and then cut off: 1 + 0.5 and 0 + 0.25. These
    // values are exact in binary, so plain equality holds.
    FoldTail(ringing, 8);
    EXPECT_EQ(ringing.l, (std::vector<float>{1.5f, 0.25f, 0, 0, 0, 0, 0, 0}));
}

TEST(Effects, EachIsShortFiniteAndAtItsPeak) {
    const std::vector<std::pair<const char*, Stereo (*)()>> all{
        {"PlayerShot", effects::PlayerShot}, {"PlayerHit", effects::PlayerHit}, {"BossHit", effects::BossHit},
        {"Step", effects::Step},             {"BulletLand", effects::BulletLand}, {"BulletBurst", effects::BulletBurst},
        {"Warning", effects::Warning},       {"Click", effects::Click}};
    for (const auto& [name, make] : all) {
        Stereo clip = make();
        EXPECT_TRUE(AllFinite(clip.l)) << name;
        EXPECT_LT(Seconds(clip.Frames()), 1.0f) << name;
        // The two bounds keep every effect audible yet below full level.
        EXPECT_GT(clip.Peak(), DbToGain(-24)) << name;
        EXPECT_LE(clip.Peak(), DbToGain(-4)) << name;
        // A first sample other than zero would be a jump out of silence, which is heard as a
        // click.
        EXPECT_EQ(clip.l.front(), 0) << name << " starts on a click";
    }
}

}  // namespace
