/*
 * Brings a panel up in the active scene by finding its navigator among the root objects and
 * calling it, or, for a battle's end, by dealing the damage that ends it. Open sends the menu's
 * panels to OpenMenuPanel and handles the battle's own; both return false when the scene lacks
 * what they need.
 */
#include "app/ShotPanels.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/ui/screens/game/GameScreenNavigator.h"
#include "game/ui/screens/game/PauseScreen.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"
#include "game/ui/screens/settings/ControlsCard.h"
#include "game/ui/screens/settings/OptionsCard.h"
#include "game/ui/screens/settings/SettingsScreen.h"

namespace app {

namespace {

// Brings up a panel of the main menu as its buttons do. False when the scene is no main menu.
bool OpenMenuPanel(engine::World& world, const std::string& panel) {
    ui::screens::menu::MainMenuNavigator* navigator = nullptr;
    for (auto& root : world.Scenes().Active().Roots())
        if (!navigator) navigator = root->GetComponentInChildren<ui::screens::menu::MainMenuNavigator>();
    if (!navigator) return false;
    if (panel == "board") navigator->OpenSelectLevel(true);
    // The panels are nested, so "keys" passes through three steps: settings, then options, then
    // the controls card. Each needs the one before it open.
    if (panel == "settings" || panel == "options" || panel == "keys") navigator->OpenSettings(true);
    if (panel == "options" || panel == "keys")
        if (auto* settings = dynamic_cast<ui::screens::settings::SettingsScreen*>(navigator->settingsScreen.Get()))
            settings->OpenOptions(true);
    if (panel == "keys")
        for (auto& root : world.Scenes().Active().Roots())
            if (auto* options = root->GetComponentInChildren<ui::screens::settings::OptionsCard>())
                if (auto* keys = options->controls.Get()) keys->Open(true);
    return true;
}

}  // namespace

bool ShotPanels::IsMenus(const std::string& panel) {
    return panel == "board" || panel == "settings" || panel == "options" || panel == "keys";
}

bool ShotPanels::Open(engine::World& world, const std::string& panel) {
    if (IsMenus(panel)) return OpenMenuPanel(world, panel);
    battle::GameController* controller = nullptr;
    ui::screens::game::GameScreenNavigator* navigator = nullptr;
    for (auto& root : world.Scenes().Active().Roots()) {
        if (!controller) controller = root->GetComponentInChildren<battle::GameController>();
        if (!navigator) navigator = root->GetComponentInChildren<ui::screens::game::GameScreenNavigator>();
    }
    // Both are required whichever panel is asked for, though each branch uses just one.
    if (!controller || !navigator) return false;
    if (panel == "pause") {
        navigator->OpenPauseMenu(true);
    } else if (panel == "pause_settings") {
        // The settings are reached from the pause screen, so that opens first.
        navigator->OpenPauseMenu(true);
        if (auto* pause = dynamic_cast<ui::screens::game::PauseScreen*>(navigator->pauseScreen.Get())) pause->OnSettings();
    } else if (panel == "win") {
        // The enemy may not be ready yet, so the blow is dealt when it is, possibly after this
        // method has returned true. Damage equal to its current health takes all of it.
        controller->WaitForEnemyInit().Subscribe([](const engine::Ref<enemy::basis::EnemyBase>& enemy) {
            if (enemy && enemy->health) enemy->health->Damage(enemy->health->HealthCount(), true);
        });
    } else if (panel == "defeat") {
        controller->PlayerHealth().Damage(controller->PlayerHealth().HealthCount(), true);
    }
    // "welcome" matches no branch and still succeeds: the shot command asks for that panel through
    // BattleOptions before the scene opens.
    return true;
}

}  // namespace app
