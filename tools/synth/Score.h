#pragma once

#include <string>
#include <vector>

#include "Dsp.h"
#include "Instruments.h"

namespace synth {

// A voice of a song, written as notes: "d3:2 f3 a3 -:4 [d3 f3 a3]:16 c4@0.6".
// Each token is a note (c4, f#3, bb2), a chord in brackets or a rest (-), with an
// optional length in sixteenths after ':' (the last length when left out) and a
// velocity after '@'. '|' marks bars for the reader and means nothing. A pattern
// shorter than the song repeats.
struct Part {
    Instrument instrument;
    std::string notes;
    float gainDb = 0;
    float pan = 0;
    float reverb = 0.2f;  // send levels
    float delay = 0;
    float legato = 0.9f;  // fraction of its length a note is held
};

// A drum voice as a grid of sixteenths: 'x' a hit, 'o' a soft one, '.' nothing.
struct DrumPart {
    Instrument instrument;
    std::string hits;
    float hz = 100;  // for tuned drums
    float gainDb = 0;
    float pan = 0;
    float reverb = 0.1f;
};

struct Song {
    float bpm = 120;
    int bars = 8;
    // The first bar played: a section that takes up the song from its middle.
    int startBar = 0;
    std::vector<Part> parts;
    std::vector<DrumPart> drums;
    float room = 0.7f;
    float reverbWet = 1;
    float delayInBeats = 0.75f;
    float delayFeedback = 0.35f;
    // A loop wraps its ringing tail onto its start; a sting keeps it until it dies away.
    bool loop = true;
    float tailSeconds = 3;  // how long the ringing is followed
    float loudnessDb = -17;  // RMS the mix is brought to before limiting
    float ceilingDb = -1;
};

// Sixteenths in one bar of 4/4.
constexpr int StepsPerBar = 16;

Stereo Render(const Song& song);
// Sections played one after another, mastered as one; the first decides the loop and the levels.
Stereo Arrange(const std::vector<Song>& sections);

// Note names to MIDI numbers ("c4" is 60); throws std::invalid_argument for anything else.
int ParseNote(const std::string& name);

// Helpers to write patterns: `times` copies of `pattern`.
std::string Repeat(const std::string& pattern, int times);

}  // namespace synth
