#pragma once

#include <vector>

#include "Score.h"

// The game's music, written as notes. A battle track is a list of sections played in turn.
namespace synth::tracks {

Song MenuTheme();
std::vector<Song> ChapterOne();
std::vector<Song> ChapterTwo();
std::vector<Song> ChapterThree();
Song BattleStart();
Song Win();
Song Defeat();

}  // namespace synth::tracks
