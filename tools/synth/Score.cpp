/*
 * Turns songs written as text into finished stereo sound. Arrange calls Mix for each section,
 * which parses every part, has its instrument render each note, and adds the result to a dry bus
 * and to the reverb and delay sends. The sections are then laid end to end with their tails
 * overlapping, and only the joined mix is mastered. A running seed gives each note in a section
 * its own noise, so reordering parts changes the noise of the later ones.
 */
#include "Score.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace synth {

namespace {

// One note, chord or rest, with its length in sixteenth steps.
struct Event {
    std::vector<int> notes;  // empty for a rest
    int steps;
    float velocity;
};

std::vector<Event> Parse(const std::string& text) {
    std::vector<Event> events;
    std::istringstream in(text);
    std::string token;
    int lastSteps = 1;
    bool inChord = false;
    std::string chordToken;
    while (in >> token) {
        if (token == "|") continue;
        // A chord may be spread over several tokens: "[d3 f3 a3]:16".
        if (inChord || token.front() == '[') {
            chordToken += (chordToken.empty() ? "" : " ") + token;
            inChord = chordToken.find(']') == std::string::npos;
            if (inChord) continue;
            token = chordToken;
            chordToken.clear();
        }
        Event event{{}, lastSteps, 0.85f};
        std::string body = token;
        if (auto at = body.find('@'); at != std::string::npos) {
            event.velocity = std::stof(body.substr(at + 1));
            body = body.substr(0, at);
        }
        // The search for the length starts at the closing bracket, so it belongs to the chord as a
        // whole.
        std::size_t close = body.front() == '[' ? body.find(']') : 0;
        if (auto colon = body.find(':', close); colon != std::string::npos) {
            event.steps = lastSteps = std::stoi(body.substr(colon + 1));
            body = body.substr(0, colon);
        }
        if (body.front() == '[') {
            std::istringstream chord(body.substr(1, body.find(']') - 1));
            std::string name;
            while (chord >> name) event.notes.push_back(ParseNote(name));
        } else if (body != "-") {
            event.notes.push_back(ParseNote(body));
        }
        events.push_back(std::move(event));
    }
    // The text ended inside a chord, whose collected notes would otherwise be dropped silently.
    if (inChord) throw std::invalid_argument("unclosed chord in \"" + text + "\"");
    return events;
}

int TotalSteps(const std::vector<Event>& events) {
    int total = 0;
    for (const auto& e : events) total += e.steps;
    return total;
}

}  // namespace

// Octaves start at c, so a4 is (4 + 1) * 12 + 9 = 69. A b after the letter is a flat only when a
// digit follows: bb3 is 4 * 12 + 10 = 58. Anything without an octave number throws.
int ParseNote(const std::string& name) {
    static const int semitones[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (name.size() < 2 || name[0] < 'a' || name[0] > 'g') throw std::invalid_argument("not a note: \"" + name + "\"");
    int semitone = semitones[name[0] - 'a'];
    std::size_t i = 1;
    if (name[i] == '#') semitone++, i++;
    else if (name[i] == 'b' && i + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[i + 1]))) semitone--, i++;
    if (i >= name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) throw std::invalid_argument("not a note: \"" + name + "\"");
    return (std::stoi(name.substr(i)) + 1) * 12 + semitone;
}

std::string Repeat(const std::string& pattern, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += pattern + " ";
    return out;
}

namespace {

// A step is a quarter of a beat: 0.125 s at 120 bpm.
float StepSeconds(const Song& song) { return 60.0f / song.bpm / 4; }

// The length without the tail. Mix sizes its buses from it and Arrange places the next section by
// it. `startBar` must not lie beyond `bars`.
std::size_t SectionFrames(const Song& song) {
    return Samples(StepSeconds(song) * static_cast<float>((song.bars - song.startBar) * StepsPerBar));
}

// The song's bars from `startBar` mixed with their effects and ringing tail, before mastering.
Stereo Mix(const Song& song) {
    const float stepSeconds = StepSeconds(song);
    const int songSteps = song.bars * StepsPerBar;
    const int startStep = song.startBar * StepsPerBar;
    const std::size_t withTail = SectionFrames(song) + Samples(song.tailSeconds);
    Stereo dry(withTail), reverbSend(withTail), delaySend(withTail);
    std::uint32_t seed = 1;
    // Positions are computed from the section's start each time, so rounding does not add up over
    // a long song. Steps before `startStep` must not reach this.
    auto at = [&](int step) { return Samples(stepSeconds * static_cast<float>(step - startStep)); };

    for (const Part& part : song.parts) {
        auto events = Parse(part.notes);
        // A part without any steps would never advance the loop below.
        if (TotalSteps(events) == 0) continue;
        const float gain = DbToGain(part.gainDb);
        // The part repeats until the song is full. Counting starts at bar 0 even for a later
        // `startBar`, so patterns keep their place; notes that begin before it are left out.
        for (int step = 0; step < songSteps;) {
            for (const auto& event : events) {
                if (step >= songSteps) break;
                for (int midi : step < startStep ? std::vector<int>{} : event.notes) {
                    Note note{MidiToHz(static_cast<float>(midi)), stepSeconds * static_cast<float>(event.steps) * part.legato,
                              event.velocity, seed++};
                    auto samples = part.instrument(note);
                    dry.AddMono(samples, at(step), gain, part.pan);
                    // The sends include the part's gain, so turning a part down lowers its echoes
                    // and reverb too.
                    if (part.reverb > 0) reverbSend.AddMono(samples, at(step), gain * part.reverb, part.pan);
                    if (part.delay > 0) delaySend.AddMono(samples, at(step), gain * part.delay, part.pan);
                }
                step += event.steps;
            }
        }
    }
    for (const DrumPart& drum : song.drums) {
        std::string grid;
        for (char c : drum.hits)
            if (c == 'x' || c == 'o' || c == '.') grid += c;
        // An empty grid would make the modulo below divide by zero.
        if (grid.empty()) continue;
        const float gain = DbToGain(drum.gainDb);
        for (int step = 0; step < songSteps; ++step) {
            char hit = grid[static_cast<std::size_t>(step) % grid.size()];
            if (hit == '.' || step < startStep) continue;
            Note note{drum.hz, stepSeconds, hit == 'x' ? 1.0f : 0.55f, seed++};
            auto samples = drum.instrument(note);
            dry.AddMono(samples, at(step), gain, drum.pan);
            if (drum.reverb > 0) reverbSend.AddMono(samples, at(step), gain * drum.reverb, drum.pan);
        }
    }

    // Everything rings on into the tail, and no further.
    for (Stereo* bus : {&dry, &reverbSend, &delaySend}) bus->Resize(withTail);
    Stereo mix = dry;
    mix.Add(Reverb(reverbSend, song.room, 0.45f), 0, song.reverbWet);
    // Four steps make a beat: 0.75 beats at 120 bpm is a delay of 0.375 s.
    mix.Add(PingPongDelay(delaySend, stepSeconds * 4 * song.delayInBeats, song.delayFeedback, 3500), 0, 0.6f);
    return mix;
}

}  // namespace

Stereo Render(const Song& song) { return Arrange({song}); }

// Needs at least one section. The first one decides looping, loudness and ceiling for the whole,
// while each keeps its own tempo and effects.
Stereo Arrange(const std::vector<Song>& sections) {
    const Song& first = sections.front();
    Stereo mix;
    std::size_t frames = 0;
    // Each section's ringing runs on over the start of the next.
    for (const Song& section : sections) {
        mix.Add(Mix(section), frames, 1);
        frames += SectionFrames(section);
    }
    // Folding comes first because it changes the level that is measured below. The limiter follows
    // the loudness scaling, so peaks raised by it are still held under the ceiling.
    if (first.loop) FoldTail(mix, frames);
    RemoveDc(mix, first.loop);
    float rms = mix.Rms();
    if (rms > 0) mix.Scale(DbToGain(first.loudnessDb) / rms);
    Limit(mix, DbToGain(first.ceilingDb), 0.15f);
    if (!first.loop) {
        // A sting ends where its last ringing dies away.
        std::size_t end = mix.Frames();
        // About 0.0005 of full scale. Trimming stops at `frames`, so silence written into the bars
        // is kept.
        const float quiet = DbToGain(-66);
        while (end > frames && std::abs(mix.l[end - 1]) < quiet && std::abs(mix.r[end - 1]) < quiet) --end;
        mix.Resize(end);
        // Fades the new end, so it must follow the trim. A loop skips this, as a fade would leave
        // a dip at its seam.
        Declick(mix, 0.003f);
    }
    return mix;
}

}  // namespace synth
