#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Graphic;

// A control: something a finger, the mouse or the focus can act on. It shows
// its state on its target graphic (a tint, and a sprite of its own where one is
// given) and reacts in size: a little larger while hovered or focused, smaller
// while pressed. The state changes ease in real time, so controls answer while
// the game is paused.
class Selectable : public Component, public PointerHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Disabled };

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color normalColor = Color::White();
    Color highlightedColor{1.08f, 1.08f, 1.08f, 1};
    Color pressedColor{0.82f, 0.82f, 0.86f, 1};
    Color disabledColor{0.55f, 0.55f, 0.6f, 0.6f};
    // Shown in place of the target image's own sprite in these states; empty keeps it.
    Sprite pressedSprite;
    Sprite disabledSprite;
    float highlightedScale = 1.05f;
    float pressedScale = 0.93f;
    // Shown while the control has the keyboard or pad focus.
    Ref<SceneObject> focusFrame;

    // Interactable itself and in every canvas group above it.
    bool IsInteractable() const;
    State CurrentState() const;

    // Keys: Enter on the focused control, and an arrow; true when the control
    // used the arrow itself (a slider), false to let the focus move.
    virtual void OnSubmit() {}
    virtual bool OnMove(Vec2 direction) { return false; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

protected:
    void OnDisable() override;
    void LateUpdate() override;

private:
    int _pressCount = 0;
    Sprite _restSprite;
    bool _restSpriteKnown = false;
    Color _shownTint = Color::White();
    float _shownScale = 1;
    bool _lookShown = false;
};

}  // namespace engine::ui
