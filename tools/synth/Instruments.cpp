/*
 * Renders single notes to mono samples, one function per instrument. Each call allocates its whole
 * output first, then fills it sample by sample from oscillators or noise, shaped by filters, an
 * envelope and the note's velocity. Phases, filters and noise live inside the call, so notes can
 * be rendered in any order and the same note gives the same samples. The pitched voices mostly
 * last for the gate plus a release, while the drums have fixed lengths and ignore the gate.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Dsp.h"

namespace synth::instruments {

namespace {

std::vector<float> Silence(float seconds) { return std::vector<float>(Samples(seconds)); }

// Sum of detuned saws at `hz`, phases spread so the voices do not start in step.
struct SawStack {
    // Parallel arrays: one phase (0..1) and one phase step for each voice.
    std::vector<float> phases, steps;
    SawStack(float hz, std::initializer_list<float> cents) {
        float spread = 0.13f;
        for (float c : cents) {
            // Cents are hundredths of a semitone, so 1200 doubles the frequency. The starting
            // phases run 0.13, 0.50, 0.87, 0.24.
            steps.push_back(hz * std::pow(2.0f, c / 1200.0f) / SampleRate);
            phases.push_back(spread);
            spread = std::fmod(spread + 0.37f, 1.0f);
        }
    }
    // Averages the voices, so adding saws does not raise the level. The list of cents must not be
    // empty. One subtraction is enough to wrap a phase as long as its step stays below 1.
    float Next() {
        float sum = 0;
        for (std::size_t i = 0; i < phases.size(); ++i) {
            sum += SawAt(phases[i], steps[i]);
            phases[i] += steps[i];
            if (phases[i] >= 1) phases[i] -= 1;
        }
        return sum / static_cast<float>(phases.size());
    }
};

}  // namespace

std::vector<float> Pluck(const Note& note) {
    // The string rings 0.6 s past the gate, but never longer than 2.5 s in all, however long the
    // note is held.
    const float ring = std::min(note.gateSeconds + 0.6f, 2.5f);
    auto out = Silence(ring);
    const float period = SampleRate / note.hz;
    const std::size_t length = std::max<std::size_t>(2, static_cast<std::size_t>(period));
    const float fraction = period - static_cast<float>(length);
    std::vector<float> line(length + 1);
    Noise noise(note.seed);
    OnePole shaped;
    // A harder pluck lets more treble into the string: velocity 0.85 filters the noise at 6250 Hz.
    for (float& s : line) s = shaped.LowPass(noise.Next(), 2000 + 5000 * note.velocity);
    // The string rings around zero: an offset in the pluck would never die away.
    float mean = 0;
    for (float s : line) mean += s / static_cast<float>(line.size());
    for (float& s : line) s -= mean;
    // A touch of loss per round trip; higher notes die sooner, as real strings do.
    const float decay = std::pow(0.5f, 1.0f / (note.hz * std::clamp(1.4f - note.hz / 2000.0f, 0.3f, 1.4f)));
    std::size_t index = 0;
    float previous = 0;
    const std::size_t gateEnd = Samples(note.gateSeconds);
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::size_t next = (index + 1) % line.size();
        float current = line[index] * (1 - fraction) + line[next] * fraction;
        // Averaging neighbouring samples is a gentle low-pass inside the loop. It acts again on
        // each round trip, so the upper partials fade before the fundamental.
        float averaged = 0.5f * (current + previous);
        previous = current;
        float damp = i > gateEnd ? 0.9965f : 1.0f;  // a released note is damped by the hand
        // Decay and damping act once per round trip, not once per second, so a released high note
        // dies faster than a low one.
        line[index] = averaged * decay * damp;
        out[i] = current;
        index = next;
    }
    // A fade-in of 64 samples, about 1.5 ms, since the noise in the line may start far from zero.
    // The minimum guards outputs shorter than that.
    for (std::size_t i = 0; i < std::min<std::size_t>(out.size(), 64); ++i) out[i] *= static_cast<float>(i) / 64;
    for (float& s : out) s *= 0.9f * note.velocity;
    return out;
}

namespace {
// Shared by both pads, which differ in filter range and envelope. The filter sweep starts afresh
// with each note and takes about 4.3 s per cycle. For Pad at velocity 0.85 the cutoff moves
// between 900 + 340 = 1240 Hz and 1940 Hz.
std::vector<float> PadWith(const Note& note, float baseCutoff, float brightness, Adsr env) {
    auto out = Silence(env.Length(note.gateSeconds));
    SawStack saws(note.hz, {-9, 0, 8});
    float subPhase = 0;
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        float lfo = 0.5f + 0.5f * std::sin(2 * Pi * 0.23f * t);
        float cutoff = baseCutoff + brightness * lfo + 400 * note.velocity;
        float s = filter.Process(saws.Next(), cutoff, 0.15f);
        s += 0.35f * SineAt(subPhase);
        // Half the note's frequency, so the sine lies an octave below the saws.
        subPhase += note.hz * 0.5f / SampleRate;
        subPhase -= std::floor(subPhase);
        out[i] = s * env.Level(t, note.gateSeconds) * 0.6f * note.velocity;
    }
    return out;
}
}  // namespace

std::vector<float> Pad(const Note& note) { return PadWith(note, 900, 700, {0.25f, 0.6f, 0.8f, 0.9f}); }

std::vector<float> SoftPad(const Note& note) { return PadWith(note, 550, 450, {0.6f, 1.0f, 0.85f, 1.4f}); }

std::vector<float> Bass(const Note& note) {
    Adsr env{0.004f, 0.12f, 0.75f, 0.08f};
    auto out = Silence(env.Length(note.gateSeconds));
    float phase = 0, sub = 0;
    const float step = note.hz / SampleRate;
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        // At velocity 0.85 the cutoff starts at 260 + 1445 = 1705 Hz and has dropped to about 790
        // Hz after 0.09 s, which gives the note its bite.
        float cutoff = 260 + 1700 * note.velocity * std::exp(-t / 0.09f);
        float raw = 0.6f * SawAt(phase, step) + 0.4f * PulseAt(phase, step, 0.5f);
        float s = filter.Process(raw, cutoff, 0.35f) + 0.55f * SineAt(sub);
        phase += step;
        if (phase >= 1) phase -= 1;
        sub += step;
        if (sub >= 1) sub -= 1;
        // The saturation comes before the envelope and velocity, so its drive stays the same while
        // the note fades.
        out[i] = std::tanh(1.4f * s) * env.Level(t, note.gateSeconds) * 0.7f * note.velocity;
    }
    return out;
}

std::vector<float> Lead(const Note& note) {
    Adsr env{0.01f, 0.2f, 0.7f, 0.18f};
    auto out = Silence(env.Length(note.gateSeconds));
    float a = 0, b = 0.5f;
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        // Vibrato waits 0.18 s, then grows over 0.25 s to 0.6 percent, about 10 cents, so short
        // notes stay straight.
        float vibrato = 1 + 0.006f * std::min(1.0f, std::max(0.0f, t - 0.18f) * 4) * std::sin(2 * Pi * 5.6f * t);
        // The saw runs 0.4 percent sharp of the pulse. At 440 Hz the two beat about 1.8 times a
        // second.
        float stepA = note.hz * vibrato / SampleRate, stepB = stepA * 1.004f;
        float raw = 0.55f * PulseAt(a, stepA, 0.32f) + 0.45f * SawAt(b, stepB);
        a += stepA;
        if (a >= 1) a -= 1;
        b += stepB;
        if (b >= 1) b -= 1;
        float cutoff = 1800 + 2600 * std::exp(-t / 0.25f);
        out[i] = filter.Process(raw, cutoff, 0.2f) * env.Level(t, note.gateSeconds) * 0.5f * note.velocity;
    }
    return out;
}

std::vector<float> Flute(const Note& note) {
    Adsr env{0.06f, 0.2f, 0.8f, 0.25f};
    auto out = Silence(env.Length(note.gateSeconds));
    float phase = 0;
    Noise noise(note.seed);
    Svf breath(Svf::Mode::BandPass);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        float vibrato = 1 + 0.005f * std::min(1.0f, std::max(0.0f, t - 0.25f) * 3) * std::sin(2 * Pi * 5.0f * t);
        float s = 0.7f * SineAt(phase) + 0.3f * TriangleAt(phase);
        // The breath noise is centred an octave above the note, so it follows the pitch.
        s += 0.08f * breath.Process(noise.Next(), note.hz * 2, 0.6f);
        phase += note.hz * vibrato / SampleRate;
        phase -= std::floor(phase);
        out[i] = s * env.Level(t, note.gateSeconds) * 0.55f * note.velocity;
    }
    return out;
}

std::vector<float> Bell(const Note& note) {
    const float ring = note.gateSeconds + 1.6f;
    auto out = Silence(ring);
    float carrier = 0, modulator = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        // The modulation depth falls from 2.35 to 0.15, taking the overtones with it. The
        // modulator runs at 3.5 times the carrier, and that uneven ratio makes the partials
        // inharmonic, as in a struck bell.
        float index = 2.2f * std::exp(-t / 0.35f) + 0.15f;
        float m = SineAt(modulator) * index;
        float s = std::sin(2 * Pi * carrier + m);
        carrier += note.hz / SampleRate;
        carrier -= std::floor(carrier);
        modulator += note.hz * 3.5f / SampleRate;
        modulator -= std::floor(modulator);
        // The fade ignores the gate, which only sets how much of the ringing is rendered.
        float amp = std::exp(-t / 0.55f) * std::min(1.0f, t / 0.002f);
        out[i] = s * amp * 0.5f * note.velocity;
    }
    return out;
}

std::vector<float> Brass(const Note& note) {
    Adsr env{0.03f, 0.25f, 0.8f, 0.3f};
    auto out = Silence(env.Length(note.gateSeconds));
    // The last voice, at 1200 cents, is a full octave above the others.
    SawStack saws(note.hz, {-6, 0, 5, 1200});
    Svf filter;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        float swell = std::min(1.0f, t / 0.08f);
        // At velocity 1 the filter opens from 500 Hz to about 2900 Hz in 80 ms, then settles
        // towards 2060 Hz.
        float cutoff = 500 + 2600 * swell * (0.6f + 0.4f * std::exp(-t / 0.4f)) * note.velocity;
        float s = filter.Process(saws.Next(), cutoff, 0.25f);
        out[i] = std::tanh(1.5f * s) * env.Level(t, note.gateSeconds) * 0.55f * note.velocity;
    }
    return out;
}

std::vector<float> Kick(const Note& note) {
    auto out = Silence(0.45f);
    float phase = 0;
    Noise noise(note.seed);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        // The pitch drops from 156 Hz towards 46 Hz. The note's own frequency is not used.
        float hz = 46 + 110 * std::exp(-t / 0.035f);
        phase += hz / SampleRate;
        float body = SineAt(phase) * std::exp(-t / 0.22f);
        float click = noise.Next() * std::exp(-t / 0.003f) * 0.35f;
        out[i] = std::tanh(1.6f * (body + click)) * 0.9f * note.velocity;
    }
    return out;
}

std::vector<float> Snare(const Note& note) {
    auto out = Silence(0.32f);
    Noise noise(note.seed);
    Svf band(Svf::Mode::BandPass), high(Svf::Mode::HighPass);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        // One noise sample feeds both filters, so body and sizzle belong to the same hit.
        float n = noise.Next();
        float rattle = (0.7f * band.Process(n, 2400, 0.3f) + 0.5f * high.Process(n, 5000, 0.1f)) * std::exp(-t / 0.09f);
        float tone = TriangleAt(phase) * std::exp(-t / 0.045f) * 0.8f;
        phase += (185 + 60 * std::exp(-t / 0.01f)) / SampleRate;
        phase -= std::floor(phase);
        out[i] = std::tanh(1.3f * (rattle + tone)) * 0.8f * note.velocity;
    }
    return out;
}

namespace {
std::vector<float> Hat(const Note& note, float decay) {
    // After six time constants the level is down to about 0.0025, so the end of the buffer cuts
    // off next to nothing.
    auto out = Silence(decay * 6);
    Noise noise(note.seed);
    Svf high(Svf::Mode::HighPass);
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        out[i] = high.Process(noise.Next(), 7500, 0.2f) * std::exp(-t / decay) * 0.5f * note.velocity;
    }
    return out;
}
}  // namespace

std::vector<float> HatClosed(const Note& note) { return Hat(note, 0.022f); }
std::vector<float> HatOpen(const Note& note) { return Hat(note, 0.12f); }

std::vector<float> Crash(const Note& note) {
    auto out = Silence(2.2f);
    Noise noise(note.seed);
    Svf high(Svf::Mode::HighPass);
    OnePole soften;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        float s = high.Process(noise.Next(), 3800, 0.1f);
        // The low-pass closes from 9000 to 4000 Hz over 1.5 s, so the crash darkens as it fades.
        s = soften.LowPass(s, 9000 - 5000 * std::min(1.0f, t / 1.5f));
        out[i] = s * std::exp(-t / 0.55f) * std::min(1.0f, t / 0.002f) * 0.55f * note.velocity;
    }
    return out;
}

std::vector<float> Tom(const Note& note) {
    auto out = Silence(0.4f);
    float phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        // Starts at 1.6 times the note's frequency and falls to it: a 100 Hz tom begins at 160 Hz.
        phase += note.hz * (1 + 0.6f * std::exp(-t / 0.04f)) / SampleRate;
        out[i] = SineAt(phase) * std::exp(-t / 0.16f) * 0.8f * note.velocity;
    }
    return out;
}

std::vector<float> Riser(const Note& note) {
    auto out = Silence(note.gateSeconds);
    Noise noise(note.seed);
    Svf band(Svf::Mode::BandPass);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Runs from 0 to 1 over the gate. The cutoff climbs from 300 towards 9000 Hz while x
        // squared raises the level, so the loudest point is the very end, with no release after
        // it. An empty gate gives no samples and the division is never reached.
        float x = Seconds(i) / note.gateSeconds;
        float cutoff = 300 * std::pow(30.0f, x);
        out[i] = band.Process(noise.Next(), cutoff, 0.6f) * x * x * 0.9f * note.velocity;
    }
    return out;
}

}  // namespace synth::instruments
