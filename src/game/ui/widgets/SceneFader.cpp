/*
 * Tweens a black image's alpha to hide scene changes: a load request darkens it, the scene is
 * loaded once it is fully black, and the active scene change that follows brightens it again. Both
 * directions share one tween slot, killed before each new fade so that two tweens never fight over
 * the alpha. The loading flag is raised by the fade out and lowered only by the fade in, which
 * also runs when the requested scene is not registered.
 */
#include "game/ui/widgets/SceneFader.h"

#include "engine/Log.h"
#include "engine/RunLongInstance.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/common/SceneLoading.h"
#include "tween/ValueTweens.h"

namespace ui::widgets {

namespace {
engine::RunLongInstance<SceneFader> instance;
}  // namespace

SceneFader* SceneFader::Instance() { return instance.Get(); }

void SceneFader::OnCreate() {
    instance.Claim(*this, engine::RunLongInstance<SceneFader>::Loser::Object);
    common::SceneLoading::SetCurtain([](const std::string& scene) {
        // The result tells the caller whether a fader took the request; without one, nothing is
        // loaded here.
        SceneFader* fader = Instance();
        if (fader) fader->FadeOutAndLoad(scene);
        return fader != nullptr;
    });
}

void SceneFader::Start() {
    SetAlpha(0);
    SetBlocking(false);
    GetWorld().Scenes().ObserveActiveSceneChanged().Subscribe([this](const std::string&) { FadeIn(); })
        .AddTo(*_subscriptions);
}

void SceneFader::OnDestroyed() {
    _fade->Kill();
    _subscriptions->Dispose();
}

void SceneFader::FadeOutAndLoad(const std::string& scene) {
    // A second request while the screen goes dark (a double tap) changes nothing.
    if (_isLoading) return;
    _isLoading = true;
    _fade->Kill();
    auto* black = blackScreen.Get();
    // Starting at the current alpha keeps the speed constant: caught at 0.4, the fade lasts 0.25 *
    // 0.6 = 0.15 s. Without an image it counts as already black, so the duration is 0.
    float from = black ? black->color.a : 1;
    // Falling, it takes the touches and the back meant for the scene it hides.
    SetBlocking(true);
    *_fade = tween::Float(from, 1, FadeOutInSec * (1 - from), [this](float alpha) { SetAlpha(alpha); })
                 .SetEase(tween::Ease::Linear)
                 .OnComplete([this, scene] {
                     if (GetWorld().Scenes().IsRegistered(scene)) {
                         GetWorld().Scenes().Load(scene);
                         return;
                     }
                     // Nothing to go to: the scene that is there comes back rather than staying dark.
                     engine::Log::Warning("scene curtain: there is no scene \"" + scene + "\" to load");
                     FadeIn();
                 })
                 .SetTarget(*this)
                 .SetIgnoreTimeScale();
}

void SceneFader::FadeIn() {
    _isLoading = false;
    _fade->Kill();
    SetAlpha(1);
    // Released before the brightening starts, so the new scene takes input during the fade.
    SetBlocking(false);
    *_fade = tween::Float(1, 0, FadeInInSec, [this](float alpha) { SetAlpha(alpha); })
                 .SetEase(tween::Ease::InQuad)
                 .SetTarget(*this)
                 .SetIgnoreTimeScale();
}

void SceneFader::SetBlocking(bool blocking) {
    if (auto* curtain = group.Get()) curtain->blocksRaycasts = blocking;
}

void SceneFader::SetAlpha(float alpha) {
    auto* black = blackScreen.Get();
    if (!black) return;
    black->color.a = alpha;
    black->Object().SetActive(alpha > 0);
}

}  // namespace ui::widgets
