#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine::ui {
class Text;
}

namespace ui::screens::menu {

// The words under the menu's swipe hint, in the player's own terms: the swipe
// for fingers, the key for a keyboard, a pad or a mouse. It follows whatever
// was used last.
class PlayHint : public engine::Cloneable<PlayHint> {
public:
    static constexpr const char* Table = "Menu";

    engine::Ref<engine::ui::Text> text;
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
