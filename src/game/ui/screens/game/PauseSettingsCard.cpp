/*
 * Swaps a group of buttons for a settings card and back by switching two scene objects on and off.
 * No state is kept here: the card's own active flag is what IsOpen reads.
 */
#include "game/ui/screens/game/PauseSettingsCard.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"

namespace ui::screens::game {

void PauseSettingsCard::Open(const engine::Ref<engine::SceneObject>& buttons,
                             const engine::Ref<engine::SceneObject>& card) {
    engine::SceneObject* settings = card.Get();
    if (!settings) return;
    if (auto* group = buttons.Get()) group->SetActive(false);
    settings->SetActive(true);
}

void PauseSettingsCard::Close(engine::World& world, const engine::Ref<engine::SceneObject>& buttons,
                              const engine::Ref<engine::SceneObject>& card,
                              const engine::Ref<engine::ui::Button>& opener) {
    if (auto* settings = card.Get()) settings->SetActive(false);
    if (auto* group = buttons.Get()) group->SetActive(true);
    // The group is switched on first, so an opener inside it is active again by the time it takes
    // the focus.
    if (auto* button = opener.Get()) world.Service<engine::ui::EventSystem>().SetSelected(button);
}

bool PauseSettingsCard::IsOpen(const engine::Ref<engine::SceneObject>& card) {
    engine::SceneObject* settings = card.Get();
    // A missing card counts as closed.
    return settings && settings->ActiveSelf();
}

}  // namespace ui::screens::game
