#pragma once

#include <vector>

#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/audio/AudioClip.h"
#include "game/common/TimeCounter.h"
#include "game/ui/screens/base/Screen.h"
#include "rx/SubscriptionBag.h"

namespace battle {
class GameController;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace ui::screens::game {

// What the win and defeat panels share. Shown, the panel plays its opening
// sound, mutes the music and locks both fighters; its held buttons come alive
// one second of game time later, so a tap meant for the battle cannot skip it.
// It shows the boss of the level. On destruction the music level is put back.
class OutcomeScreen : public base::Screen {
public:
    engine::Ref<battle::GameController> gameController;
    engine::Ref<engine::ui::Image> enemyPreview;
    engine::audio::Clip openingSound;

    OutcomeScreen();
    OutcomeScreen(const OutcomeScreen& other);

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

    // Buttons wired to their actions before the first frame.
    virtual void ConnectButtons(rx::SubscriptionBag& bag) = 0;
    // The buttons held for the first second.
    virtual std::vector<engine::ui::Button*> HeldButtons() const = 0;
    // The win panel looks for the boss's preview under the template's root as well.
    virtual bool SearchesPreviewInChildren() const = 0;

    void InitEnemyPreview();
    static void OnClick(engine::ui::Button* button, rx::SubscriptionBag& bag, std::function<void()> action);

private:
    static constexpr float EnableButtonDelayInSec = 1;

    common::TimeCounter _enableButtonTimer{EnableButtonDelayInSec};
    engine::Fresh<rx::SubscriptionBag> _buttonsDisposable;
};

}  // namespace ui::screens::game
