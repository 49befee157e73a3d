/*
 * Fires bullets whose stages are recording processors and checks the order of their journal lines,
 * which end is announced and when the object goes. A test sets switches on the template first and
 * then clones it, because the clone builds its chains from the values it finds there. Template and
 * clones share one journal, so lines written by a clone are read back through the template. Stages
 * advance by hand through End, contacts and forced ends swap the running chain for another, and a
 * world step is what delivers frames and removes an ended object.
 */
#include "game/attacks/bullets/core/Bullet.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/CircleCollider.h"
#include "engine/Ref.h"
#include "engine/World.h"
#include "game/attacks/bullets/IPositionBullet.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/StatesHolder.h"
#include "game/attacks/bullets/core/state/Recorder.h"

namespace {

using attacks::bullets::core::Bullet;
using attacks::bullets::core::state::IState;
using attacks::bullets::core::state::IStatesHolder;
using attacks::bullets::core::state::State;
using attacks::bullets::core::state::StatesHolder;
using bullettest::Journal;
using bullettest::RecordingProcessor;

// A kind whose stages are recording processors that end on demand. Its
// alternative chains are the base ones, none, or a recorded stage followed by
// the announcing Destroyed state.
class ChainProbeBullet : public engine::Cloneable<ChainProbeBullet, Bullet>, public attacks::bullets::IPositionBullet {
public:
    enum class Chain { Base, None, Recorded };

    // Cloning copies the pointer, not the list, so lines written by a clone can be read from the
    // template.
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    bool withInitializing = true;
    bool withDestroying = true;
    Chain onCollide = Chain::Base;
    Chain onForceDestroy = Chain::Base;
    data::PositionData targetPosition;

    // The target and place are written into the template before cloning, so the clone already
    // carries them when its chain is built. The template keeps both afterwards, so a later plain
    // clone starts from them too.
    engine::SceneObject& NewInstance(const data::PositionData& target) override {
        targetPosition = target;
        GetTransform().SetPosition(target.position);
        return GetWorld().Clone(Object());
    }

    // A trigger contact, as the physics step delivers it.
    using Bullet::OnTriggerEnter;

    // Ends the named stage as its deciding part would.
    void End(const std::string& stage) { Stage(stage).End(); }
    // The map lookup throws for a stage that was not built, for example "forced" while the base
    // forced chain is in use. The reference is good only as long as the chain that owns the
    // processor.
    RecordingProcessor& Stage(const std::string& stage) { return *_stages->at(stage); }
    bool HasBuilt(const std::string& stage) const { return _stages->contains(stage); }

protected:
    // A null result leaves the stage out of the chain, so the stage before it hands over straight
    // to the one after.
    std::unique_ptr<IState> Initializing(StatesHolder& holder) override {
        return withInitializing ? Recorded(holder, "initializing") : nullptr;
    }
    std::unique_ptr<IState> Alive(StatesHolder& holder) override { return Recorded(holder, "alive"); }
    std::unique_ptr<IState> Destroying(StatesHolder& holder) override {
        return withDestroying ? Recorded(holder, "destroying") : nullptr;
    }

    // The base builder is wrapped in a lambda so that it runs only when Base is chosen. The
    // qualified Bullet:: call is needed: an unqualified one would come back to this override and
    // recurse.
    std::unique_ptr<IStatesHolder> BuildOnCollideStatesHolder() override {
        return Build(onCollide, "collide", [this] { return Bullet::BuildOnCollideStatesHolder(); },
                     [this] { NotifyCollideDestroyed(); });
    }
    std::unique_ptr<IStatesHolder> BuildOnForceDestroyStatesHolder() override {
        return Build(onForceDestroy, "forced", [this] { return Bullet::BuildOnForceDestroyStatesHolder(); },
                     [this] { NotifyForceDestroyed(); });
    }

private:
    // Ending the recorded stage starts the Destroyed state behind it, and that calls notify. The
    // announcement therefore waits until the test ends the stage, whereas the base chains announce
    // at once.
    template <class BaseChain>
    std::unique_ptr<IStatesHolder> Build(Chain chain, const std::string& stage, BaseChain base,
                                         std::function<void()> notify) {
        if (chain == Chain::Base) return base();
        if (chain == Chain::None) return nullptr;
        // The holder has to exist before its states, since they are built with a reference to it,
        // and takes ownership of them in Init.
        auto holder = std::make_unique<StatesHolder>();
        std::vector<std::unique_ptr<IState>> states;
        states.push_back(Recorded(*holder, stage));
        states.push_back(Destroyed(*holder, std::move(notify)));
        holder->Init(std::move(states));
        return holder;
    }

    std::unique_ptr<IState> Recorded(StatesHolder& holder, const std::string& stage) {
        // The raw pointer is noted before the move hands the processor to its state; afterwards
        // the local pointer is null.
        auto processor = std::make_unique<RecordingProcessor>(stage, journal);
        (*_stages)[stage] = processor.get();
        return std::make_unique<State>(holder, nullptr, std::move(processor));
    }

    // Points at processors that the states own. Entries are not removed when a stage finishes, so
    // HasBuilt tells that a stage was built, not that it is running.
    engine::Fresh<std::map<std::string, RecordingProcessor*>> _stages;
};

// Counts the three ways a bullet can announce its end.
struct Ends {
    int destroyed = 0, forced = 0, collided = 0;

    // The callbacks capture this object's address, so it must stay in place and in scope while the
    // bullet can still announce something.
    void Watch(Bullet& bullet) {
        bullet.OnDestroy([this] { ++destroyed; });
        bullet.OnForceDestroy([this] { ++forced; });
        bullet.OnCollideDestroy([this] { ++collided; });
    }
};

// Switches have to be set through Authored() before Fire(), as a clone has started its first stage
// by the time Fire() returns.
class BulletTest : public ::testing::Test {
protected:
    BulletTest() { bulletTemplate.AddComponent<ChainProbeBullet>(); }

    ChainProbeBullet& Authored() { return *bulletTemplate.GetComponent<ChainProbeBullet>(); }
    ChainProbeBullet& Fire() { return *world.Clone(bulletTemplate).GetComponent<ChainProbeBullet>(); }
    Journal& Lines() { return *Authored().journal; }

    engine::World world;
    engine::SceneObject& bulletTemplate = world.Templates().Create("ProbeBullet");
    // Stands where bullets are fired, so a template that is given a collider touches it in the
    // first step. The template has none by default, and the other contact tests call
    // OnTriggerEnter directly.
    engine::Collider& player = world.CreateObject("player").AddComponent<engine::CircleCollider>();
};

TEST_F(BulletTest, DefaultChainRunsItsStagesInOrderToTheEnd) {
    ChainProbeBullet& bullet = Fire();
    engine::Ref<engine::SceneObject> object = bullet.Object();
    Ends ends;
    ends.Watch(bullet);
    EXPECT_EQ(Lines(), (Journal{"initializing:start"}));

    bullet.End("initializing");
    bullet.End("alive");
    world.Step(0.02f);
    EXPECT_EQ(bullet.Stage("destroying").updates, 1) << "only the current state sees frames";
    EXPECT_EQ(bullet.Stage("alive").updates, 0);

    // Registered beside the callback in Ends, and both are called. It samples the reference during
    // the announcement, before a step can remove the object.
    bool aliveWhenAnnounced = false;
    bullet.OnDestroy([&] { aliveWhenAnnounced = static_cast<bool>(object); });
    bullet.End("destroying");
    // Each "start" comes before the previous stage's "finish" because End calls Next before
    // Finish.
    EXPECT_EQ(Lines(), (Journal{"initializing:start", "alive:start", "initializing:finish", "destroying:start",
                                "alive:finish", "destroying:finish"}));
    EXPECT_EQ(ends.destroyed, 1);
    EXPECT_TRUE(aliveWhenAnnounced) << "the object goes at the end of the frame";
    EXPECT_EQ(ends.forced + ends.collided, 0);
    EXPECT_TRUE(object);

    world.Step(0.02f);
    EXPECT_FALSE(object);
}

TEST_F(BulletTest, MissingStagesLeaveNoSlots) {
    Authored().withInitializing = false;
    Authored().withDestroying = false;
    ChainProbeBullet& bullet = Fire();
    Ends ends;
    ends.Watch(bullet);
    EXPECT_EQ(Lines(), (Journal{"alive:start"}));

    bullet.End("alive");
    EXPECT_EQ(ends.destroyed, 1) << "alive goes straight to destroyed";
}

TEST_F(BulletTest, ClonesBuildTheirOwnChainsFromTheValuesWrittenIntoTheTemplate) {
    data::PositionData target(90, {0, 3});
    auto& clone = *Authored().NewInstance(target).GetComponent<ChainProbeBullet>();

    EXPECT_EQ(clone.targetPosition, target);
    EXPECT_EQ(clone.GetTransform().Position(), engine::Vec3(0, 3, 0));
    EXPECT_TRUE(clone.HasBuilt("alive"));
    EXPECT_FALSE(Authored().HasBuilt("alive")) << "the template never runs";

    // Both clones have written "initializing:start" into the shared journal. Ending the first
    // clone's stage adds one "alive:start" and one "initializing:finish", and the second clone
    // adds nothing.
    auto& second = Fire();
    clone.End("initializing");
    EXPECT_NE(&second.Stage("initializing"), &clone.Stage("initializing"));
    EXPECT_EQ(Lines(), (Journal{"initializing:start", "initializing:start", "alive:start", "initializing:finish"}))
        << "the second clone keeps its own first stage";
}

TEST_F(BulletTest, ForceDestroySwitchesChainsOnlyOnce) {
    Authored().onForceDestroy = ChainProbeBullet::Chain::Recorded;
    ChainProbeBullet& bullet = Fire();
    Ends ends;
    ends.Watch(bullet);
    bullet.End("initializing");
    Lines().clear();

    bullet.ForceDestroy();
    bullet.ForceDestroy();
    // A switch of chains finishes the current state before the new chain starts, the reverse of
    // the hand-over inside a chain. The second call leaves no line.
    EXPECT_EQ(Lines(), (Journal{"alive:finish", "forced:start"}));

    bullet.End("forced");
    EXPECT_EQ(ends.forced, 1);
    EXPECT_EQ(ends.destroyed, 0);
}

TEST_F(BulletTest, BaseForcedChainAnnouncesAndDestroys) {
    ChainProbeBullet& bullet = Fire();
    engine::Ref<engine::SceneObject> object = bullet.Object();
    Ends ends;
    ends.Watch(bullet);

    // The base forced chain announces inside this call, without a frame; the object itself stays
    // until the step.
    bullet.ForceDestroy();
    EXPECT_EQ(ends.forced, 1);
    EXPECT_EQ(ends.destroyed, 0);
    world.Step(0.02f);
    EXPECT_FALSE(object);
}

TEST_F(BulletTest, WithoutAForcedChainForceDestroyChangesNothing) {
    Authored().onForceDestroy = ChainProbeBullet::Chain::None;
    ChainProbeBullet& bullet = Fire();
    // With a null chain there is nothing to switch to, so the running stage is not even finished.
    bullet.ForceDestroy();
    EXPECT_EQ(Lines(), (Journal{"initializing:start"}));
}

TEST_F(BulletTest, CallbacksRegisteredAfterTheEndAreNeverCalled) {
    ChainProbeBullet& bullet = Fire();
    bullet.ForceDestroy();
    // The announcement was made inside ForceDestroy, so these callbacks come too late. The step
    // shows that it is not repeated at the end of the frame.
    Ends late;
    late.Watch(bullet);
    world.Step(0.02f);
    EXPECT_EQ(late.forced, 0);
}

TEST_F(BulletTest, DestroyedFromOutsideFinishesOnlyTheCurrentStateAndAnnouncesNothing) {
    ChainProbeBullet& bullet = Fire();
    Ends ends;
    ends.Watch(bullet);
    bullet.End("initializing");
    Lines().clear();

    // Removal bypasses the chain: "alive" is finished, but "destroying" does not start and
    // "initializing" is not finished a second time.
    world.DestroyImmediate(bullet.Object());
    EXPECT_EQ(Lines(), (Journal{"alive:finish"}));
    EXPECT_EQ(ends.destroyed + ends.forced + ends.collided, 0);
}

// --- contacts -----------------------------------------------------------------

TEST_F(BulletTest, OnlyTheFirstContactSwitchesToTheOnCollideChain) {
    Authored().onCollide = ChainProbeBullet::Chain::Recorded;
    bulletTemplate.AddComponent<engine::CircleCollider>();
    ChainProbeBullet& bullet = Fire();  // on the player
    Ends ends;
    ends.Watch(bullet);

    world.Step(0.02f);
    // One step with the player 5 units away ends the overlap, so its return counts as a new
    // contact and not as the old one continuing.
    engine::Transform& playerPlace = player.GetTransform();
    playerPlace.SetPosition({5, 0});
    world.Step(0.02f);
    playerPlace.SetPosition({0, 0});
    world.Step(0.02f);  // a second contact
    EXPECT_EQ(Lines(), (Journal{"initializing:start", "initializing:finish", "collide:start"}));

    bullet.End("collide");
    EXPECT_EQ(ends.collided, 1);
    EXPECT_EQ(ends.destroyed + ends.forced, 0);
}

TEST_F(BulletTest, BaseOnCollideChainAnnouncesAndDestroys) {
    ChainProbeBullet& bullet = Fire();
    engine::Ref<engine::SceneObject> object = bullet.Object();
    Ends ends;
    ends.Watch(bullet);

    bullet.OnTriggerEnter(player);
    EXPECT_EQ(ends.collided, 1);
    world.Step(0.02f);
    EXPECT_FALSE(object);
}

TEST_F(BulletTest, WithoutAnOnCollideChainContactsChangeNothing) {
    Authored().onCollide = ChainProbeBullet::Chain::None;
    Authored().onForceDestroy = ChainProbeBullet::Chain::Recorded;
    ChainProbeBullet& bullet = Fire();

    bullet.OnTriggerEnter(player);
    bullet.OnTriggerEnter(player);
    EXPECT_EQ(Lines(), (Journal{"initializing:start"}));

    // The two ignored contacts have not used up the forced end, which still finishes the first
    // stage and starts its own chain.
    bullet.ForceDestroy();
    EXPECT_EQ(Lines(), (Journal{"initializing:start", "initializing:finish", "forced:start"}));
}

TEST_F(BulletTest, CollidedBulletCanStillBeDestroyedByForce) {
    Authored().onCollide = ChainProbeBullet::Chain::Recorded;
    ChainProbeBullet& bullet = Fire();
    Ends ends;
    ends.Watch(bullet);
    bullet.OnTriggerEnter(player);
    Lines().clear();

    bullet.ForceDestroy();
    // The base forced chain has no recorded stage, so the finish is the only line. The collide
    // chain is dropped before its Destroyed state starts, which is why no collision is announced.
    EXPECT_EQ(Lines(), (Journal{"collide:finish"}));
    EXPECT_EQ(ends.forced, 1);
    EXPECT_EQ(ends.collided, 0);
}

TEST_F(BulletTest, BulletDestroyedByForceStillReactsToItsFirstContact) {
    Authored().onCollide = ChainProbeBullet::Chain::Recorded;
    Authored().onForceDestroy = ChainProbeBullet::Chain::Recorded;
    ChainProbeBullet& bullet = Fire();
    bullet.ForceDestroy();
    Lines().clear();

    // Contact and force are limited to one switch separately, so a bullet already in its forced
    // chain still moves to the collide chain.
    bullet.OnTriggerEnter(player);
    EXPECT_EQ(Lines(), (Journal{"forced:finish", "collide:start"}));
}

}  // namespace
