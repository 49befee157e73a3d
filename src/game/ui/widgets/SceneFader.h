#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "rx/SubscriptionBag.h"
#include "tween/Tween.h"

namespace engine::ui {
class CanvasGroup;
class Image;
}  // namespace engine::ui

namespace ui::widgets {

// The run's one curtain between scenes (made by "Boot", kept across loads): a
// black screen over everything that every newly opened scene rises out of,
// and that the menus' own moves fall into before they load. It runs in real
// time, so a paused game fades as well. Every `common::SceneLoading::Load` goes through it.
class SceneFader : public engine::Cloneable<SceneFader> {
public:
    static constexpr float FadeOutInSec = 0.25f;
    static constexpr float FadeInInSec = 0.35f;

    // Over the whole screen, above every panel.
    engine::Ref<engine::ui::Image> blackScreen;
    // The curtain's own group: it takes touches and back only while it falls.
    engine::Ref<engine::ui::CanvasGroup> group;

    // The run's fader; null before "Boot" made it and once it is destroyed.
    static SceneFader* Instance();
    void FadeOutAndLoad(const std::string& scene);
    // Black or on its way to black: the next scene is coming.
    bool IsLoading() const { return _isLoading; }

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroyed() override;

private:
    void FadeIn();
    void SetBlocking(bool blocking);
    void SetAlpha(float alpha);

    engine::Fresh<tween::Tween> _fade;
    engine::Fresh<rx::SubscriptionBag> _subscriptions;
    bool _isLoading = false;
};

}  // namespace ui::widgets
