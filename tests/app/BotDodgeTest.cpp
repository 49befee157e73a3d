#include <gtest/gtest.h>

#include <string>

#include "app/Bot.h"
#include "app/BotSkill.h"
#include "app/GameSetup.h"
#include "content/CellBulletTemplates.h"
#include "content/FlameMageTemplate.h"
#include "content/FrogMageTemplate.h"
#include "content/FrozenMageTemplate.h"
#include "content/GameScene.h"
#include "content/LichMageTemplate.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/attacks/bullets/IFromToBullet.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/common/FieldPositionHelper.h"
#include "game/common/Health.h"
#include "game/enemy/basis/EnemyBase.h"
#include "game/player/Player.h"
#include "rx/SubscriptionBag.h"

namespace {

constexpr float Frame = 1.0f / 60;

struct Dropped {
    const char* kind;
    int cellsAway;  // from the hero's cell; one that hurts at once cannot be dropped onto it fairly
};

// The bot on the first level with the boss held still, and bullets made by hand.
class BotArena : public ::testing::Test {
protected:
    BotArena() {
        world.ObserveComponentCreated().Subscribe([this](engine::Component* c) {
            if (auto* made = dynamic_cast<enemy::basis::EnemyBase*>(c)) boss = *made;
            if (auto* made = dynamic_cast<player::Player*>(c)) {
                hero = *made;
                made->health->ObserveDamage().Subscribe([this](int) { ++hits; }).AddTo(watches);
            }
        }).AddTo(watches);
        app::GameSetup::Open(world, content::GameScene::Name);
    }

    // The bullet of the kind, made onto the hero's cell (or sliding onto it from two cells away).
    attacks::bullets::core::Bullet* Drop(const Dropped& dropped) {
        auto* bullet = world.Templates().Get(dropped.kind).GetComponent<attacks::bullets::core::Bullet>();
        const data::PositionData& cell = common::FieldPositionHelper::FindPlayerPos(dropped.cellsAway);
        engine::SceneObject* made = nullptr;
        if (auto* onto = dynamic_cast<attacks::bullets::IPositionBullet*>(bullet)) made = &onto->NewInstance(cell);
        if (auto* fromTo = dynamic_cast<attacks::bullets::IFromToBullet*>(bullet))
            made = &fromTo->NewInstance(common::FieldPositionHelper::FindPlayerPos(2), cell, 1);
        return made ? made->GetComponent<attacks::bullets::core::Bullet>() : nullptr;
    }

    void Seconds(float seconds) {
        for (int frames = static_cast<int>(seconds / Frame); frames > 0; --frames) {
            if (boss) boss->SetIsLocked(true);
            world.Step(Frame);
        }
    }

    engine::World world;
    app::Bot bot{world, app::BotSkill::FromLevel(1), 0};
    rx::SubscriptionBag watches;
    engine::Ref<enemy::basis::EnemyBase> boss;
    engine::Ref<player::Player> hero;
    int hits = 0;
};

// One kind of cell or falling bullet dropped onto the hero's cell again and again:
// whatever the kind, what the screen shows is enough to keep out of its way.
class BotDodge : public BotArena, public ::testing::WithParamInterface<Dropped> {};

TEST_P(BotDodge, KeepsOutOfTheWayOfEachKind) {
    Seconds(0.5f);
    for (int drop = 0; drop < 4; ++drop) {
        Drop(GetParam());
        Seconds(1.6f);
    }
    EXPECT_EQ(hits, 0) << GetParam().kind;
}

INSTANTIATE_TEST_SUITE_P(CellAndFallingKinds, BotDodge,
                         ::testing::Values(Dropped{content::CellBulletTemplates::Flame, 0},
                                           Dropped{content::FlameMageTemplate::LongFlame, 0},
                                           Dropped{content::CellBulletTemplates::CellBomb, 1},
                                           Dropped{content::CellBulletTemplates::FallingSpike, 0},
                                           Dropped{content::LichMageTemplate::ArenaPart, 0},
                                           Dropped{content::FrogMageTemplate::Slime, 0},
                                           Dropped{content::FrozenMageTemplate::RotatingSpike, 0}),
                         [](const ::testing::TestParamInfo<Dropped>& testInfo) { return std::string(testInfo.param.kind); });

TEST_F(BotArena, CatchesAKeyThatRunsFromIt) {
    Seconds(0.5f);
    attacks::bullets::core::Bullet* key = Drop({content::FrozenMageTemplate::IceKey, 6});
    ASSERT_NE(key, nullptr);
    bool caught = false;
    key->OnCollideDestroy([&] { caught = true; });
    Seconds(8);
    EXPECT_TRUE(caught);
    EXPECT_EQ(hits, 0);
}

// Confused, the hero steps the other way than asked; the bot sees where its first step
// goes and swaps, so it then gets out of a spike's way on the one side that is not on fire.
TEST_F(BotArena, DodgesWhileConfused) {
    Seconds(0.5f);
    ASSERT_TRUE(hero);
    hero->Confuse(true);
    Drop({content::CellBulletTemplates::FallingSpike, 0});
    Seconds(1.6f);
    for (int side : {1, -1, 1}) {
        Drop({content::FlameMageTemplate::LongFlame, side});
        Seconds(1.1f);
        Drop({content::CellBulletTemplates::FallingSpike, 0});
        Seconds(2.5f);
    }
    EXPECT_EQ(hits, 0);
}

}  // namespace
