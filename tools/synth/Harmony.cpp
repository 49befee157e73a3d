/*
 * Writes parts as text in the notation that Parse in Score.cpp reads. Notes turns a chord into
 * MIDI numbers, each part is worked out on those numbers, and NoteName spells them again. Held and
 * Arpeggio skip a chord's first note, which Bass takes as its root.
 */
#include "Harmony.h"

#include <sstream>

#include "Score.h"

namespace synth::harmony {

namespace {

std::vector<int> Notes(const std::string& chord) {
    std::istringstream in(chord);
    std::vector<int> notes;
    std::string name;
    while (in >> name) notes.push_back(ParseNote(name));
    return notes;
}

}  // namespace

// 61 gives 61 % 12 = 1 and 61 / 12 - 1 = 4, so c#4. Below 12 the octave becomes -1, which
// ParseNote rejects.
std::string NoteName(int midi) {
    static const char* names[] = {"c", "c#", "d", "d#", "e", "f", "f#", "g", "g#", "a", "a#", "b"};
    return std::string(names[midi % 12]) + std::to_string(midi / 12 - 1);
}

std::string Held(const Progression& chords, int octaveShift) {
    std::string out;
    for (const auto& chord : chords) {
        auto notes = Notes(chord);
        out += "[";
        for (std::size_t i = 1; i < notes.size(); ++i) out += NoteName(notes[i] + octaveShift) + " ";
        out += "]:16 ";
    }
    return out;
}

std::string Arpeggio(const Progression& chords, const std::vector<int>& order, int steps, int octaveShift) {
    std::string out;
    for (const auto& chord : chords) {
        auto notes = Notes(chord);
        std::vector<int> tones(notes.begin() + 1, notes.end());
        const int count = static_cast<int>(tones.size());
        // The order starts afresh in each bar. `steps` must be positive, or the loop would not
        // end.
        for (int step = 0, i = 0; step < StepsPerBar; step += steps, ++i) {
            int index = order[static_cast<std::size_t>(i) % order.size()];
            // With three tones, index 4 is tone 1 raised by 4 / 3 = 1 octave.
            int midi = tones[static_cast<std::size_t>(index % count)] + 12 * (index / count) + octaveShift;
            out += NoteName(midi) + ":" + std::to_string(steps) + " ";
        }
    }
    return out;
}

std::string Bass(const Progression& chords, const std::string& rhythm) {
    std::string out;
    for (const auto& chord : chords) {
        int root = Notes(chord).front();
        std::istringstream in(rhythm);
        std::string token;
        while (in >> token) {
            auto colon = token.find(':');
            // The length keeps its colon. A token without one leaves it out, and Parse then reuses
            // the previous length.
            std::string length = colon == std::string::npos ? "" : token.substr(colon);
            switch (token.front()) {
                case 'R': out += NoteName(root) + length + " "; break;
                case 'O': out += NoteName(root + 12) + length + " "; break;
                case 'F': out += NoteName(root + 7) + length + " "; break;
                default: out += "-" + length + " "; break;
            }
        }
    }
    return out;
}

}  // namespace synth::harmony
