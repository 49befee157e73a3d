/*
 * Records completion one way: the setter can only write 1, and a missing key reads as not
 * completed.
 */
#include "game/preferences/TutorialPrefs.h"

#include "engine/Preferences.h"

namespace preferences {

bool TutorialPrefs::IsTutorialCompleted() { return engine::Preferences::Instance().GetInt(TutorialCompletedKey, 0) == 1; }

void TutorialPrefs::SetTutorialCompleted() { engine::Preferences::Instance().SetInt(TutorialCompletedKey, 1); }

}  // namespace preferences
