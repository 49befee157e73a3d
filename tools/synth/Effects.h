#pragma once

#include "Dsp.h"

// The game's sound effects, each made from oscillators and noise.
namespace synth::effects {

Stereo PlayerShot();
Stereo PlayerHit();
Stereo BossHit();
Stereo Step();
Stereo BulletLand();
Stereo BulletBurst();
Stereo Warning();
Stereo Click();

// Brings an effect's loudest sample to `peakDb`, fades its ends, and makes it stereo.
Stereo Finish(std::vector<float> mono, float peakDb);

}  // namespace synth::effects
