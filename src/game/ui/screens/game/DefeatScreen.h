#pragma once

#include "engine/Ref.h"
#include "game/ui/screens/game/OutcomeScreen.h"

namespace ui::screens::game {

// The panel of a lost battle: the main menu or another try, both after a second.
class DefeatScreen : public engine::Cloneable<DefeatScreen, OutcomeScreen> {
public:
    engine::Ref<engine::ui::Button> mainMenuButton;
    engine::Ref<engine::ui::Button> retryButton;

protected:
    void ConnectButtons(rx::SubscriptionBag& bag) override;
    std::vector<engine::ui::Button*> HeldButtons() const override {
        return {mainMenuButton.Get(), retryButton.Get()};
    }
    bool SearchesPreviewInChildren() const override { return false; }
};

}  // namespace ui::screens::game
