#pragma once

#include <gtest/gtest.h>

#include "engine/HeadlessInput.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace enginetest {

// A world on a 540x960 screen (half the reference: one canvas unit is half a
// pixel) with a canvas and a headless finger to tap with.
class UiFixture : public testing::Test {
protected:
    UiFixture() {
        world.SetInputBackend(&input);
        world.Service<engine::Screen>().SetSize(540, 960);
        canvas = &engine::ui::CreateCanvas(world, "Canvas");
    }

    // An element with a picture that takes pointer events, placed in canvas units.
    engine::ui::RectTransform& Box(engine::SceneObject& parent, const char* name, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size) {
        auto& rect = engine::ui::CreateElement(parent, name);
        rect.Place(anchor, position, size);
        rect.Object().AddComponent<engine::ui::Image>();
        return rect;
    }
    engine::SceneObject& Root() { return canvas->Object(); }

    void Frame() { world.Step(1.0f / 60); }
    // Down in one frame, up in the next, at a screen pixel.
    void Tap(engine::Vec2 screen, int finger = 1) {
        input.TouchDown(finger, screen);
        Frame();
        input.TouchUp(finger);
        Frame();
    }
    void Tap(const engine::ui::RectTransform& rect) { Tap(ScreenCentre(rect)); }
    engine::Vec2 ScreenCentre(const engine::ui::RectTransform& rect) {
        engine::ui::Canvas::LayoutAll(world);
        return rect.ScreenRect().Center();
    }
    void Press(engine::Key key) {
        input.PressKey(key);
        Frame();
        input.ReleaseKey(key);
        Frame();
    }

    engine::World world;
    engine::HeadlessInput input;
    engine::ui::Canvas* canvas = nullptr;
};

}  // namespace enginetest
