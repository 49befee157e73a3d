#pragma once

#include "engine/Ref.h"
#include "game/ui/screens/game/OutcomeScreen.h"

namespace ui::screens::game {

// The panel of a won battle: on to the next battle (after a second), the same
// battle again, or back to the menu.
class WinScreen : public engine::Cloneable<WinScreen, OutcomeScreen> {
public:
    engine::Ref<engine::ui::Button> continueButton;
    engine::Ref<engine::ui::Button> restartButton;
    engine::Ref<engine::ui::Button> backToMenuButton;

    void Retry();

protected:
    void ConnectButtons(rx::SubscriptionBag& bag) override;
    std::vector<engine::ui::Button*> HeldButtons() const override { return {continueButton.Get()}; }
    bool SearchesPreviewInChildren() const override { return true; }
};

}  // namespace ui::screens::game
