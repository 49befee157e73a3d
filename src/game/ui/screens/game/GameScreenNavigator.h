#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"

namespace ui::screens::base {
class Screen;
}

namespace ui::screens::game {

// Shows and hides the battle's panels over the main screen. A battle never
// runs unseen: when the window loses the focus or the app goes to the
// background mid-battle, the pause panel comes up by itself.
class GameScreenNavigator : public engine::Cloneable<GameScreenNavigator> {
public:
    engine::Ref<base::Screen> mainScreen;
    engine::Ref<base::Screen> pauseScreen;
    engine::Ref<base::Screen> winScreen;
    engine::Ref<base::Screen> defeatScreen;
    // Holds the battle itself while shown: no pause comes over it.
    engine::Ref<base::Screen> welcomeScreen;

    void OpenPauseMenu(bool open);
    void OpenWin(bool open);
    void OpenDefeat(bool open);

protected:
    void OnCreate() override;
    void OnDestroyed() override;

private:
    static void Show(const engine::Ref<base::Screen>& screen, bool show);
    static bool IsShown(const engine::Ref<base::Screen>& screen);
    void OnFocusLost();

    engine::Fresh<rx::SubscriptionBag> _focusDisposable;
};

}  // namespace ui::screens::game
