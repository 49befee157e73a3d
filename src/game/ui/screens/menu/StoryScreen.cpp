/*
 * Shows the story's pages one after another, then darkens the screen and loads the next scene.
 * Start translates the pages into _translatedPages and shows the current one; Next moves
 * _currentId on and calls Init, or turns to NextScene once IsLast holds. Two tweens run apart from
 * each other, _pageFade for a page coming in and _fade for the way out. Their callbacks use this
 * object, so both are killed when it is destroyed.
 */
#include "game/ui/screens/menu/StoryScreen.h"

#include "engine/Input.h"
#include "engine/Localization.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/sound/AudioManager.h"
#include "tween/ValueTweens.h"

namespace ui::screens::menu {

void StoryScreen::Start() {
    if (auto* black = blackScreen.Get()) {
        black->Object().SetActive(false);
        black->color.a = 0;
    }
    auto& texts = engine::Localization::Instance();
    _translatedPages.clear();
    // The texts are looked up once here, so pages keep the language that was selected when the
    // story started.
    for (const Pair& page : pages) _translatedPages.push_back({texts.GetString(Table, page.text), page.image});
    if (_currentId < static_cast<int>(_translatedPages.size())) Init(_translatedPages[_currentId]);
}

void StoryScreen::Update() {
    // A tap comes through the page's button; the keys turn the page as well.
    if (GetWorld().GetInput().WasKeyPressed(engine::Key::Space) ||
        GetWorld().Service<engine::ui::EventSystem>().WasSubmitPressed())
        Next();
}

void StoryScreen::OnDestroyed() {
    _fade->Kill();
    _pageFade->Kill();
}

// The size is made signed before 1 is taken off. With no pages the test is 0 >= -1, so Next goes
// straight to the next scene; with three pages it first holds at index 2.
bool StoryScreen::IsLast() const { return _currentId >= static_cast<int>(_translatedPages.size()) - 1; }

// A page can be turned while the one before is still fading in. The old fade is killed first, or
// two tweens would write the same alphas.
void StoryScreen::Init(const Pair& pair) {
    if (auto* picture = image.Get()) picture->sprite = pair.image;
    if (auto* label = text.Get()) label->text = pair.text;
    // The new page comes up out of the dark rather than jumping in.
    _pageFade->Kill();
    *_pageFade = tween::Float(0, 1, PageFadeInSec, [this](float alpha) {
                     if (auto* picture = image.Get()) picture->color.a = alpha;
                     if (auto* label = text.Get()) label->color.a = alpha;
                 }).SetTarget(*this);
}

void StoryScreen::Next() {
    if (IsLast()) {
        NextScene();
        return;
    }
    ++_currentId;
    Init(_translatedPages[_currentId]);
}

void StoryScreen::NextScene() {
    // Taps while the screen goes dark change nothing.
    if (_isLeaving) return;
    // Nothing sets this back, so the fade and the scene load it ends in are started once.
    _isLeaving = true;
    if (auto* audio = sound::AudioManager::Instance()) audio->StartFadeInMusic(nullptr);
    if (auto* black = blackScreen.Get()) black->Object().SetActive(true);
    *_fade = tween::Float(0, 1, FadeInSec, [this](float alpha) { SetBlackAlpha(alpha); })
                 .SetEase(tween::Ease::Linear)
                 .OnComplete([this] {
                     if (GetWorld().Scenes().IsRegistered(nextScene))
                         GetWorld().Scenes().LoadInBackground(nextScene);
                     else
                         engine::Log::Warning("story: there is no scene \"" + nextScene + "\" to go on to");
                 })
                 .SetTarget(*this);
}

void StoryScreen::SetBlackAlpha(float alpha) {
    if (auto* black = blackScreen.Get()) black->color.a = alpha;
}

}  // namespace ui::screens::menu
