#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "content/BulletTemplates.h"
#include "content/Layers.h"
#include "engine/Component.h"
#include "engine/Fresh.h"
#include "engine/Ref.h"
#include "game/attacks/BattleField.h"
#include "game/attacks/PatternMaker.h"
#include "game/attacks/bullets/AttackMaker.h"
#include "game/attacks/bullets/fromToBullet/PlainFromToBullet.h"
#include "game/attacks/sequence/AttackSequence.h"
#include "game/attacks/sequence/impl/Callback.h"
#include "game/attacks/sequence/impl/Wait.h"
#include "game/enemy/basis/EnemyBase.h"

namespace {

using attacks::bullets::AttackMaker;
using attacks::bullets::fromToBullet::PlainFromToBullet;
using attacks::sequence::AttackSequence;
using attacks::sequence::impl::Callback;
using attacks::sequence::impl::Wait;
using attacktest::Endings;

// A boss ticking every physics step: plain shots at the cell clockwise of the
// player, the player's cell and the cell counter-clockwise of it, 0.05 s apart;
// later one shot at the far side of the arena, which it clears by force 0.3 s on.
class TestBoss : public engine::Cloneable<TestBoss, enemy::basis::EnemyBase> {
public:
    engine::Ref<PlainFromToBullet> plainBullet;
    int ticks = 0;

protected:
    void Start() override {
        PlainFromToBullet& bullet = *plainBullet;
        *_program = std::make_shared<AttackSequence>(
            AttackSequence::Items{
                AttackMaker::FromToAttackSequence(bullet, attacks::PatternMaker::MakeSequencePattern(1, 3, false), 1,
                                                  0.05f),
                std::make_shared<Wait>(2, false),
                AttackMaker::FromToAttackSequence(bullet, attacktest::BattleField::Cell(90), 1, nullptr, nullptr),
                std::make_shared<Wait>(0.3f, false),
                Callback::From([this] { AttackMaker::DestroyAllBulletsByTag({plainBullet}); }),
            },
            false);
    }

    void FixedUpdate() override {
        if (IsLocked()) return;
        ++ticks;
        (*_program)->Update();
    }

private:
    engine::Fresh<std::shared_ptr<AttackSequence>> _program;
};

class AttackIntegrationTest : public ::testing::Test, public attacktest::BattleField {
protected:
    AttackIntegrationTest() {
        auto& bossTemplate = world.Templates().Create("TestBoss");
        bossTemplate.layer = content::Layers::Enemy;
        bossTemplate.AddComponent<TestBoss>().plainBullet = Template<PlainFromToBullet>(content::BulletTemplates::Plain);

        // Every plain bullet, in the order made, with the tick it was made in and how it ended.
        world.ObserveComponentCreated().Subscribe([this](engine::Component* component) {
            auto* bullet = dynamic_cast<PlainFromToBullet*>(component);
            if (!bullet) return;
            shots.push_back(std::make_unique<Shot>(Shot{bullet->Object(), boss ? boss->ticks : -1, {}}));
            shots.back()->endings.Listen(*bullet);
        });
        playerCollider.ObserveTriggerEnter().Subscribe([this](engine::Collider* other) {
            for (int i = 0; i < static_cast<int>(shots.size()); ++i)
                if (shots[i]->object == &other->Object()) contacts.push_back({i, boss->ticks});
        });
        boss = &world.Clone(*bossTemplate.GetComponent<TestBoss>(), {0, 0, 0}, 0);
    }

    struct Shot {
        engine::Ref<engine::SceneObject> object;
        int tick;
        Endings endings;
    };
    struct Contact {
        int shot;  // index in shots
        int tick;
    };

    // How far along the ray to `cell` the shot stands, and how far off that ray.
    static std::pair<float, float> AlongAndAcross(const Shot& shot, int cell) {
        engine::Vec2 at = shot.object->GetTransform().Position().xy();
        engine::Vec2 ray = Cell(cell).position.Normalized();
        return {at.Dot(ray), std::abs(at.x * ray.y - at.y * ray.x)};
    }

    TestBoss* boss = nullptr;
    std::vector<std::unique_ptr<Shot>> shots;
    std::vector<Contact> contacts;
};

TEST_F(AttackIntegrationTest, ABossPatternOfTravellingBulletsAroundThePlayer) {
    Steps(15);
    ASSERT_EQ(shots.size(), 3u);
    // The wait of 0.05 s takes ceil(0.05 / 0.02) + 1 = 4 ticks, each shot one more.
    EXPECT_EQ(shots[0]->tick, 5);
    EXPECT_EQ(shots[1]->tick, 10);
    EXPECT_EQ(shots[2]->tick, 15);
    const int cells[] = {240, 270, 300};

    // Each flies along its ray, 4 units a second from half a unit out; the
    // first has flown 10 frames, the second 5, the third the frame it was made in.
    for (int i = 0; i < 3; ++i) {
        auto [along, across] = AlongAndAcross(*shots[i], cells[i]);
        EXPECT_NEAR(along, 0.5f + 4 * 0.02f * static_cast<float>(11 - 5 * i), 1e-3f) << i;
        EXPECT_NEAR(across, 0, 1e-4f) << i;
    }

    Steps(50);  // tick 65: the first has arrived 0.5 past its cell and flies on outward
    EXPECT_GT(AlongAndAcross(*shots[0], 240).first, BattleField::Radius + 0.5f);
    ASSERT_EQ(contacts.size(), 1u) << "only the shot at the player's cell touches it";
    EXPECT_EQ(contacts[0].shot, 1);
    EXPECT_FALSE(shots[1]->object) << "the shot that touched the player is gone";
    EXPECT_EQ(shots[1]->endings, (Endings{0, 1, 0}));
    // It touched once within reach (0.5 + 0.25) of the player: 2.75 units flown at 4 a second.
    EXPECT_EQ(contacts[0].tick, 10 + 35);

    Steps(40);  // tick 105: both misses have faded out past their cells
    EXPECT_EQ(shots[0]->endings, (Endings{1, 0, 0}));
    EXPECT_EQ(shots[2]->endings, (Endings{1, 0, 0}));

    Steps(20);  // tick 125: past the wait of 2 s, the shot at the far side is in flight
    ASSERT_EQ(shots.size(), 4u);
    EXPECT_GT(AlongAndAcross(*shots[3], 90).first, 0.5f);
    EXPECT_EQ(shots[3]->endings, Endings{});
    Steps(20);  // 0.3 s on, the boss has cleared its plain bullets
    EXPECT_EQ(shots[3]->endings, (Endings{0, 0, 1}));
    EXPECT_FALSE(shots[3]->object);
    EXPECT_EQ(shots.size(), 4u);
    EXPECT_EQ(contacts.size(), 1u);
}

}  // namespace
