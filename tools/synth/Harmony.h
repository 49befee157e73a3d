#pragma once

#include <string>
#include <vector>

// Writing parts from a chord progression: one chord per bar, each given as its
// notes from the bass up ("d2 d3 f3 a3": the first note is the bass's root).
namespace synth::harmony {

using Progression = std::vector<std::string>;

// "c#4" for 61.
std::string NoteName(int midi);
// Each bar's chord (without its bass note) held for the whole bar.
std::string Held(const Progression& chords, int octaveShift = 0);
// Each bar's chord tones played in `order` (indices, wrapping upwards by octaves),
// each `steps` sixteenths long, for the whole bar.
std::string Arpeggio(const Progression& chords, const std::vector<int>& order, int steps, int octaveShift = 12);
// The bass line: `rhythm` is a bar of tokens R (root), O (root an octave up),
// F (fifth) or - (rest), each with its length, such as "R:2 O:2 F:4".
std::string Bass(const Progression& chords, const std::string& rhythm);

}  // namespace synth::harmony
