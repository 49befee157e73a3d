#include "game/ui/screens/menu/PlayHint.h"

#include "engine/Input.h"
#include "engine/Key.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

namespace ui::screens::menu {

namespace {

bool AnyKeyPressed(const engine::Input& input) {
    for (int key = 0; key < engine::KeyCount; ++key)
        if (input.WasKeyPressed(static_cast<engine::Key>(key))) return true;
    return false;
}

}  // namespace

void PlayHint::Start() {
    // A pointer resting over the window means a desktop, where the keys come first.
    Show(GetWorld().GetInput().MousePosition().has_value());
}

void PlayHint::Update() {
    const engine::Input& input = GetWorld().GetInput();
    if (AnyKeyPressed(input))
        Show(true);
    else if (input.TouchCount() > 0 && !input.MousePosition())
        Show(false);
}

void PlayHint::Show(bool keys) {
    auto* label = text.Get();
    if (!label || (keys == _showsKeys && !label->entry.empty())) return;
    _showsKeys = keys;
    label->Localised(table, keys ? keysEntry : touchEntry);
}

}  // namespace ui::screens::menu
