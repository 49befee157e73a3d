/*
 * Drives three widgets and the boss preview helper on a real world and canvas, and judges them by
 * the fields they leave on their scene objects. Each test builds its elements under the shared
 * canvas root and wires the widget's references by hand. The switch and the checkbox need one
 * world step before their first state can be read; after that, a toggle change shows within the
 * call that makes it.
 */
#include <gtest/gtest.h>

#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Elements.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/enemy/common/EnemyPreview.h"
#include "game/ui/screens/game/EnemyPreviewImage.h"
#include "game/ui/widgets/EnemyNameText.h"
#include "game/ui/widgets/SwitchBetween.h"
#include "game/ui/widgets/VolumeCheckbox.h"

namespace {

using engine::Vec2;

class WidgetsTest : public ::testing::Test {
protected:
    engine::ui::RectTransform& Element(engine::SceneObject& parent, const char* name) {
        return engine::ui::CreateElement(parent, name);
    }
    engine::World world;
    // Must stay below world: members are initialised in declaration order, and the canvas is
    // created inside that world.
    engine::SceneObject& root = engine::ui::CreateCanvas(world, "Canvas").Object();
};

TEST_F(WidgetsTest, SwitchMirrorsItsHandleAndDimsTheLabelItLeaves) {
    auto& switchRect = Element(root, "switch");
    auto& handle = Element(switchRect.Object(), "handle");
    // The authored offset sets the travel: +60 is the place for on, and its mirror image -60 is
    // the place for off.
    handle.anchoredPosition = {60, 0};
    auto& left = Element(switchRect.Object(), "left").Object().AddComponent<engine::ui::Text>();
    auto& right = Element(switchRect.Object(), "right").Object().AddComponent<engine::ui::Text>();
    auto& toggle = switchRect.Object().AddComponent<engine::ui::Toggle>();
    auto& widget = switchRect.Object().AddComponent<ui::widgets::SwitchBetween>();
    widget.handle = handle;
    widget.leftText = left;
    widget.rightText = right;
    world.Step(0.02f);  // its first drawing: off
    EXPECT_EQ(handle.anchoredPosition, (Vec2{-60, 0}));
    EXPECT_FLOAT_EQ(left.color.a, 1);
    EXPECT_FLOAT_EQ(right.color.a, 0.5f);
    // No step follows, so the widget has to redraw during SetIsOn: the handle returns to +60 and
    // the half alpha moves to the left label.
    toggle.SetIsOn(true);
    EXPECT_EQ(handle.anchoredPosition, (Vec2{60, 0}));
    EXPECT_FLOAT_EQ(left.color.a, 0.5f);
    EXPECT_FLOAT_EQ(right.color.a, 1);
}

TEST_F(WidgetsTest, CheckboxShowsOneOfItsTwoPictures) {
    auto& box = Element(root, "box");
    auto& on = Element(box.Object(), "on").Object();
    auto& off = Element(box.Object(), "off").Object();
    auto& toggle = box.Object().AddComponent<engine::ui::Toggle>();
    // Set silently and before the checkbox exists, so the first drawing has to read the toggle's
    // state instead of waiting for a notification.
    toggle.SetIsOnWithoutNotify(true);
    auto& checkbox = box.Object().AddComponent<ui::widgets::VolumeCheckbox>();
    checkbox.selected = on;
    checkbox.unselected = off;
    world.Step(0.02f);
    EXPECT_TRUE(on.ActiveSelf());
    EXPECT_FALSE(off.ActiveSelf());
    toggle.SetIsOn(false);
    EXPECT_FALSE(on.ActiveSelf());
    EXPECT_TRUE(off.ActiveSelf());
}

TEST_F(WidgetsTest, BossNamesReadAsTheirEntries) {
    // A capital starts a new word except at the front, so there is no leading underscore.
    EXPECT_EQ(ui::widgets::EnemyNameText::EntryOf("WolfMage"), "wolf_mage");
    EXPECT_EQ(ui::widgets::EnemyNameText::EntryOf("TutorialMage"), "tutorial_mage");
}

// A template without a preview sprite shows its body's sprite at 1.2 times its size; the
// sprites are unknown to the catalogue here, so only the factor shows.
TEST_F(WidgetsTest, APreviewlessBossShowsItsBodyLarger) {
    auto& image = Element(root, "preview").Object().AddComponent<engine::ui::Image>();
    image.Rect()->sizeDelta = {100, 50};
    auto& enemyTemplate = world.CreateObject("Boss");
    // Its enemyPreview stays unset for the first call, which is what sends the helper to the
    // body's renderer.
    enemyTemplate.AddComponent<enemy::common::EnemyPreview>();
    enemyTemplate.CreateChild("Body").AddComponent<engine::SpriteRenderer>().sprite = engine::Sprite{"body"};
    ui::screens::game::ShowEnemyPreview(image, enemyTemplate, true);
    EXPECT_EQ(image.sprite.name, "body");
    EXPECT_NEAR(image.Rect()->sizeDelta.x, 120, 1e-3f);
    EXPECT_NEAR(image.Rect()->sizeDelta.y, 60, 1e-3f);

    // Once a preview sprite is set it wins over the body's sprite, which is still there.
    enemyTemplate.GetComponent<enemy::common::EnemyPreview>()->enemyPreview = engine::Sprite{"portrait"};
    ui::screens::game::ShowEnemyPreview(image, enemyTemplate, false);
    EXPECT_EQ(image.sprite.name, "portrait");
}

}  // namespace
