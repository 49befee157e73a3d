/*
 * Plays the hero's walk off the main menu as one tween sequence and then picks where the game
 * goes. Update or an outside caller starts it through GoForward, and OnWalkEnded runs when the
 * sequence completes. Reset and StandAside cut the sequence short and set the figure to the state
 * before or after a walk, both working from the position and scale remembered in Start.
 */
#include "game/ui/screens/menu/FakePlayer.h"

#include "engine/Input.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/common/SceneLoading.h"
#include "game/preferences/GameDataUtils.h"
#include "game/preferences/TutorialPrefs.h"
#include "game/sound/AudioManager.h"
#include "game/ui/screens/menu/MainMenuNavigator.h"
#include "tween/ObjectTweens.h"
#include "tween/ValueTweens.h"

namespace ui::screens::menu {

bool FakePlayer::IsTutorialNext() { return !preferences::TutorialPrefs::IsTutorialCompleted(); }

// Measured from the current position, so the path grows shorter while the figure walks.
std::array<engine::Vec3, 2> FakePlayer::Path() const { return {GetTransform().Position(), endPoint}; }

void FakePlayer::Start() {
    engine::Vec3 position = GetTransform().Position();
    // Depth is not kept: Reset puts the figure back at z 0.
    _startPos = {position.x, position.y};
    _startScale = GetTransform().LocalScale();
}

void FakePlayer::Update() {
    // Keys pressed in the settings or on the board are theirs, not the hero's.
    auto* navigator = mainMenuNavigator.Get();
    if (navigator && !navigator->IsMenuInFront()) return;
    const engine::Input& input = GetWorld().GetInput();
    // Enter belongs to a focused control once the keys have gone into the menu's buttons.
    engine::ui::Selectable* focused = GetWorld().Service<engine::ui::EventSystem>().Selected();
    // A focused control that is inactive or disabled does not claim Enter. Space starts the walk
    // whatever has the focus.
    bool enterIsOurs = !focused || !focused->IsActiveAndEnabled();
    if (input.WasKeyPressed(engine::Key::Space) || (enterIsOurs && input.WasKeyPressed(engine::Key::Enter)))
        GoForward();
}

// The sequence's callbacks capture this object, so it must not run on after it.
void FakePlayer::OnDestroyed() { _walk->Kill(); }

bool FakePlayer::IsWalking() const { return _walk->IsActive(); }

// Join runs the scaling alongside the path, and the fade waits for both. With the default
// durations of 1, the figure moves and shrinks for the first second, fades during the next, and
// OnWalkEnded follows at 2 seconds.
void FakePlayer::GoForward() {
    if (IsWalking()) return;
    *_walk = tween::NewSequence()
                 .Append(tween::PathTo(Object(), {endPoint}, moveDurationInSec))
                 .Join(tween::ScaleTo(Object(), _startScale * endScale, moveDurationInSec))
                 .Append(tween::Float(1, 0, fadeDurationInSec, [this](float alpha) { SetAlpha(alpha); })
                             .SetEase(tween::Ease::Linear))
                 .OnStart([this] {
                     if (auto* hint = arrowHint.Get()) hint->SetActive(false);
                     // No follow-up is passed, since OnWalkEnded decides what comes next.
                     if (auto* audio = sound::AudioManager::Instance()) audio->StartFadeInMusic(nullptr);
                 })
                 .OnComplete([this] { OnWalkEnded(); })
                 .SetTarget(*this);
}

void FakePlayer::OnWalkEnded() {
    if (!preferences::GameDataUtils::IsGameStoryWatched()) {
        // Stored first: a story left half-way is not shown again.
        preferences::GameDataUtils::SetGameStoryWatched(true);
        common::SceneLoading::Load(GetWorld(), IntroScene);
        return;
    }
    if (IsTutorialNext()) {
        common::SceneLoading::Load(GetWorld(), TutorialScene);
        return;
    }
    // The board opens in this same scene, so the figure stays transparent at its end point until
    // Reset.
    if (auto* navigator = mainMenuNavigator.Get()) navigator->OpenSelectLevel(true);
}

void FakePlayer::Reset() {
    // Killed first, or a running walk would overwrite the values set below.
    _walk->Kill();
    GetTransform().SetPosition({_startPos.x, _startPos.y, 0});
    GetTransform().SetLocalScale(_startScale);
    SetAlpha(1);
    if (auto* audio = sound::AudioManager::Instance(); audio && audio->IsMusicOn()) audio->ResetMusicVolume();
    if (auto* hint = arrowHint.Get()) hint->SetActive(true);
}

void FakePlayer::StandAside() {
    _walk->Kill();
    GetTransform().SetPosition(endPoint);
    // Taken from the start scale, not the current one, so a repeated call does not shrink the
    // figure further.
    GetTransform().SetLocalScale(_startScale * endScale);
    SetAlpha(0);
    if (auto* hint = arrowHint.Get()) hint->SetActive(false);
}

void FakePlayer::SetAlpha(float alpha) {
    // Writes the whole colour, so any tint on the two sprites becomes white.
    for (auto* renderer : {sprite.Get(), shadow.Get()})
        if (renderer) renderer->color = {1, 1, 1, alpha};
}

}  // namespace ui::screens::menu
