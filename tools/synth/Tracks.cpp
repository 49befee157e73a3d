#include "Tracks.h"

#include "Harmony.h"
#include "Instruments.h"

namespace synth::tracks {

namespace in = instruments;
using harmony::Arpeggio;
using harmony::Bass;
using harmony::Held;
using harmony::Progression;

namespace {

// A grid that hits once at its start and then waits `bars` bars: cymbals on section starts.
std::string EveryBars(int bars, char hit = 'x') {
    std::string grid(static_cast<std::size_t>(bars * 16), '.');
    grid[0] = hit;
    return grid;
}

// A fill in the last bar of every `bars`.
std::string FillEvery(int bars, const std::string& fill) {
    std::string grid(static_cast<std::size_t>((bars - 1) * 16), '.');
    grid += fill;
    return grid;
}

Progression Join(Progression a, const Progression& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace

// A battle track in three sections: the song's sixteen bars, an eight-bar breakdown over
// its first progression that builds back up, and the song's second half again with bells
// over it; then it loops to the top.
std::vector<Song> BattleForm(const Song& full, const Progression& a, const Progression& b) {
    Song breakdown = full;  // the same tempo, room and levels
    breakdown.bars = 8;
    const Progression lastHalf(a.begin() + 4, a.end());
    breakdown.parts = {
        {in::SoftPad, Held(a), -10, 0, 0.6f},
        {in::Bell, Arpeggio(a, {0, 1, 2, 3, 2, 1, 2, 3}, 2, 24), -17, 0.3f, 0.45f, 0.35f, 0.7f},
        {in::Bass, Bass(a, "R:16"), -9, 0, 0.1f, 0, 0.95f},
        {in::Pluck, "-:64 " + Arpeggio(lastHalf, {0, 1, 2, 1}, 1), -15, -0.35f, 0.25f, 0.2f, 0.8f},
        {in::Riser, "-:112 c4:16", -14, 0, 0.3f, 0, 1.0f},
    };
    breakdown.drums = {
        {in::HatClosed, "..o...o...o...o.", 0, -20, 0.3f, 0.1f},
        {in::Kick, std::string(64, '.') + Repeat("x.......x.......", 3) + "x...x...x...x...", 60, -5, 0, 0},
        {in::Snare, std::string(112, '.') + "o.o.o.o.x.x.xxxx", 0, -9, 0, 0.2f},
    };
    Song reprise = full;
    reprise.startBar = 8;
    reprise.parts.push_back({in::Bell, "-:128 " + Arpeggio(b, {0, 2, 1, 3}, 2, 24), -19, 0.3f, 0.4f, 0.3f, 0.6f});
    return {full, breakdown, reprise};
}

// Calm and open, F major at 84 bpm: a soft pad, a bell arpeggio drifting in
// echoes, a round bass, and a flute tune from the fifth bar.
Song MenuTheme() {
    const Progression chords{
        "f2 f3 a3 c4 e4", "a2 g3 a3 c4 e4", "a#1 f3 a3 a#3 d4", "c2 g3 c4 d4 e4",
        "d2 f3 a3 c4 d4", "a2 e3 g3 a3 c4", "a#1 f3 a3 a#3 d4", "c2 e3 g3 c4 e4",
        "a#1 f3 a#3 d4 f4", "c2 e3 g3 c4 e4", "a2 e3 g3 c4 e4", "d2 f3 a3 c4 d4",
        "g2 f3 a#3 d4 g4", "c2 e3 g3 a#3 c4", "f2 f3 a3 c4 e4", "f2 f3 a3 c4 f4",
    };
    const std::string tune =
        "-:64 "
        "a4:4 c5:4 d5:6 c5:2 | e5:8 c5:4 a4:4 | d5:6 c5:2 a#4:4 a4:4 | g4:12 -:4 | "
        "d5:4 f5:4 e5:4 d5:4 | c5:8 g4:4 c5:4 | e5:6 d5:2 c5:4 a4:4 | d5:12 -:4 | "
        "a#4:4 d5:4 g5:6 f5:2 | e5:4 d5:4 c5:4 a#4:4 | a4:8 c5:4 f5:4 | c5:8 a4:8";
    Song song;
    song.bpm = 84;
    song.bars = 16;
    song.room = 0.85f;
    song.delayInBeats = 0.75f;
    song.loudnessDb = -19;
    song.parts = {
        {in::SoftPad, Held(chords), -9, 0, 0.5f},
        {in::Bell, Arpeggio(chords, {0, 1, 2, 3, 2, 1, 3, 4}, 2), -15, 0.35f, 0.45f, 0.35f, 0.8f},
        {in::Bass, Bass(chords, "R:6 R:2 F:4 O:4"), -11, 0, 0.1f, 0, 0.85f},
        {in::Flute, tune, -10, -0.15f, 0.45f, 0.25f, 0.95f},
    };
    song.drums = {
        {in::Kick, "x.......x.......", 60, -16, 0, 0.05f},
        {in::HatClosed, "..o...o...o..oo.", 0, -21, 0.3f, 0.2f},
        {in::Crash, EveryBars(8, 'o'), 0, -20, -0.3f, 0.4f},
    };
    return song;
}

// The first chapter: D minor at 132 bpm, a pumping bass under a plucked
// arpeggio, four on the floor; the lead enters on the fifth bar.
std::vector<Song> ChapterOne() {
    const Progression a{"d2 d3 f3 a3", "d2 d3 f3 a3", "a#1 d3 f3 a#3", "c2 e3 g3 c4",
                        "d2 d3 f3 a3", "d2 d3 f3 a3", "a#1 d3 f3 a#3", "a1 e3 a3 c#4"};
    const Progression b{"g1 d3 g3 a#3", "a#1 d3 f3 a#3", "f2 c3 f3 a3", "c2 e3 g3 c4",
                        "g1 d3 g3 a#3", "a#1 d3 f3 a#3", "a1 e3 a3 c#4", "a1 e3 a3 c#4"};
    const auto chords = Join(a, b);
    const std::string lead =
        "-:64 "
        "d4:3 f4:3 a4:2 d5:4 c5:2 a4:2 | a4:4 g4:2 f4:2 e4:4 f4:4 | d4:3 f4:3 a#4:2 a4:4 g4:4 | e4:4 a4:4 c#5:6 -:2 | "
        "d5:4 a#4:2 g4:2 d5:4 f5:4 | f5:4 d5:4 a#4:4 d5:4 | c5:6 a4:2 f4:4 a4:4 | g4:8 e4:4 c5:4 | "
        "a#4:4 d5:4 g5:6 f5:2 | f5:4 d5:4 a#4:4 f5:4 | e5:6 c#5:2 a4:4 e5:4 | c#5:4 e5:4 a5:8";
    Song song;
    song.bpm = 132;
    song.bars = 16;
    song.room = 0.6f;
    song.delayInBeats = 0.75f;
    song.parts = {
        {in::Bass, Bass(chords, "R:2 R:2 O:2 R:2 R:2 R:2 O:2 R:2"), -5, 0, 0, 0, 0.7f},
        {in::Pluck, Arpeggio(chords, {0, 1, 2, 1, 3, 2, 1, 2}, 1), -12, -0.35f, 0.25f, 0.25f, 0.8f},
        {in::Pad, Held(chords), -17, 0.2f, 0.45f},
        {in::Lead, lead, -9, 0.1f, 0.3f, 0.25f, 0.9f},
    };
    song.drums = {
        {in::Kick, "x...x...x...x...", 60, -3, 0, 0},
        {in::Snare, "....x.......x...", 0, -7, 0.05f, 0.2f},
        {in::HatClosed, "..x...x...x...x.o.o.o.o.o.o.o.o.", 0, -15, 0.35f, 0.05f},
        {in::HatOpen, "..............x.", 0, -19, -0.3f, 0.1f},
        {in::Crash, EveryBars(8), 0, -12, -0.4f, 0.3f},
        {in::Snare, FillEvery(8, "........o.o.xxxx"), 0, -11, 0, 0.2f},
    };
    return BattleForm(song, a, b);
}

// The second chapter: E minor with a Phrygian F at 146 bpm, a broken beat,
// a syncopated bass and a bell ostinato.
std::vector<Song> ChapterTwo() {
    const Progression a{"e2 e3 g3 b3", "e2 e3 g3 b3", "f2 f3 a3 c4", "e2 e3 g3 b3",
                        "e2 e3 g3 b3", "e2 e3 g3 b3", "d2 d3 f#3 a3", "b1 d#3 f#3 b3"};
    const Progression b{"c2 e3 g3 c4", "d2 d3 f#3 a3", "e2 e3 g3 b3", "e2 e3 g3 b3",
                        "c2 e3 g3 c4", "d2 d3 f#3 a3", "b1 d#3 f#3 b3", "b1 d#3 f#3 b3"};
    const auto chords = Join(a, b);
    const std::string lead =
        "-:64 "
        "e4:2 g4:2 b4:4 a4:2 g4:2 f#4:4 | g4:4 e4:4 b3:8 | d4:2 f#4:2 a4:4 d5:4 c5:2 a4:2 | f#4:4 b4:4 d#5:8 | "
        "e5:4 g5:4 e5:2 d5:2 c5:4 | d5:4 f#5:4 a5:4 f#5:4 | g5:6 f#5:2 e5:4 b4:4 | e5:12 -:4 | "
        "c5:4 e5:4 g5:4 e5:4 | f#5:4 a5:4 d5:4 f#5:4 | d#5:6 f#5:2 b5:8 | a5:4 f#5:4 d#5:8";
    Song song;
    song.bpm = 146;
    song.bars = 16;
    song.room = 0.55f;
    song.delayInBeats = 0.5f;
    song.parts = {
        {in::Bass, Bass(chords, "R:3 R:3 R:2 O:2 R:2 F:2 R:2"), -5, 0, 0, 0, 0.75f},
        {in::Bell, Arpeggio(chords, {0, 2, 1, 2, 3, 2, 1, 2}, 2), -16, 0.4f, 0.3f, 0.3f, 0.6f},
        {in::Pluck, Arpeggio(chords, {0, 1, 2, 3}, 1, 0), -16, -0.4f, 0.2f, 0, 0.6f},
        {in::Pad, Held(chords), -18, 0, 0.5f},
        {in::Lead, lead, -9, -0.1f, 0.3f, 0.2f, 0.9f},
    };
    song.drums = {
        {in::Kick, "x.....x...x..x..", 60, -3, 0, 0},
        {in::Snare, "....x.......x..o", 0, -7, 0.05f, 0.2f},
        {in::HatClosed, "xoxoxoxoxoxoxoxo", 0, -18, 0.3f, 0.05f},
        {in::Crash, EveryBars(8), 0, -12, 0.4f, 0.3f},
        {in::Tom, FillEvery(8, "........x.x.x..."), 150, -9, -0.3f, 0.2f},
        {in::Tom, FillEvery(8, "..........x.x.x."), 100, -9, 0.3f, 0.2f},
    };
    return BattleForm(song, a, b);
}

// The last chapter: C minor at 156 bpm, the biggest: brass chords, a driving
// bass and double kicks, a crash every four bars.
std::vector<Song> ChapterThree() {
    const Progression a{"c2 c3 d#3 g3", "g#1 c3 d#3 g#3", "d#2 d#3 g3 a#3", "a#1 d3 f3 a#3",
                        "c2 c3 d#3 g3", "g#1 c3 d#3 g#3", "f1 c3 f3 g#3", "g1 d3 g3 b3"};
    const Progression b{"g#1 c3 d#3 g#3", "a#1 d3 f3 a#3", "c2 c3 d#3 g3", "c2 c3 d#3 g3",
                        "g#1 c3 d#3 g#3", "a#1 d3 f3 a#3", "g1 d3 g3 b3", "g1 d3 g3 b3"};
    const auto chords = Join(a, b);
    const std::string lead =
        "-:64 "
        "c5:4 d#5:4 g5:6 f5:2 | d#5:4 c5:4 g#4:8 | f4:4 g#4:4 c5:4 f5:4 | d5:8 b4:8 | "
        "c5:4 d#5:4 g#5:8 | g5:4 f5:4 d5:4 a#4:4 | c5:6 d5:2 d#5:4 g5:4 | g5:12 -:4 | "
        "g#5:4 g5:4 d#5:4 c5:4 | d5:4 f5:4 a#5:8 | b4:4 d5:4 g5:4 f5:4 | d5:8 b4:8";
    Song song;
    song.bpm = 156;
    song.bars = 16;
    song.room = 0.7f;
    song.delayInBeats = 0.75f;
    song.parts = {
        {in::Bass, Bass(chords, "R:2 O:2 R:2 O:2 R:2 O:2 R:2 O:2"), -5, 0, 0, 0, 0.7f},
        {in::Brass, "-:128 " + Held(b), -13, 0, 0.4f, 0, 0.95f},
        {in::Pad, Held(a) + "-:128", -16, 0, 0.5f},
        {in::Bell, Arpeggio(chords, {0, 2, 1, 2}, 2, 24), -18, 0.35f, 0.35f, 0.3f, 0.5f},
        {in::Pluck, Arpeggio(chords, {0, 1, 2, 1}, 1), -15, -0.35f, 0.2f, 0.1f, 0.7f},
        {in::Lead, lead, -9, 0.1f, 0.3f, 0.2f, 0.9f},
    };
    song.drums = {
        {in::Kick, "x.x.x...x.x.x.x.", 55, -4, 0, 0},
        {in::Snare, "....x.......x...", 0, -7, 0.05f, 0.25f},
        {in::HatClosed, "..x...x...x...x.", 0, -15, 0.3f, 0.05f},
        {in::HatOpen, "x...............................", 0, -20, -0.3f, 0.1f},
        {in::Crash, EveryBars(4), 0, -12, -0.4f, 0.3f},
        {in::Snare, FillEvery(8, "....o.o.x.x.xxxx"), 0, -11, 0, 0.2f},
    };
    return BattleForm(song, a, b);
}

// Eight sixteenths of rising drums and noise, then the hit on which the battle track starts.
Song BattleStart() {
    Song song;
    song.bpm = 150;  // a sixteenth is 0.1 s: the hit lands at 0.8 s
    song.bars = 1;
    song.loop = false;
    song.tailSeconds = 1.2f;
    // Its crash rings over the first beat of the track: a little under the track's loudness.
    song.loudnessDb = -18;
    song.parts = {
        {in::Riser, "c4:8 -:8", -8, 0, 0.3f, 0, 1.0f},
        {in::Brass, "-:8 [d3 a3 d4]:4 -:4", -12, 0, 0.4f, 0, 0.6f},
    };
    song.drums = {
        {in::Snare, "oooooxxx........", 0, -8, 0, 0.3f},
        {in::Tom, "x...x...........", 110, -8, -0.3f, 0.2f},
        {in::Tom, "..x...x.........", 160, -8, 0.3f, 0.2f},
        {in::Kick, "........x.......", 55, -2, 0, 0},
        {in::Crash, "........x.......", 0, -6, 0, 0.4f},
    };
    return song;
}

// A bright D major fanfare: brass call, bells running up, the held chord.
Song Win() {
    Song song;
    song.bpm = 112;
    song.bars = 2;
    song.loop = false;
    song.tailSeconds = 1.8f;
    song.loudnessDb = -15;
    song.parts = {
        {in::Brass, "d4:2 d4:1 d4:1 a4:4 f#4:2 a4:2 [f#4 a4 d5]:20", -6, 0, 0.35f, 0, 0.9f},
        {in::Brass, "-:8 d3:4 a3:4 d3:16", -10, 0, 0.3f, 0, 0.9f},
        {in::Bell, "-:12 d5:1 f#5:1 a5:1 d6:17", -12, 0.3f, 0.4f, 0.3f, 0.9f},
        {in::Pad, "-:12 [d3 a3 d4 f#4]:20", -14, 0, 0.5f},
    };
    song.drums = {
        {in::Tom, "x.x.x...x.......................", 75, -6, 0, 0.2f},
        {in::Crash, "............x...................", 0, -9, 0, 0.4f},
        {in::Kick, "............x...................", 55, -6, 0, 0},
    };
    return song;
}

// A slow fall in D minor: the flute steps down over a darkening pad.
Song Defeat() {
    Song song;
    song.bpm = 76;
    song.bars = 2;
    song.loop = false;
    song.tailSeconds = 2;
    song.loudnessDb = -18;
    song.parts = {
        {in::Flute, "a4:4 g4:4 f4:4 e4:4 d4:16", -7, 0, 0.5f, 0.2f, 0.95f},
        {in::SoftPad, "[a#2 d3 f3]:16 [a2 d3 f3]:16", -10, 0, 0.5f},
        {in::Bass, "a#1:16 d2:16", -12, 0, 0.1f, 0, 0.9f},
        {in::Bell, "-:16 d4:16", -16, 0, 0.5f},
    };
    return song;
}

}  // namespace synth::tracks
