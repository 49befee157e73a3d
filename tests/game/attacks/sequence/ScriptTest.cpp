#include "game/attacks/sequence/Script.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "content/BulletTemplates.h"
#include "engine/CircleCollider.h"
#include "engine/Log.h"
#include "game/Ticker.h"
#include "game/attacks/BattleField.h"
#include "game/attacks/bullets/ProbeBullet.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"

namespace {

using namespace attacks::sequence::script;
using attacks::bullets::fromToBullet::PlainFromToBullet;
using Fired = std::pair<std::string, int>;

// A boss on a battle field that ticks one program every physics step.
class ScriptBoss : public ::testing::Test, public attacktest::BattleField {
protected:
    ScriptBoss() {
        auto& ticker = world.CreateObject("boss").AddComponent<game_test::Ticker>();
        ticker.onTick = [this] {
            ++ticks;
            program->Update();
        };
    }

    Item Record(std::string name) {
        return Do([this, name] { fired.emplace_back(name, ticks); });
    }

    std::vector<int> ShotAngles() {
        std::vector<int> angles;
        for (engine::SceneObject* shot : world.FindAllWithTag(content::BulletTemplates::Plain)) {
            engine::Vec2 to = shot->GetComponent<PlainFromToBullet>()->To();
            angles.push_back(common::FieldPositionHelper::FindNearestAngle(std::atan2(to.y, to.x) * 57.29578f));
        }
        return angles;
    }

    Item program;
    std::vector<Fired> fired;
    std::vector<int> warningTicks;
    int ticks = 0;
    engine::ScopedLogSink sink{[this](engine::LogLevel level, std::string_view) {
        if (level == engine::LogLevel::Warning) warningTicks.push_back(ticks);
    }};
};

// Each word makes the item it names: a one-shot wait warns when a lap comes round
// to it again, a repeated wait does not; a once-list inside a repeat runs its step
// a single time and lets the lap go on; Concat keeps the pieces' order.
TEST_F(ScriptBoss, WordsBuildTheItemsTheyName) {
    program = Repeat(Concat({{WaitOnce(0.04f), Record("a")},
                             {Once({Record("once")}), attacks::sequence::script::Wait(0.04f), Record("b")}}));

    Steps(23);

    // A 0.04 s wait is three steps; the once-list takes a second step to end.
    EXPECT_EQ(fired, (std::vector<Fired>{{"a", 4}, {"once", 5}, {"b", 10}, {"a", 14}, {"b", 19}, {"a", 23}}));
    EXPECT_EQ(warningTicks, (std::vector<int>{11, 20}));
}

// Aimed when the program reaches the step, not when it is built; a template
// that is gone by then fires nothing and the program goes on.
TEST_F(ScriptBoss, ShotsAreAimedWhenReachedAndAGoneTemplateFiresNothing) {
    engine::Ref<PlainFromToBullet> plain = Template<PlainFromToBullet>(content::BulletTemplates::Plain);
    program = Once({attacks::sequence::script::Wait(0.1f), ShotAtPlayer(plain), Record("after")});
    player.GetTransform().SetPosition(Cell(300).position);
    Steps(10);
    EXPECT_EQ(ShotAngles(), std::vector<int>{300});

    program = Once({ShotAtPlayer(engine::Ref<PlainFromToBullet>{}), Record("after")});
    Steps(3);
    EXPECT_EQ(ShotAngles().size(), 1u);
    EXPECT_EQ(fired.back(), (Fired{"after", 12}));
}

// The named options reach the bullet: its start, its speed and which ending runs
// which action; a missing template makes a step that only takes its tick.
TEST_F(ScriptBoss, OptionsReachTheBulletAndAMissingTemplateOnlyTakesItsTick) {
    bullettest::ProbeBullet& probe = bullettest::MakeProbeTemplate(world, "Probe", "Probe");
    engine::Ref<bullettest::ProbeBullet> ref(probe);
    engine::Ref<bullettest::ProbeBullet> missing;
    std::vector<std::string> endings;
    auto note = [&endings](std::string what) { return [&endings, what] { endings.push_back(what); }; };
    program = Once({ShotAt(missing, Cell(90)), PlaceOn(missing, Cell(90)), Record("after missing"),
                    ShotAt(ref, Cell(180), {.speed = 2, .from = Cell(0), .onLand = note("landed"), .onHit = note("shot hit")}),
                    PlaceOn(ref, Cell(90), {.onEnd = note("placed ended"), .onHit = note("placed hit")})});
    Steps(5);

    EXPECT_EQ(fired, (std::vector<Fired>{{"after missing", 3}}));
    EXPECT_EQ(*probe.shots, (std::vector<bullettest::ProbeShot>{{Cell(0), Cell(180), 2}, {Cell(90), Cell(90), 0}}));
    auto& wall = world.CreateObject("wall").AddComponent<engine::CircleCollider>();
    world.FindAllWithTag("Probe").back()->GetComponent<bullettest::ProbeBullet>()->OnTriggerEnter(wall);
    Steps(60);
    EXPECT_EQ(endings, (std::vector<std::string>{"placed hit", "landed"}));
}

}  // namespace
