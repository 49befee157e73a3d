#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Vector.h"
#include "game/data/SceneNames.h"
#include "tween/Sequence.h"

namespace ui::screens::menu {

class MainMenuNavigator;

// The hero standing on the main menu. Sent forward (Space, Enter while no
// control holds the focus, an upward swipe), it walks off to its end point,
// fades away while the music sinks, and then the game goes on: to the opening
// story the first time, to the tutorial until it is completed, and to the
// level board after that.
class FakePlayer : public engine::Cloneable<FakePlayer> {
public:
    static constexpr const char* IntroScene = data::scenes::Intro;
    static constexpr const char* TutorialScene = data::scenes::Tutorial;

    engine::Ref<engine::SceneObject> arrowHint;
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::SpriteRenderer> shadow;
    engine::Vec3 endPoint;
    float moveDurationInSec = 1;
    // The figure's scale at the end point, reached along the walk: smaller as it goes off into the distance.
    float endScale = 1;
    float fadeDurationInSec = 1;
    engine::Ref<MainMenuNavigator> mainMenuNavigator;

    // Whether the way into play leads through the tutorial battle now.
    static bool IsTutorialNext();

    // From where the figure stands to its end point.
    std::array<engine::Vec3, 2> Path() const;

    // Starts the walk; a walk under way goes on as it is.
    void GoForward();
    // Back at the start, opaque, the music up again (when it is on) and the hint shown.
    void Reset();
    // Gone as after a walk, without walking: the menu opened straight onto the level board.
    void StandAside();
    bool IsWalking() const;

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void SetAlpha(float alpha);
    void OnWalkEnded();

    engine::Vec2 _startPos;
    engine::Vec3 _startScale{1, 1, 1};
    engine::Fresh<tween::Sequence> _walk;
};

}  // namespace ui::screens::menu
