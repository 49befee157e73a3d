/*
 * Brings a panel up or away by switching its object's active state and, where a canvas group
 * exists, running a single transition around that switch. Coming up, the object is activated
 * before it fades in; going away, it stays active until the fade ends. Each new transition kills
 * the previous one, so a panel can be reopened halfway through its fade-out.
 */
#include "game/ui/screens/base/Screen.h"

#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "tween/ObjectTweens.h"
#include "tween/ValueTweens.h"

namespace ui::screens::base {

namespace {

// Quick enough never to stand between a player and the game.
constexpr float FadeInInSec = 0.18f;
constexpr float PopInInSec = 0.32f;
constexpr float FadeOutInSec = 0.14f;
// The window grows from this share of its size with a slight overshoot.
constexpr float PopFromScale = 0.86f;

tween::Tween GroupAlphaTo(engine::ui::CanvasGroup& group, float alpha, float duration) {
    return tween::ToOf(group, [&group] { return group.alpha; }, [&group](float a) { group.alpha = a; }, alpha,
                       duration);
}

}  // namespace

// While fading out the object is still active but counts as hidden, so a second hide is ignored
// and a show is accepted.
bool Screen::IsShown() const { return Object().ActiveSelf() && !_hiding; }

void Screen::Show(bool show) {
    engine::SceneObject& object = Object();
    auto* group = object.GetComponent<engine::ui::CanvasGroup>();
    if (show) {
        if (IsShown()) return;
        // Without this, the callback of an unfinished fade-out would later switch off the panel
        // just reopened.
        _transition->Kill();
        _hiding = false;
        object.SetActive(true);
        OnShowing(true);
        if (auto* selectable = firstSelected.Get()) GetWorld().Service<engine::ui::EventSystem>().SetSelected(selectable);
        if (!group) return;
        group->interactable = true;
        group->alpha = 0;
        *_transition = tween::NewSequence().Append(GroupAlphaTo(*group, 1, FadeInInSec).SetEase(tween::Ease::OutQuad));
        if (engine::SceneObject* card = window.Get()) {
            card->GetTransform().SetLocalScale({PopFromScale, PopFromScale, 1});
            // Joined, the pop runs beside the fade: alpha is full after 0.18 seconds, the window
            // settles at 0.32.
            _transition->Join(tween::ScaleTo(*card, 1, PopInInSec).SetEase(tween::Ease::OutBack));
        }
        _transition->SetTarget(object).SetIgnoreTimeScale();
        return;
    }
    if (!IsShown()) return;
    _transition->Kill();
    OnShowing(false);
    if (!group) {
        object.SetActive(false);
        return;
    }
    _hiding = true;
    group->interactable = false;
    *_transition = tween::NewSequence()
                       .Append(GroupAlphaTo(*group, 0, FadeOutInSec).SetEase(tween::Ease::InQuad))
                       .AppendCallback([this] {
                           // Show(true) clears this too, but a panel later activated directly
                           // would otherwise not count as shown.
                           _hiding = false;
                           Object().SetActive(false);
                       })
                       .SetTarget(object)
                       .SetIgnoreTimeScale();
}

// The tweens hold this panel and its group by pointer and reference, so they must not outlive it.
void Screen::OnDestroyed() { _transition->Kill(); }

}  // namespace ui::screens::base
