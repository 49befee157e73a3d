/*
 * Checks that EndingStatesHolder behaves like a StatesHolder with a single destroying state. The
 * same calls are made on both, including one made from inside the announcement, and the resulting
 * traces must be equal. A second test pins down the order directly: announcement first, removal of
 * the object at the end of the frame, and silence afterwards.
 */
#include "game/attacks/bullets/core/state/EndingStatesHolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Ref.h"
#include "engine/World.h"
#include "game/attacks/bullets/core/state/State.h"
#include "game/attacks/bullets/core/state/StatesHolder.h"
#include "game/attacks/bullets/core/state/processors/common/impl/DestroyPhysicsProcessor.h"

namespace {

using attacks::bullets::core::state::EndingStatesHolder;
using attacks::bullets::core::state::IStatesHolder;
using attacks::bullets::core::state::State;
using attacks::bullets::core::state::StatesHolder;
using attacks::bullets::core::state::processors::common::impl::DestroyPhysicsProcessor;

// None stands for making no call from inside the announcement.
enum class EndingCall { None, Start, Next, Finish, Update };

void CallOn(IStatesHolder& chain, EndingCall call) {
    switch (call) {
        case EndingCall::None: break;
        case EndingCall::Start: chain.Start(); break;
        case EndingCall::Next: chain.Next(); break;
        case EndingCall::Finish: chain.Finish(); break;
        case EndingCall::Update: chain.Update(); break;
    }
}

// What a chain did: how often it announced, and whether its object was gone after the frame.
struct EndingTrace {
    int announced = 0;
    bool gone = false;
    bool operator==(const EndingTrace&) const = default;
};

// Runs the calls on a chain ending an object of its own; the first announcement makes
// `fromInside` on the chain while it runs.
EndingTrace RunEnding(bool single, const std::vector<EndingCall>& calls, EndingCall fromInside) {
    // Each run has a world and object of its own, so the two chains being compared cannot affect
    // each other.
    engine::World world;
    engine::Ref<engine::SceneObject> object(world.CreateObject("bullet"));
    EndingTrace trace;
    // The callback is needed to build the chain, yet has to call back into it, so it reaches the
    // chain through this pointer, which is set before the first call.
    IStatesHolder* running = nullptr;
    std::function<void()> announce = [&] {
        // Only the first announcement calls back. If that call announces again, the count is 2 and
        // the nesting stops there.
        if (++trace.announced == 1) CallOn(*running, fromInside);
    };
    std::unique_ptr<IStatesHolder> chain;
    if (single) {
        chain = std::make_unique<EndingStatesHolder>(object, announce);
    } else {
        // The chain of one Destroyed state as the bullet builds its default one.
        auto holder = std::make_unique<StatesHolder>();
        auto destroyed = std::make_unique<State>(*holder, nullptr, std::make_unique<DestroyPhysicsProcessor>(object));
        destroyed->OnStart(announce);
        std::vector<std::unique_ptr<attacks::bullets::core::state::IState>> states;
        states.push_back(std::move(destroyed));
        holder->Init(std::move(states));
        // Moving the unique_ptr leaves the StatesHolder at its address, so the reference held by
        // its state stays valid.
        chain = std::move(holder);
    }
    running = chain.get();
    for (EndingCall call : calls) CallOn(*chain, call);
    // The object goes at the end of a frame, so one step is needed before asking whether it is
    // gone.
    world.Step(0.02f);
    trace.gone = !object;
    return trace;
}

TEST(EndingStatesHolder, EndsAndAnnouncesAsAChainOfOneDestroyedStateDoes) {
    using enum EndingCall;
    const std::vector<std::vector<EndingCall>> runs = {
        {Start, Next, Next, Next},   {Next, Next, Next, Next},   {Finish, Start, Next, Next},
        {Start, Finish, Next, Next}, {Update, Start, Update, Next}, {Start, Start, Finish, Start},
    };
    // Every prefix is compared, from no calls to the full four, so a difference shows at the call
    // that causes it. That makes 6 runs × 4 inner calls × 5 lengths = 120 comparisons.
    for (const auto& run : runs)
        for (EndingCall fromInside : {None, Start, Next, Finish})
            for (std::size_t length = 0; length <= run.size(); ++length) {
                const std::vector<EndingCall> calls(run.begin(), run.begin() + static_cast<std::ptrdiff_t>(length));
                SCOPED_TRACE("calls " + std::to_string(length) + " of run " + std::to_string(&run - runs.data()) +
                             ", from inside " + std::to_string(static_cast<int>(fromInside)));
                EXPECT_EQ(RunEnding(true, calls, fromInside), RunEnding(false, calls, fromInside));
            }
}

TEST(EndingStatesHolder, AnnouncesOnceAfterAskingForItsObjectsEnd) {
    engine::World world;
    engine::Ref<engine::SceneObject> object(world.CreateObject("bullet"));
    int announced = 0;
    EndingStatesHolder chain(object, [&] { ++announced; });
    chain.Start();
    EXPECT_EQ(announced, 1);
    EXPECT_TRUE(object);  // goes at the end of the frame
    // These calls arrive while the object is still there but its end has been asked for; the later
    // pair arrives when the reference is empty. Neither pair announces again.
    chain.Next();
    chain.Next();
    EXPECT_EQ(announced, 1);
    world.Step(0.02f);
    EXPECT_FALSE(object);
    // A chain whose object is gone ends nothing more.
    chain.Next();
    chain.Next();
    EXPECT_EQ(announced, 1);
}

}  // namespace
