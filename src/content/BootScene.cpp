#include "content/BootScene.h"

#include "content/Chapters.h"
#include "content/MainMenuScene.h"
#include "content/SoundSetup.h"
#include "content/ui/SceneCurtain.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/analytics/Analytics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/TextScale.h"
#include "game/preferences/OptionsPrefs.h"
#include "game/control/InputTypeWatcher.h"
#include "game/control/KeyBindings.h"
#include "game/control/joystick/JoystickSettingsWatcher.h"
#include "game/enemy/common/enemiesList/EnemiesList.h"
#include "game/preferences/GameSettings.h"

namespace content {

using enemy::common::enemiesList::EnemiesList;

void BootScene::Build(engine::World& world) {
    // The run's settings, first of all, so that every text is made in the chosen language.
    if (!preferences::GameSettings::Instance()) world.CreateObject("GameSettings").AddComponent<preferences::GameSettings>();
    // The analytics service starts with the run, so that it is ready by the first battle.
    if (!analytics::Analytics::Instance()) world.CreateObject("Analytics").AddComponent<analytics::Analytics>();
    // The run's one level list: made on the first boot, kept across loads after that.
    EnemiesList* enemiesList = EnemiesList::Instance();
    if (!enemiesList) enemiesList = &world.CreateObject("EnemiesList").AddComponent<EnemiesList>();
    Chapters::HandTo(*enemiesList, world);
    // The input type and joystick settings chosen for the run, there before any battle's controllers.
    if (!control::InputTypeWatcher::Instance()) world.CreateObject("InputTypeWatcher").AddComponent<control::InputTypeWatcher>();
    if (!control::joystick::JoystickSettingsWatcher::Instance())
        world.CreateObject("JoystickSettingsWatcher").AddComponent<control::joystick::JoystickSettingsWatcher>();
    // Back and submit in every panel follow the player's pause and confirm keys.
    control::KeyBindings::Load().ApplyTo(world.Service<engine::ui::EventSystem>());
    world.Service<engine::ui::TextScale>().factor = preferences::OptionsPrefs::GetTextScale();
    SoundSetup::AddAudioManager(world);
    ui::SceneCurtain::Add(world);
    world.Scenes().Load(MainMenuScene::Name);
}

}  // namespace content
