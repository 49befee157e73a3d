#include "Effects.h"

#include <algorithm>
#include <cmath>

#include "Instruments.h"

namespace synth::effects {

namespace {

// Runs `sample(t)` over `seconds`.
template <class Sample>
std::vector<float> Make(float seconds, Sample sample) {
    std::vector<float> out(Samples(seconds));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(Seconds(i));
    return out;
}

// A frequency that glides from `from` to `to` with time constant `tau`; its phase is kept by the caller.
float Glide(float from, float to, float t, float tau) { return to + (from - to) * std::exp(-t / tau); }

}  // namespace

Stereo Finish(std::vector<float> mono, float peakDb) {
    Stereo out;
    out.l = mono;
    out.r = std::move(mono);
    Declick(out, 0.002f);
    float peak = out.Peak();
    out.Scale(peak > 0 ? DbToGain(peakDb) / peak : 0);
    return out;
}

// Soft and short, since it repeats several times a second: a falling sine blip.
Stereo PlayerShot() {
    float phase = 0, sub = 0;
    Noise noise(11);
    Svf air(Svf::Mode::HighPass);
    return Finish(Make(0.09f, [&](float t) {
        float hz = Glide(1500, 620, t, 0.025f);
        phase += hz / SampleRate;
        sub += hz * 0.5f / SampleRate;
        float tone = 0.75f * SineAt(phase) + 0.25f * TriangleAt(sub - std::floor(sub));
        float puff = air.Process(noise.Next(), 5000, 0.1f) * std::exp(-t / 0.006f) * 0.4f;
        return (tone * std::exp(-t / 0.028f) + puff) * std::min(1.0f, t / 0.002f);
    }), -20);
}

// The hero hurt: a crunch falling in pitch over a low thump.
Stereo PlayerHit() {
    float square = 0, thump = 0;
    Noise noise(23);
    Svf crunch;
    return Finish(Make(0.42f, [&](float t) {
        float hz = Glide(420, 85, t, 0.08f);
        square += hz / SampleRate;
        square -= std::floor(square);
        thump += Glide(140, 55, t, 0.05f) / SampleRate;
        float body = PulseAt(square, hz / SampleRate, 0.4f) * std::exp(-t / 0.12f) * 0.45f;
        float grit = crunch.Process(noise.Next(), Glide(5000, 400, t, 0.07f), 0.3f) * std::exp(-t / 0.09f);
        float low = SineAt(thump) * std::exp(-t / 0.14f);
        return std::tanh(1.8f * (body + grit + low));
    }), -7);
}

// A hit on the boss: a quiet, dry tick that can sound many times a second without tiring.
Stereo BossHit() {
    float phase = 0;
    Noise noise(37);
    Svf band(Svf::Mode::BandPass);
    return Finish(Make(0.07f, [&](float t) {
        phase += Glide(700, 320, t, 0.012f) / SampleRate;
        float tick = band.Process(noise.Next(), 2200, 0.5f) * std::exp(-t / 0.008f);
        float knock = SineAt(phase) * std::exp(-t / 0.018f) * 0.8f;
        return tick + knock;
    }), -21);
}

// A step around the ring: a short airy whoosh rising through a band-pass.
Stereo Step() {
    Noise noise(41);
    Svf band(Svf::Mode::BandPass);
    const float length = 0.12f;
    return Finish(Make(length, [&](float t) {
        float x = t / length;
        float shape = std::sin(Pi * x) * std::sin(Pi * x);
        return band.Process(noise.Next(), 500 + 2200 * x, 0.45f) * shape;
    }), -19);
}

// A bullet meeting the floor: a soft low thud with a little dust.
Stereo BulletLand() {
    float phase = 0;
    Noise noise(53);
    Svf dust;
    return Finish(Make(0.22f, [&](float t) {
        phase += Glide(190, 55, t, 0.03f) / SampleRate;
        float body = SineAt(phase) * std::exp(-t / 0.07f);
        float grit = dust.Process(noise.Next(), 1400, 0.1f) * std::exp(-t / 0.03f) * 0.5f;
        return std::tanh(1.4f * (body + grit)) * std::min(1.0f, t / 0.001f);
    }), -14);
}

// A bomb bursting: a noise blast closing down over a sub thump.
Stereo BulletBurst() {
    float phase = 0;
    Noise noise(67);
    Svf blast;
    return Finish(Make(0.7f, [&](float t) {
        phase += Glide(110, 38, t, 0.08f) / SampleRate;
        float roar = blast.Process(noise.Next(), Glide(3500, 180, t, 0.12f), 0.2f) * std::exp(-t / 0.18f);
        float sub = SineAt(phase) * std::exp(-t / 0.2f);
        return std::tanh(2.0f * (roar + sub)) * std::min(1.0f, t / 0.002f);
    }), -9);
}

// A warning circle on the floor: a small glassy chime, rising a fourth.
Stereo Warning() {
    auto first = instruments::Bell({1318.5f, 0.05f, 0.8f, 3});
    auto second = instruments::Bell({1760.0f, 0.1f, 0.6f, 5});
    std::vector<float> out(Samples(0.38f));
    for (std::size_t i = 0; i < out.size(); ++i) {
        float t = Seconds(i);
        float a = i < first.size() ? first[i] : 0;
        std::size_t j = i >= Samples(0.06f) ? i - Samples(0.06f) : 0;
        float b = i >= Samples(0.06f) && j < second.size() ? second[j] : 0;
        out[i] = (a + b) * std::exp(-t / 0.12f);
    }
    return Finish(out, -20);
}

// An interface click: a tiny bright tick.
Stereo Click() {
    float phase = 0;
    Noise noise(71);
    Svf air(Svf::Mode::HighPass);
    return Finish(Make(0.04f, [&](float t) {
        phase += 2300.0f / SampleRate;
        return SineAt(phase) * std::exp(-t / 0.006f) + air.Process(noise.Next(), 6000, 0.1f) * std::exp(-t / 0.002f) * 0.5f;
    }), -15);
}

}  // namespace synth::effects
