#pragma once

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "tween/Sequence.h"

namespace engine::ui {
class Selectable;
}

namespace ui::screens::base {

// A full-screen panel. Shown, its object is active (its own when-shown and
// first-frame work runs); hidden, inactive. A panel with a canvas group fades
// in and out, its window pops up from a little smaller, and the control it
// names gets the focus, all in real time so a paused game still animates its
// menus. While it fades out it takes no input.
class Screen : public engine::Cloneable<Screen> {
public:
    // The card of the panel that pops in; none keeps the panel still.
    engine::Ref<engine::SceneObject> window;
    // Focused when the panel comes up, so keys and the pad work at once.
    engine::Ref<engine::ui::Selectable> firstSelected;

    void Show(bool show);
    // Active and not on its way out.
    bool IsShown() const;

protected:
    // As the panel starts to come up (true) or to go away (false), before its fade.
    virtual void OnShowing(bool /*show*/) {}
    void OnDestroyed() override;

private:
    engine::Fresh<tween::Sequence> _transition;
    bool _hiding = false;
};

}  // namespace ui::screens::base
