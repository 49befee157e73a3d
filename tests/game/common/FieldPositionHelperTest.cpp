/*
 * Exercises the static cell registry and ring geometry of FieldPositionHelper against a real
 * engine world. The fixture places a player, adds the helper so that it builds its far and near
 * rings from the player's distance, and clones blocker bullets to occupy cells. The geometry tests
 * check angles, snapping and stepping, often by comparing addresses, because lookups hand out the
 * rings' own records. The registry tests take, release and clear cells and count how often a
 * holder's forced ending starts. The rings and both registries are static, so they outlive a world
 * and have to be reset around each test.
 */
#include "game/common/FieldPositionHelper.h"

#include <gtest/gtest.h>

#include "rx/SubscriptionBag.h"

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/World.h"
#include "game/attacks/bullets/core/Bullet.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/StatesHolder.h"
#include "game/attacks/bullets/core/state/processors/core/adapters/PhysicsProcessorAdapter.h"

namespace {

using attacks::bullets::core::Bullet;
using attacks::bullets::core::state::IState;
using attacks::bullets::core::state::IStatesHolder;
using attacks::bullets::core::state::State;
using attacks::bullets::core::state::StatesHolder;
using attacks::bullets::core::state::processors::core::adapters::PhysicsProcessorAdapter;
using common::FieldLayer;
using common::FieldPositionHelper;
using data::PositionData;

constexpr float PlayerDistance = 3;

// Counts the starts of the state it drives, which never ends by itself.
class StartCounter : public PhysicsProcessorAdapter {
public:
    explicit StartCounter(int& starts) : _starts(starts) {}
    void Start() override { ++_starts; }

private:
    // Refers to the counter inside the bullet that owns the state, so it is valid only while that
    // bullet lives.
    int& _starts;
};

// A blocker that stays until it is ended by force, and then stays in its
// forced ending; optionally that ending gives its cell back, as some blockers do.
class BlockerBullet : public engine::Cloneable<BlockerBullet, Bullet> {
public:
    int forcedEndingStarts = 0;
    // Read only when releasesCellWhenForced is set; a test then has to fill it with the cell it
    // registers.
    PositionData cell;
    bool releasesCellWhenForced = false;

protected:
    // With no processor attached, nothing in this state finishes it, so a blocker leaves it only
    // when a test or the registry forces it to.
    std::unique_ptr<IState> Alive(StatesHolder& holder) override {
        return std::make_unique<State>(holder, nullptr, nullptr);
    }

    // The holder is created before its state because the state takes a reference to it, and Init
    // then receives the finished list. Returning the unique_ptr moves only the pointer, so that
    // reference stays good.
    std::unique_ptr<IStatesHolder> BuildOnForceDestroyStatesHolder() override {
        auto holder = std::make_unique<StatesHolder>();
        auto ending = std::make_unique<State>(*holder, nullptr, std::make_unique<StartCounter>(forcedEndingStarts));
        // The flag and the cell are read when the ending starts, not when it is built, so a test
        // may set both after cloning. The release here calls back into the registry while the
        // registry may be in the middle of ending this same bullet.
        ending->OnStart([this] {
            if (releasesCellWhenForced) FieldPositionHelper::ReleasePosition(cell, FieldLayer::Far, *this);
        });
        std::vector<std::unique_ptr<IState>> states;
        states.push_back(std::move(ending));
        holder->Init(std::move(states));
        return holder;
    }
};

class FieldPositionHelperTest : public ::testing::Test {
protected:
    FieldPositionHelperTest() {
        // The registries are static, so entries left by an earlier test would show up here as
        // taken cells.
        FieldPositionHelper::TakenPositions.clear();
        FieldPositionHelper::TakenNearPositions.clear();
        player.tag = "Player";
        // This has to come before the helper is added, since the rings take their radius from the
        // player's distance at that moment. The point (0, -3) lies at 270 degrees on a ring of
        // radius 3.
        player.GetTransform().SetPosition({0, -PlayerDistance});
        world.CreateObject("arena").AddComponent<FieldPositionHelper>();
        blockerTemplate.AddComponent<BlockerBullet>();
    }

    // Empties the containers directly, which ends no holder. The body runs before the members are
    // destroyed, so the registry lets go of its entries while the world still exists.
    ~FieldPositionHelperTest() override {
        FieldPositionHelper::TakenPositions.clear();
        FieldPositionHelper::TakenNearPositions.clear();
    }

    // The world owns the clone; the reference is dead once the test destroys the object.
    BlockerBullet& MakeBlocker() { return *world.Clone(blockerTemplate).GetComponent<BlockerBullet>(); }

    // Turns the point (3, 0) counter-clockwise about the centre, so 270 gives (0, -3). The rings
    // are already built, so moving the player this way changes only the angle that is read from
    // it.
    void PlacePlayerAt(float degrees) {
        player.GetTransform().SetPosition(engine::Rotate({PlayerDistance, 0}, degrees));
    }

    // Must stay the first member: the two references below are initialised from it.
    engine::World world;
    engine::SceneObject& player = world.CreateObject("player");
    engine::SceneObject& blockerTemplate = world.Templates().Create("Blocker");
};

// The tolerance absorbs float error in the sines and cosines; the cosine of 90 degrees, for
// example, does not come out as exactly zero.
void ExpectNear(engine::Vec2 actual, engine::Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

// --- geometry -------------------------------------------------------------------

TEST_F(FieldPositionHelperTest, RingsAreMeasuredFromThePlayer) {
    for (int angle = 0; angle < 360; angle += FieldPositionHelper::StepAngle) {
        SCOPED_TRACE(angle);
        const PositionData& far = FieldPositionHelper::GetPosByAngle(FieldLayer::Far, angle);
        const PositionData& near = FieldPositionHelper::GetPosByAngle(FieldLayer::Near, angle);
        EXPECT_EQ(far.angle, angle);
        EXPECT_EQ(near.angle, angle);
        float radians = static_cast<float>(angle) * 3.14159265f / 180;
        ExpectNear(far.position, engine::Vec2{std::cos(radians), std::sin(radians)} * PlayerDistance);
        ExpectNear(near.position, engine::Vec2{std::cos(radians), std::sin(radians)} * (PlayerDistance / 2));
    }
    const PositionData& start = FieldPositionHelper::GetPlayerStartPosition();
    EXPECT_EQ(start.angle, 270);
    ExpectNear(start.position, {0, -PlayerDistance});
    // 45 is not a multiple of the step, so this shows the point is computed on the far radius and
    // not snapped to a cell: both coordinates are about 2.12.
    ExpectNear(FieldPositionHelper::GetDirtyPlayerPositionByAngle(45),
               engine::Vec2{std::sqrt(0.5f), std::sqrt(0.5f)} * PlayerDistance);
}

TEST_F(FieldPositionHelperTest, LookupsShareTheRingsRecords) {
    const PositionData& cell = FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 30);
    // Addresses are compared, so an equal copy would fail. 390 wraps to 30, 40 snaps to 30 because
    // it is 10 away from it and 20 from 60, and one step clockwise from 60 is 30 again.
    EXPECT_EQ(&FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 390), &cell);
    EXPECT_EQ(&FieldPositionHelper::FindPositionByAngle(40), &cell);
    EXPECT_EQ(&FieldPositionHelper::NextClockwise(FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 60)), &cell);
    EXPECT_NE(&FieldPositionHelper::GetPosByAngle(FieldLayer::Near, 30), &cell);
}

TEST_F(FieldPositionHelperTest, ANewBattleRebuildsTheRingsButKeepsTakenCells) {
    auto& blocker = MakeBlocker();
    FieldPositionHelper::TakePosition(FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 90), FieldLayer::Far,
                                      blocker);

    // The player moves before the second helper is added, so the new radii are 5 and 2.5. The
    // blocker's cell must still be registered to it afterwards, as a rebuild touches the rings
    // alone.
    player.GetTransform().SetPosition({0, -5});
    world.CreateObject("next arena").AddComponent<FieldPositionHelper>();

    ExpectNear(FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 0).position, {5, 0});
    ExpectNear(FieldPositionHelper::GetPosByAngle(FieldLayer::Near, 0).position, {2.5f, 0});
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(90, FieldLayer::Far, blocker));
}

// Uses no fixture, because the fixture would create a player.
TEST(FieldPositionHelperWithoutPlayer, WarnsAndBuildsRingsOfRadiusZero) {
    std::vector<std::string> warnings;
    // Installed before the helper is added, since the warning is raised while the rings are being
    // built.
    engine::ScopedLogSink sink([&](engine::LogLevel level, std::string_view message) {
        if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
    });
    engine::World world;
    world.CreateObject("arena").AddComponent<FieldPositionHelper>();

    EXPECT_EQ(warnings.size(), 1u);
    ExpectNear(FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 90).position, {0, 0});
    EXPECT_EQ(FieldPositionHelper::FindPlayerPos(0).angle, 0) << "a missing player reads as standing at the centre";
}

struct RoundCase {
    int angle;
    int expected;
};

TEST(FieldPositionHelperAngles, RoundAngle) {
    // Whole turns are removed and negatives brought into range: -30 becomes 330, 390 becomes 30,
    // and both 360 and 720 become 0.
    for (auto [angle, expected] : std::vector<RoundCase>{
             {0, 0}, {330, 330}, {-30, 330}, {-360, 0}, {360, 0}, {390, 30}, {720, 0}}) {
        EXPECT_EQ(FieldPositionHelper::RoundAngle(angle), expected) << angle;
    }
}

struct NearestCase {
    float angle;
    int expected;
};

TEST(FieldPositionHelperAngles, FindNearestAngleRoundsAnExactHalfDown) {
    // The result is a multiple of 30 and a tie goes to the lower one: 15 gives 0, while -15 lies
    // between -30 and 0 and gives -30, which is 330. Note that 350 gives 360, not 0, so code that
    // compares this result with a cell's angle has to wrap it first.
    for (auto [angle, expected] : std::vector<NearestCase>{{0, 0},
                                                           {15, 0},
                                                           {15.5f, 30},
                                                           {-15, 330},
                                                           {-20, 330},
                                                           {44.9f, 30},
                                                           {45, 30},
                                                           {45.1f, 60},
                                                           {350, 360},
                                                           {-90.00001f, 270}}) {
        EXPECT_EQ(FieldPositionHelper::FindNearestAngle(angle), expected) << angle;
    }
}

// One starting cell with the angles expected after the same number of steps in each direction.
struct StepCase {
    FieldLayer layer;
    int from;
    int offset;
    int clockwise;
    int counterclockwise;
};

TEST_F(FieldPositionHelperTest, SteppingWrapsAcrossTheSeam) {
    // Clockwise lowers the angle by 30 per step and counter-clockwise raises it. From 30, three
    // steps give -60, which wraps to 300, or 120 the other way; twelve steps are a full turn and
    // return the same record.
    for (auto [layer, from, offset, clockwise, counterclockwise] : std::vector<StepCase>{
             {FieldLayer::Far, 0, 1, 330, 30},
             {FieldLayer::Far, 330, 1, 300, 0},
             {FieldLayer::Far, 30, 3, 300, 120},
             {FieldLayer::Near, 0, 12, 0, 0},
             {FieldLayer::Far, 270, 12, 270, 270},
         }) {
        SCOPED_TRACE(testing::Message() << from << " by " << offset);
        const PositionData& cell = FieldPositionHelper::GetPosByAngle(layer, from);
        EXPECT_EQ(&FieldPositionHelper::NextClockwise(layer, cell, offset),
                  &FieldPositionHelper::GetPosByAngle(layer, clockwise));
        EXPECT_EQ(&FieldPositionHelper::NextCounterclockwise(layer, cell, offset),
                  &FieldPositionHelper::GetPosByAngle(layer, counterclockwise));
    }
    const PositionData& zero = FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 0);
    EXPECT_EQ(FieldPositionHelper::NextClockwise(zero).angle, 330);
    // The cell comes from the far ring while the near layer is asked for; the step needs only its
    // angle.
    EXPECT_EQ(FieldPositionHelper::NextCounterclockwise(FieldLayer::Near, zero).angle, 30);
    // 25 steps are 750 degrees, which is two full turns and 30.
    EXPECT_EQ(FieldPositionHelper::NextCounterclockwise(FieldLayer::Near, zero, 25).angle, 30)
        << "counter-clockwise offsets of any size";
}

struct PlayerCase {
    float playerDegrees;
    int offsetClockwise;
    int expectedCell;
};

TEST_F(FieldPositionHelperTest, FindPlayerPosSnapsThePlayerAndShiftsClockwise) {
    // Snapping comes first and the shift second: a player at 10 snaps to 0, and one step clockwise
    // gives 330. A negative offset goes counter-clockwise, so 270 with -1 gives 300.
    for (auto [playerDegrees, offset, expectedCell] : std::vector<PlayerCase>{
             {270, 0, 270},
             {270, 1, 240},
             {270, -1, 300},
             {270, 12, 270},
             {250, 0, 240},  // half-way through a step
             {180, 0, 180},
             {180, -1, 210},
             {10, 1, 330},
         }) {
        SCOPED_TRACE(testing::Message() << "player at " << playerDegrees << " offset " << offset);
        PlacePlayerAt(playerDegrees);
        EXPECT_EQ(FieldPositionHelper::FindPlayerPos(offset).angle, expectedCell);
        // The overload with a layer picks the same angle but must return the near ring's own
        // record.
        EXPECT_EQ(&FieldPositionHelper::FindPlayerPos(FieldLayer::Near, offset),
                  &FieldPositionHelper::GetPosByAngle(FieldLayer::Near, expectedCell));
    }
}

TEST_F(FieldPositionHelperTest, PlayerGoneReadsAsTheCentre) {
    // The player reference must not be used after this. The centre reads as angle 0, so one step
    // clockwise is 330.
    world.DestroyImmediate(player);
    EXPECT_EQ(FieldPositionHelper::FindPlayerAngle(1), 330);
}

// --- taken cells -----------------------------------------------------------------

TEST_F(FieldPositionHelperTest, ANewerBlockerWinsTheCellAndTheOlderCannotFreeIt) {
    const PositionData& cell = FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 60);
    auto& older = MakeBlocker();
    auto& newer = MakeBlocker();

    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, older);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(60, FieldLayer::Far, older));
    // Without a bullet the question is whether anyone holds the cell; with one, whether that
    // bullet does. The same angle on the other ring is a separate cell.
    EXPECT_FALSE(FieldPositionHelper::IsPositionTaken(60, FieldLayer::Near));

    // Taking an occupied cell forces the previous holder to end and leaves the newcomer alone.
    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, newer);
    EXPECT_EQ(older.forcedEndingStarts, 1);
    EXPECT_EQ(newer.forcedEndingStarts, 0);

    // A release counts only from the current holder. Otherwise a displaced blocker, giving its
    // cell back late, would free the cell under its successor.
    FieldPositionHelper::ReleasePosition(cell, FieldLayer::Far, older);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(60, FieldLayer::Far, newer));

    FieldPositionHelper::ReleasePosition(cell, FieldLayer::Far, newer);
    EXPECT_FALSE(FieldPositionHelper::IsPositionTaken(60, FieldLayer::Far));
}

TEST_F(FieldPositionHelperTest, ClearPositionEndsItsHolder) {
    const PositionData& cell = FieldPositionHelper::GetPosByAngle(FieldLayer::Near, 120);
    auto& blocker = MakeBlocker();
    FieldPositionHelper::TakePosition(cell, FieldLayer::Near, blocker);

    // Clearing does both halves of the work: it removes the entry and starts the holder's forced
    // ending.
    FieldPositionHelper::ClearPosition(cell, FieldLayer::Near);
    EXPECT_FALSE(FieldPositionHelper::IsPositionTaken(120, FieldLayer::Near));
    EXPECT_EQ(blocker.forcedEndingStarts, 1);

    FieldPositionHelper::ClearPosition(cell, FieldLayer::Near);  // a free cell: nothing to end
    EXPECT_EQ(blocker.forcedEndingStarts, 1);
}

TEST_F(FieldPositionHelperTest, AHolderGoneWithItsSceneStillCountsUntilCleared) {
    const PositionData& cell = FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 150);
    auto& gone = MakeBlocker();
    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, gone);
    // The entry outlives the bullet, so the cell still reads as taken. From here on the gone
    // reference must not be touched.
    world.DestroyImmediate(gone.Object());
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(150, FieldLayer::Far));

    // Replacing or clearing a gone holder ends nothing.
    auto& newer = MakeBlocker();
    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, newer);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(150, FieldLayer::Far, newer));
    world.DestroyImmediate(newer.Object());
    // Passing false asks for the forced ending instead of immediate destruction; with the holder
    // already destroyed, only the entry is left to remove.
    FieldPositionHelper::ClearAllPositions(false);
    EXPECT_FALSE(FieldPositionHelper::IsPositionTaken(150, FieldLayer::Far));
}

TEST_F(FieldPositionHelperTest, ClearAllByForceEndsEachHolderOnceAndEmptiesBothRings) {
    auto& forcedBefore = MakeBlocker();
    auto& releasing = MakeBlocker();
    auto& onNear = MakeBlocker();
    releasing.releasesCellWhenForced = true;
    // The cell is copied into the bullet, whose ending will use it to release itself.
    releasing.cell = FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 30);
    FieldPositionHelper::TakePosition(FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 0), FieldLayer::Far,
                                      forcedBefore);
    FieldPositionHelper::TakePosition(releasing.cell, FieldLayer::Far, releasing);
    FieldPositionHelper::TakePosition(FieldPositionHelper::GetPosByAngle(FieldLayer::Near, 0), FieldLayer::Near,
                                      onNear);
    // Its ending gives no cell back, so it is still registered when everything is cleared and has
    // already been counted once.
    forcedBefore.ForceDestroy();

    // The releasing blocker calls ReleasePosition from inside this call, so clearing has to cope
    // with the registry being changed while it ends the holders.
    FieldPositionHelper::ClearAllPositions(false);

    EXPECT_EQ(forcedBefore.forcedEndingStarts, 1) << "already ending by force: not started again";
    EXPECT_EQ(releasing.forcedEndingStarts, 1);
    EXPECT_EQ(onNear.forcedEndingStarts, 1);
    EXPECT_TRUE(FieldPositionHelper::TakenPositions.empty());
    EXPECT_TRUE(FieldPositionHelper::TakenNearPositions.empty());
}

TEST_F(FieldPositionHelperTest, ClearAllImmediatelyDestroysTheHoldersAtOnce) {
    // These refs turn false once their object is destroyed, which lets the test look at it
    // afterwards; a plain reference would dangle.
    engine::Ref<engine::SceneObject> far = MakeBlocker().Object();
    engine::Ref<engine::SceneObject> near = MakeBlocker().Object();
    engine::Ref<engine::SceneObject> other = MakeBlocker().Object();
    FieldPositionHelper::TakePosition(FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 90), FieldLayer::Far,
                                      *far->GetComponent<BlockerBullet>());
    FieldPositionHelper::TakePosition(FieldPositionHelper::GetPosByAngle(FieldLayer::Near, 90), FieldLayer::Near,
                                      *near->GetComponent<BlockerBullet>());

    // The overload with a layer empties that ring alone, so the far holder at the same angle
    // survives.
    FieldPositionHelper::ClearAllPositions(FieldLayer::Near, true);
    EXPECT_FALSE(near);
    EXPECT_TRUE(far);
    EXPECT_TRUE(FieldPositionHelper::IsPositionTaken(90, FieldLayer::Far));

    FieldPositionHelper::ClearAllPositions(true);
    EXPECT_FALSE(far);
    EXPECT_TRUE(other) << "only registered bullets are cleared";
    EXPECT_TRUE(FieldPositionHelper::TakenPositions.empty());
}

// Watchers see every change of the registry: taken (with its holder), handed to a
// newer holder, freed by its holder, cleared one by one or all at once; a
// release by a bullet that lost its cell changes nothing and says nothing.
TEST_F(FieldPositionHelperTest, EveryChangeOfTheRegistryIsToldWithItsHolder) {
    struct Change {
        int angle;
        FieldLayer layer;
        // Compared by identity; null stands for a cell that has become free.
        const common::CellHolder* holder;
        bool operator==(const Change&) const = default;
    };
    std::vector<Change> changes;
    // Declared after the vector, so the subscription ends before the vector it writes to is
    // destroyed.
    rx::SubscriptionBag bag;
    FieldPositionHelper::ObserveTakenCells()
        .Subscribe([&](const FieldPositionHelper::CellHolding& c) { changes.push_back({c.angle, c.layer, c.holder.Get()}); })
        .AddTo(bag);
    auto& older = MakeBlocker();
    auto& newer = MakeBlocker();
    auto& inner = MakeBlocker();
    const PositionData& cell = FieldPositionHelper::GetPosByAngle(FieldLayer::Far, 60);

    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, older);
    // A handover is told once, with the new holder, and with no freed state in between.
    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, newer);
    // The older bullet has lost the cell, so this call adds no record.
    FieldPositionHelper::ReleasePosition(cell, FieldLayer::Far, older);
    FieldPositionHelper::ReleasePosition(cell, FieldLayer::Far, newer);
    // A bullet whose forced ending has already started can still be registered again.
    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, older);
    FieldPositionHelper::ClearPosition(cell, FieldLayer::Far);
    FieldPositionHelper::TakePosition(FieldPositionHelper::GetPosByAngle(FieldLayer::Near, 0), FieldLayer::Near, inner);
    FieldPositionHelper::TakePosition(cell, FieldLayer::Far, newer);
    FieldPositionHelper::ClearAllPositions(false);

    // Nine calls give nine records: the ignored release adds none and the final clear adds two.
    // That clear reports the far cell before the near one, although the near one was taken first.
    EXPECT_EQ(changes, (std::vector<Change>{{60, FieldLayer::Far, &older},
                                            {60, FieldLayer::Far, &newer},
                                            {60, FieldLayer::Far, nullptr},
                                            {60, FieldLayer::Far, &older},
                                            {60, FieldLayer::Far, nullptr},
                                            {0, FieldLayer::Near, &inner},
                                            {60, FieldLayer::Far, &newer},
                                            {60, FieldLayer::Far, nullptr},
                                            {0, FieldLayer::Near, nullptr}}));
}

}  // namespace
