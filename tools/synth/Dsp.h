#pragma once

#include <cstdint>
#include <vector>

// The building blocks of our synthesizer: a stereo buffer, oscillators, noise,
// envelopes, filters and a few effects. Everything is deterministic: the same
// score renders to the same samples on every machine.
namespace synth {

constexpr int SampleRate = 44100;
constexpr float Pi = 3.14159265358979f;

inline float Seconds(std::size_t samples) { return static_cast<float>(samples) / SampleRate; }
inline std::size_t Samples(float seconds) { return static_cast<std::size_t>(seconds * SampleRate + 0.5f); }
float MidiToHz(float midi);
float DbToGain(float db);

// Two channels of float samples, nominally within -1..1.
struct Stereo {
    std::vector<float> l, r;

    explicit Stereo(std::size_t frames = 0) : l(frames), r(frames) {}
    std::size_t Frames() const { return l.size(); }
    void Resize(std::size_t frames);
    // Adds `mono` at `offset` frames, panned from -1 (left) to 1 (right) with equal power.
    void AddMono(const std::vector<float>& mono, std::size_t offset, float gain, float pan);
    void Add(const Stereo& other, std::size_t offset, float gain);
    void Scale(float gain);
    float Peak() const;
    float Rms() const;
};

// A deterministic white-noise source (xorshift).
class Noise {
public:
    explicit Noise(std::uint32_t seed = 0x9e3779b9u) : _state(seed ? seed : 1) {}
    float Next();

private:
    std::uint32_t _state;
};

// Band-limited oscillators by phase (0..1) and phase step (frequency / rate), with PolyBLEP edges.
float SawAt(float phase, float step);
float PulseAt(float phase, float step, float width);
float TriangleAt(float phase);
float SineAt(float phase);

// Attack, decay, sustain level, release; `Level(t, gateSeconds)` for a note held that long.
struct Adsr {
    float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.2f;
    float Level(float t, float gate) const;
    float Length(float gate) const { return gate + release; }
};

// State-variable filter (low-, high- or band-pass) with resonance from 0 to 0.95.
class Svf {
public:
    enum class Mode { LowPass, HighPass, BandPass };
    explicit Svf(Mode mode = Mode::LowPass) : _mode(mode) {}
    float Process(float in, float cutoffHz, float resonance);

private:
    Mode _mode;
    float _low = 0, _band = 0;  // the integrators' states
};

class OnePole {
public:
    float LowPass(float in, float cutoffHz);

private:
    float _state = 0;
};

// A small room: parallel damped combs into series allpasses per channel, slightly apart for width.
Stereo Reverb(const Stereo& in, float roomSize, float damping);
// Echoes that alternate between the channels.
Stereo PingPongDelay(const Stereo& in, float delaySeconds, float feedback, float toneHz);
// A brick-wall peak limiter with instant attack and a smooth release; never exceeds `ceiling`.
void Limit(Stereo& buffer, float ceiling, float releaseSeconds);
// Keeps a loop seamless: what rings past `frames` is added back onto its start.
void FoldTail(Stereo& buffer, std::size_t frames);
// A high-pass far below hearing that takes away any offset of the mix from zero.
void RemoveDc(Stereo& buffer, bool isLoop);
// A short fade at the very start and end, so a clip never begins or ends on a click.
void Declick(Stereo& buffer, float seconds);

}  // namespace synth
