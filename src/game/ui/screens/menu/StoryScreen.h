#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "engine/Sprite.h"
#include "tween/Tween.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace ui::screens::menu {

// A story told in illustrated pages, one per tap (or Space, or Enter), that
// then fades to black with the music and goes on to the scene set for it.
class StoryScreen : public engine::Cloneable<StoryScreen> {
public:
    // The texts' string table.
    static constexpr const char* Table = "UI Localization";
    static constexpr float FadeInSec = 1;
    static constexpr float PageFadeInSec = 0.35f;

    struct Pair {
        // The key of the page's text in the table.
        std::string text;
        engine::Sprite image;
    };

    std::vector<Pair> pages;
    std::string nextScene;
    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Image> blackScreen;

    void Next();
    bool IsLast() const;
    void Init(const Pair& pair);
    void NextScene();
    int CurrentPage() const { return _currentId; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroyed() override;

private:
    void SetBlackAlpha(float alpha);

    std::vector<Pair> _translatedPages;
    int _currentId = 0;
    bool _isLeaving = false;
    engine::Fresh<tween::Tween> _fade;
    engine::Fresh<tween::Tween> _pageFade;
};

}  // namespace ui::screens::menu
