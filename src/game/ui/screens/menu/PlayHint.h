#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace ui::screens::menu {

// Words that invite the player on in their own terms: the gesture for fingers,
// the key for a keyboard, a pad or a mouse (the menu's swipe hint, a story's
// next page). It follows whatever was used last.
class PlayHint : public engine::Cloneable<PlayHint> {
public:
    engine::Ref<engine::ui::Text> text;
    std::string table = "Menu";
    std::string touchEntry = "play_hint_touch";
    std::string keysEntry = "play_hint_keys";

protected:
    void Start() override;
    void Update() override;

private:
    void Show(bool keys);

    bool _showsKeys = false;
};

}  // namespace ui::screens::menu
