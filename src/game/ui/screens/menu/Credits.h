#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Vector.h"
#include "game/data/SceneNames.h"

namespace engine::ui {
class RectTransform;
}

namespace ui::screens::menu {

// The credits: a block of text that rises from below the screen to above it
// over `time` seconds once started, then, a tenth of that later, lets the
// music sink and goes back to the main menu.
class Credits : public engine::Cloneable<Credits> {
public:
    static constexpr const char* MainMenuScene = data::scenes::MainMenu;
    // The share of `time` past which the text has been gone long enough.
    static constexpr float EndShare = 1.1f;

    float time = 20;
    // The rectangle the text scrolls through.
    engine::Ref<engine::ui::RectTransform> parent;
    // The text block, hung from the parent's bottom-left corner by its centre.
    engine::Ref<engine::ui::RectTransform> credits;

    void StartCredits();
    bool IsStarted() const { return _isCreditsStarted; }

protected:
    void Start() override;
    void Update() override;

private:
    void Place(float share);

    engine::Vec2 _fromPosition;
    engine::Vec2 _toPosition;
    float _deltaTimeSum = 0;
    bool _isCreditsStarted = false;
};

}  // namespace ui::screens::menu
