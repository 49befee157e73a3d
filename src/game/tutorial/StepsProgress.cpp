/*
 * Recolours the whole row from the counter at each update.
 */
#include "game/tutorial/StepsProgress.h"

#include "engine/ui/Image.h"
#include "game/tutorial/PlayerStepsCounter.h"

namespace tutorial {

void StepsProgress::Update() {
    const PlayerStepsCounter* steps = counter.Get();
    const int counted = steps ? steps->Counter() : 0;
    // A count of 2 lights gems 0 and 1; without a counter all stay dark.
    for (int i = 0; i < static_cast<int>(gems.size()); ++i)
        if (auto* gem = gems[i].Get()) gem->color = i < counted ? litColour : darkColour;
}

}  // namespace tutorial
