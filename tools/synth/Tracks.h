#pragma once

#include "Score.h"

// The game's music, written as notes.
namespace synth::tracks {

Song MenuTheme();
Song ChapterOne();
Song ChapterTwo();
Song ChapterThree();
Song BattleStart();
Song Win();
Song Defeat();

}  // namespace synth::tracks
