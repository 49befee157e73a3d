/*
 * The signal-processing toolbox of the synth: a stereo buffer with mixing and measuring, noise and
 * oscillators, an envelope, filters, reverb, delay and the finishing steps for a rendered buffer.
 * Oscillators and the envelope are pure functions of phase or time, while the noise, the filters
 * and the delay lines carry state and must be fed samples in order. Reverb and PingPongDelay
 * return new buffers as long as their input; Limit, FoldTail, RemoveDc and Declick change the
 * buffer in place.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace synth {

// Note 69 is 440 Hz and 12 notes double it, so 81 gives 880 Hz.
float MidiToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }
float DbToGain(float db) { return std::pow(10.0f, db / 20.0f); }

// Both channels must keep the same length, since Frames() stands for both in the loops here; added
// frames are silent.
void Stereo::Resize(std::size_t frames) {
    l.resize(frames);
    r.resize(frames);
}

void Stereo::AddMono(const std::vector<float>& mono, std::size_t offset, float gain, float pan) {
    if (offset + mono.size() > Frames()) Resize(offset + mono.size());
    // Constant-power panning: -1..1 becomes an angle of 0..π/2. The factor √2 makes the centre
    // exactly gain on both sides; hard left gives 1.414 · gain on the left and 0 on the right.
    float angle = (std::clamp(pan, -1.0f, 1.0f) + 1) * Pi / 4;
    float gl = gain * std::cos(angle) * std::sqrt(2.0f), gr = gain * std::sin(angle) * std::sqrt(2.0f);
    for (std::size_t i = 0; i < mono.size(); ++i) {
        l[offset + i] += mono[i] * gl;
        r[offset + i] += mono[i] * gr;
    }
}

void Stereo::Add(const Stereo& other, std::size_t offset, float gain) {
    if (offset + other.Frames() > Frames()) Resize(offset + other.Frames());
    for (std::size_t i = 0; i < other.Frames(); ++i) {
        l[offset + i] += other.l[i] * gain;
        r[offset + i] += other.r[i] * gain;
    }
}

void Stereo::Scale(float gain) {
    for (auto* channel : {&l, &r})
        for (float& s : *channel) s *= gain;
}

float Stereo::Peak() const {
    float peak = 0;
    for (auto* channel : {&l, &r})
        for (float s : *channel) peak = std::max(peak, std::abs(s));
    return peak;
}

float Stereo::Rms() const {
    // Avoids 0 / 0 for an empty buffer.
    if (Frames() == 0) return 0;
    double sum = 0;
    for (std::size_t i = 0; i < Frames(); ++i) sum += l[i] * l[i] + r[i] * r[i];
    return static_cast<float>(std::sqrt(sum / (2.0 * static_cast<double>(Frames()))));
}

// A xorshift generator. The state must never be zero, because zero shifts to zero and each call
// would then return -1.
float Noise::Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
}

namespace {
// The correction that smooths a step of the waveform at phase 0.
float PolyBlep(float t, float dt) {
    // Just after the jump the correction runs from -1 to 0 over one sample step; the branch below
    // runs from 0 to 1 just before it. Elsewhere in the cycle it is 0.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}
// floor makes this work for negative phases too: -0.25 becomes 0.75.
float Wrap(float phase) { return phase - std::floor(phase); }
}  // namespace

// The raw wave falls from 1 to -1 at the wrap; with the correction both sides meet at 0, which
// softens the aliasing of a hard edge.
float SawAt(float phase, float step) { return 2 * phase - 1 - PolyBlep(phase, step); }

float PulseAt(float phase, float step, float width) {
    float value = phase < width ? 1.0f : -1.0f;
    // One correction for the rising edge at phase 0 and one of opposite sign for the falling edge,
    // shifted so that phase = width maps to 0. At width 0.25 and phase 0.25 this gives -1 + 0 -
    // (-1) = 0.
    return value + PolyBlep(phase, step) - PolyBlep(Wrap(phase - width + 1), step);
}

// Runs from 1 at phase 0 to -1 at 0.5 and back; having no jump, it needs no correction.
float TriangleAt(float phase) { return 4 * std::abs(phase - 0.5f) - 1; }

float SineAt(float phase) { return std::sin(2 * Pi * phase); }

float Adsr::Level(float t, float gate) const {
    auto held = [this](float time) {
        // The strict comparisons also cover an attack or decay of zero: the branch is skipped and
        // nothing is divided by zero.
        if (time < attack) return time / attack;
        time -= attack;
        if (time < decay) return 1 - (1 - sustain) * (time / decay);
        return sustain;
    };
    if (t < 0) return 0;
    if (t < gate) return held(t);
    float fromRelease = t - gate;
    // Returns before the division below when release is zero.
    if (fromRelease >= release) return 0;
    // An exponential-looking release that still reaches zero.
    float x = 1 - fromRelease / release;
    // The release falls from the level reached at the gate, even in mid-attack: attack 0.1 and
    // gate 0.05 give 0.5, and halfway through the release 0.5 · 0.25 = 0.125.
    return held(gate) * x * x;
}

float Svf::Process(float in, float cutoffHz, float resonance) {
    // The trapezoidal (zero-delay feedback) form: stable at every cutoff and resonance.
    const float g = std::tan(Pi * std::clamp(cutoffHz, 10.0f, SampleRate * 0.45f) / SampleRate);
    // Damping goes from 2 down to 0.195 at the highest resonance; the clamp keeps it above zero,
    // where the filter would ring without end.
    const float k = 2 - 1.9f * std::clamp(resonance, 0.0f, 0.95f);
    const float a1 = 1 / (1 + g * (g + k)), a2 = g * a1, a3 = g * a2;
    const float v3 = in - _low;
    const float v1 = a1 * _band + a2 * v3;
    const float v2 = _low + a2 * _band + a3 * v3;
    // The states change only after v1 and v2 are computed, as both need the old values.
    _band = 2 * v1 - _band;
    _low = 2 * v2 - _low;
    switch (_mode) {
        case Mode::LowPass: return v2;
        case Mode::HighPass: return in - k * v1 - v2;
        case Mode::BandPass: return v1;
    }
    return v2;
}

float OnePole::LowPass(float in, float cutoffHz) {
    // The share of the distance to the input covered per sample: 0 at a cutoff of 0, near 1 at
    // high cutoffs.
    float a = 1 - std::exp(-2 * Pi * cutoffHz / SampleRate);
    _state += a * (in - _state);
    return _state;
}

namespace {

class Comb {
public:
    explicit Comb(std::size_t length) : _line(length) {}
    float Process(float in, float feedback, float damping) {
        // Read before it is overwritten, so the sample is exactly one line length old.
        float out = _line[_index];
        // A low-pass inside the feedback path: with damping 0 all frequencies decay alike, and
        // higher values make the treble die sooner.
        _filter = out * (1 - damping) + _filter * damping;
        _line[_index] = in + _filter * feedback;
        _index = (_index + 1) % _line.size();
        return out;
    }

private:
    std::vector<float> _line;
    std::size_t _index = 0;
    float _filter = 0;
};

class Allpass {
public:
    explicit Allpass(std::size_t length) : _line(length) {}
    float Process(float in) {
        float delayed = _line[_index];
        // Subtracting the input while feeding half the delayed sample back smears the echoes in
        // time and adds to their density.
        float out = delayed - in;
        _line[_index] = in + delayed * 0.5f;
        _index = (_index + 1) % _line.size();
        return out;
    }

private:
    std::vector<float> _line;
    std::size_t _index = 0;
};

// Eight combs side by side build the decaying echoes, then four all-passes in a row blur them. The
// differing lengths keep the repeats from falling together. The output is as long as the input, so
// a tail needs silence at the end of the input to ring into.
std::vector<float> ReverbChannel(const std::vector<float>& in, float roomSize, float damping, std::size_t spread) {
    const std::size_t combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const std::size_t allpassLengths[] = {556, 441, 341, 225};
    std::vector<Comb> combs;
    for (std::size_t length : combLengths) combs.emplace_back(length + spread);
    std::vector<Allpass> allpasses;
    for (std::size_t length : allpassLengths) allpasses.emplace_back(length + spread);
    // 0.7 to 0.98 for a room size of 0 to 1; it must stay below 1 for the echoes to fade.
    float feedback = 0.7f + 0.28f * roomSize;
    std::vector<float> out(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        float x = in[i] * 0.015f;
        float sum = 0;
        for (auto& comb : combs) sum += comb.Process(x, feedback, damping);
        for (auto& allpass : allpasses) sum = allpass.Process(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

Stereo Reverb(const Stereo& in, float roomSize, float damping) {
    Stereo out;
    out.l = ReverbChannel(in.l, roomSize, damping, 0);
    out.r = ReverbChannel(in.r, roomSize, damping, 23);
    return out;
}

Stereo PingPongDelay(const Stereo& in, float delaySeconds, float feedback, float toneHz) {
    // At least one frame, because the index is taken modulo the length.
    std::size_t length = std::max<std::size_t>(1, Samples(delaySeconds));
    std::vector<float> left(length), right(length);
    OnePole toneL, toneR;
    Stereo out(in.Frames());
    std::size_t index = 0;
    for (std::size_t i = 0; i < in.Frames(); ++i) {
        // Both lines are read before either is written. An impulse is heard on the left after one
        // delay, on the right after two at feedback, on the left after three at feedback², each
        // time duller from the tone filter. The dry signal is not in the output.
        float dl = left[index], dr = right[index];
        out.l[i] = dl;
        out.r[i] = dr;
        // The input enters on the left; each echo crosses over.
        left[index] = toneL.LowPass((in.l[i] + in.r[i]) * 0.5f + dr * feedback, toneHz);
        right[index] = toneR.LowPass(dl * feedback, toneHz);
        index = (index + 1) % length;
    }
    return out;
}

void Limit(Stereo& buffer, float ceiling, float releaseSeconds) {
    // A look-ahead of a few milliseconds lets the gain fall before the peak arrives.
    const std::size_t lookAhead = Samples(0.004f);
    const std::size_t n = buffer.Frames();
    std::vector<float> needed(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        float peak = std::max(std::abs(buffer.l[i]), std::abs(buffer.r[i]));
        if (peak > ceiling) needed[i] = ceiling / peak;
    }
    // The gain at each frame is the smallest needed within the look-ahead, ramped down linearly.
    std::vector<float> gain(n, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        if (needed[i] >= 1) continue;
        std::size_t start = i >= lookAhead ? i - lookAhead : 0;
        for (std::size_t j = start; j <= i; ++j) {
            // A needed gain of 0.5 over four frames ramps 0.875, 0.75, 0.625, 0.5, reaching it on
            // the peak itself. Where the ramps of several peaks overlap, the smallest gain wins.
            float ramp = 1 - (1 - needed[i]) * static_cast<float>(j - start + 1) / static_cast<float>(i - start + 1);
            gain[j] = std::min(gain[j], ramp);
        }
    }
    const float release = 1 - std::exp(-1.0f / (releaseSeconds * SampleRate));
    float current = 1;
    for (std::size_t i = 0; i < n; ++i) {
        // Downward the gain is followed at once, as the ramp is already smooth; upward it recovers
        // exponentially. It never exceeds gain[i], so the clamps below have only rounding errors
        // to catch.
        current = gain[i] < current ? gain[i] : current + (gain[i] - current) * release;
        buffer.l[i] = std::clamp(buffer.l[i] * current, -ceiling, ceiling);
        buffer.r[i] = std::clamp(buffer.r[i] * current, -ceiling, ceiling);
    }
}

void FoldTail(Stereo& buffer, std::size_t frames) {
    // Nothing to fold: a short buffer is padded with silence to the loop length.
    if (buffer.Frames() <= frames) {
        buffer.Resize(frames);
        return;
    }
    for (std::size_t i = frames; i < buffer.Frames(); ++i) {
        // The modulo wraps a tail longer than the loop several times: with 4 frames, frame 9 lands
        // on (9 - 4) % 4 = 1.
        buffer.l[(i - frames) % frames] += buffer.l[i];
        buffer.r[(i - frames) % frames] += buffer.r[i];
    }
    buffer.Resize(frames);
}

void RemoveDc(Stereo& buffer, bool isLoop) {
    for (auto* channel : {&buffer.l, &buffer.r}) {
        // Run twice over a loop, so the filter has settled when it starts again from the top.
        float previousIn = 0, previousOut = 0;
        // A one-shot starts at pass 1 and is filtered once. For a loop, the result of pass 0 is
        // dropped and just the filter state carries over into pass 1.
        for (int pass = isLoop ? 0 : 1; pass < 2; ++pass) {
            std::vector<float> out(channel->size());
            for (std::size_t i = 0; i < channel->size(); ++i) {
                float in = (*channel)[i];
                previousOut = in - previousIn + 0.9995f * previousOut;
                previousIn = in;
                out[i] = previousOut;
            }
            if (pass == 1) *channel = std::move(out);
        }
    }
}

void Declick(Stereo& buffer, float seconds) {
    // Capped at half the buffer so that the fades never overlap. When n is 0 the loop does not
    // run, so the division by n is not reached.
    std::size_t n = std::min(Samples(seconds), buffer.Frames() / 2);
    for (std::size_t i = 0; i < n; ++i) {
        float g = static_cast<float>(i) / static_cast<float>(n);
        std::size_t end = buffer.Frames() - 1 - i;
        buffer.l[i] *= g;
        buffer.r[i] *= g;
        buffer.l[end] *= g;
        buffer.r[end] *= g;
    }
}

}  // namespace synth
