/*
 * Loads the boot scene with its content and reads the battle's status lines as the player sees
 * them. The test finds the texts by object name, then deals the deciding damage through the
 * GameController and checks that one short step updates the lines and locks the player.
 */
#include <gtest/gtest.h>

#include "content/BootScene.h"
#include "content/ContentRig.h"
#include "engine/TextRenderer.h"
#include "game/battle/GameController.h"
#include "game/common/Health.h"
#include "game/player/Player.h"

namespace {

// Returns the first text under the active scene's roots whose object has this name, or null if
// none has.
engine::TextRenderer* Line(engine::World& world, const char* name) {
    for (auto& root : world.Scenes().Active().Roots())
        for (auto* text : root->GetComponentsInChildren<engine::TextRenderer>())
            if (text->Object().name == name) return text;
    return nullptr;
}

TEST(BattleStatusText, ShowsHitPointsAndHoldsTheFightersOnceTheBattleIsDecided) {
    contenttest::ContentRig rig("status-text");
    rig.world.Scenes().LoadNow(content::BootScene::Name);
    rig.StepFor(0.1f);
    engine::TextRenderer* player = Line(rig.world, "Player");
    engine::TextRenderer* enemy = Line(rig.world, "Enemy");
    engine::TextRenderer* outcome = Line(rig.world, "Outcome");
    ASSERT_TRUE(player && enemy && outcome);
    EXPECT_EQ(player->text, "Hero \u2665\u2665\u2665");
    EXPECT_NE(enemy->text.find("/ 250"), std::string::npos) << enemy->text;
    EXPECT_TRUE(outcome->text.empty());

    battle::GameController* controller = nullptr;
    for (auto& root : rig.world.Scenes().Active().Roots())
        if (auto* found = root->GetComponent<battle::GameController>()) controller = found;
    ASSERT_NE(controller, nullptr);
    // The player line showed three hearts, so 3 damage takes the last of them and the line falls
    // to a dash.
    controller->PlayerHealth().Damage(3, true);
    rig.StepFor(0.02f);
    EXPECT_EQ(player->text, "Hero -");
    EXPECT_EQ(outcome->text, "Defeated   R: try again");
    EXPECT_TRUE(controller->player->IsLocked()) << "the fight stops with the outcome";
}

}  // namespace
