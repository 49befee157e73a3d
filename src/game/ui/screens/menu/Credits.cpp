#include "game/ui/screens/menu/Credits.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/sound/AudioManager.h"

namespace ui::screens::menu {

void Credits::Start() {
    auto* text = credits.Get();
    auto* area = parent.Get();
    if (!text || !area) return;
    // Its frames follow the sizes of the text and its area.
    GetWorld().Service<engine::ui::EventSystem>().KeepLaidOutFor(*this);
    engine::ui::Canvas::LayoutAll(GetWorld());
    engine::Vec2 size = text->Size();
    // From its top edge at the parent's bottom to its bottom edge at the parent's top.
    _fromPosition = {size.x * 0.5f, -size.y * 0.5f};
    _toPosition = {size.x * 0.5f, area->Size().y + size.y * 0.5f};
    Place(0);
    text->Object().SetActive(false);
}

void Credits::StartCredits() {
    if (auto* text = credits.Get()) text->Object().SetActive(true);
    _isCreditsStarted = true;
}

void Credits::Update() {
    if (!_isCreditsStarted) return;
    _deltaTimeSum += engine::Time::DeltaTime();
    // A window made taller while the text rises moves its top edge; the text still leaves through it.
    if (auto* area = parent.Get(); area && credits)
        _toPosition.y = area->Size().y + credits->Size().y * 0.5f;
    Place(std::clamp(_deltaTimeSum / time, 0.0f, 1.0f));
    if (_deltaTimeSum / time <= EndShare) return;
    _isCreditsStarted = false;
    engine::World& world = GetWorld();
    auto toMenu = [&world] {
        if (world.Scenes().IsRegistered(MainMenuScene)) world.Scenes().LoadInBackground(MainMenuScene);
    };
    if (auto* audio = sound::AudioManager::Instance())
        audio->StartFadeInMusic(toMenu);
    else
        toMenu();
}

void Credits::Place(float share) {
    if (auto* text = credits.Get()) text->anchoredPosition = _fromPosition + (_toPosition - _fromPosition) * share;
}

}  // namespace ui::screens::menu
