#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Input;
}
namespace engine::ui {
class Text;
}

namespace ui::screens::menu {

// Words that invite the player on in their own terms (the menu's swipe hint, a
// story's next page): the gesture for fingers, the click or drag for a mouse, the
// key for a keyboard and the button for a pad. They follow whatever was pressed last.
class PlayHint : public engine::Cloneable<PlayHint> {
public:
    enum class Way { Touch, Mouse, Keys, Gamepad };

    engine::Ref<engine::ui::Text> text;
    std::string table = "Menu";
    std::string touchEntry = "play_hint_touch";
    // Without its own entry the mouse reads the touch entry, and the pad the keys entry.
    std::string mouseEntry = "play_hint_mouse";
    std::string keysEntry = "play_hint_keys";
    std::string gamepadEntry = "play_hint_pad";

    // The way of the device of the newest press.
    static Way WayOf(const engine::Input& input);
    const std::string& EntryOf(Way way) const;

protected:
    void Start() override;
    void Update() override;

private:
    void Show(Way way);
};

}  // namespace ui::screens::menu
