#pragma once

#include <vector>

#include "engine/RandomGenerator.h"
#include "engine/Random.h"
#include "engine/audio/AudioClip.h"
#include "game/sound/music/Music.h"

namespace sound::music {

// A track drawn at random from `musicVariants`; `currentClip` plays when the list is empty.
class RandomMusic : public engine::Cloneable<RandomMusic, Music> {
public:
    RandomMusic() = default;
    // A copy draws its own numbers.
    RandomMusic(const RandomMusic& other)
        : engine::Cloneable<RandomMusic, Music>(other),
          musicVariants(other.musicVariants),
          currentClip(other.currentClip) {}

    std::vector<engine::audio::Clip> musicVariants;
    engine::audio::Clip currentClip;

protected:
    void Start() override;
    void PlayMusic() override;

private:
    engine::RandomGenerator _random{engine::Random::NextSeed()};
};

}  // namespace sound::music
