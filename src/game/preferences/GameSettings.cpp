#include "game/preferences/GameSettings.h"

#include "engine/Localization.h"
#include "engine/Preferences.h"
#include "engine/Ref.h"
#include "engine/RunLongInstance.h"
#include "engine/World.h"

namespace preferences {

namespace {
engine::RunLongInstance<GameSettings> instance;
}  // namespace

GameSettings* GameSettings::Instance() { return instance.Get(); }

void GameSettings::OnCreate() {
    if (!instance.Claim(*this)) return;

    // An index that names no locale (a catalogue removed since) is logged and leaves the choice as it is.
    int languageId = engine::Preferences::Instance().GetInt(CurrentLanguageKey, NoLanguageChosen);
    if (languageId >= 0) engine::Localization::Instance().SelectLocale(languageId);
}

void GameSettings::SetLanguageId(int id) { engine::Preferences::Instance().SetInt(CurrentLanguageKey, id); }

}  // namespace preferences
