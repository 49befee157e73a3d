#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace synth {

// A note as an instrument plays it: pitch, how long it is held and how hard.
struct Note {
    float hz;
    float gateSeconds;
    float velocity = 1;
    std::uint32_t seed = 1;  // for the instruments that breathe a little noise
};

// Renders one note, release tail included, as mono samples.
using Instrument = std::function<std::vector<float>(const Note&)>;

namespace instruments {

// Plucked string (Karplus-Strong): bright at the attack, mellowing as it rings.
std::vector<float> Pluck(const Note& note);
// Three detuned saws and a sub sine under a slowly breathing low-pass; slow attack and release.
std::vector<float> Pad(const Note& note);
// A warm pad with a rounder, lower filter, for the menu.
std::vector<float> SoftPad(const Note& note);
// Saw and square with a snappy filter envelope, and a sine under them.
std::vector<float> Bass(const Note& note);
// A pulse and a saw with delayed vibrato: the battle's melody voice.
std::vector<float> Lead(const Note& note);
// A breathy triangle-and-sine flute with vibrato: the menu's melody voice.
std::vector<float> Flute(const Note& note);
// Two-operator FM bell: metallic at the strike, pure as it fades.
std::vector<float> Bell(const Note& note);
// Saw stack with a swelling filter: fanfare brass.
std::vector<float> Brass(const Note& note);

std::vector<float> Kick(const Note& note);
std::vector<float> Snare(const Note& note);
std::vector<float> HatClosed(const Note& note);
std::vector<float> HatOpen(const Note& note);
std::vector<float> Crash(const Note& note);
std::vector<float> Tom(const Note& note);
// White noise swept upwards through a band-pass: the rise before a hit.
std::vector<float> Riser(const Note& note);

}  // namespace instruments
}  // namespace synth
