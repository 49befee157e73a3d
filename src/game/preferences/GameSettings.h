#pragma once

#include "engine/Component.h"

namespace preferences {

// The language the player chose, applied when the game starts. One lives for the
// whole run; the settings screen selects a locale itself and stores its index here.
class GameSettings : public engine::Cloneable<GameSettings> {
public:
    static constexpr const char* CurrentLanguageKey = "currentLang";
    // Stored until the player picks a language: the localisation's own choice holds.
    static constexpr int NoLanguageChosen = -1;

    // The first settings of the run; null before it is created and once it is destroyed.
    static GameSettings* Instance();

    // Stores the index of the chosen locale among the available ones; the selection stays as it is.
    static void SetLanguageId(int id);

protected:
    // The first settings become the instance, outlive scene loads and select the
    // stored language; a later one, brought by its scene being loaded again, removes itself.
    void OnCreate() override;
};

}  // namespace preferences
