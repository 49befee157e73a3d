/*
 * Runs one-shot timers against a manual clock. The fixture's scheduler is current for the length
 * of each test, so a timer moves only when Advance is called and no real time passes.
 */
#include "rx/Timer.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "ManualScheduler.h"
#include "rx/Scheduler.h"

namespace {

class TimerTest : public testing::Test {
protected:
    ManualScheduler scheduler;
    int fired = 0;
    int completions = 0;
};

TEST_F(TimerTest, FiresOnceAfterTheGivenGameTimeThenCompletes) {
    rx::Subscription subscription = rx::Timer(1.0f).Subscribe([&] { ++fired; }, [&] { ++completions; });
    scheduler.Advance(0.6f);
    EXPECT_EQ(fired, 0);
    EXPECT_FALSE(subscription.IsDisposed());
    scheduler.Advance(0.6f);
    // The timer fired when the clock reached 1.2; these further 5 seconds show that it does not
    // repeat.
    scheduler.Advance(5.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(subscription.IsDisposed());
}

TEST_F(TimerTest, DisposedBeforeItIsDueNeverFires) {
    rx::Subscription subscription = rx::Timer(1.0f).Subscribe([&] { ++fired; }, [&] { ++completions; });
    subscription.Dispose();
    scheduler.Advance(2.0f);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(TimerTest, DisposingOnTheValueSkipsTheCompletion) {
    rx::Subscription subscription;
    subscription = rx::Timer(0.5f).Subscribe(
        [&] {
            ++fired;
            // The value comes before the completion, so a disposal made here still stops the
            // completion.
            subscription.Dispose();
        },
        [&] { ++completions; });
    scheduler.Advance(1.0f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(completions, 0);
}

TEST_F(TimerTest, EachSubscriptionRunsItsOwnTimerFromSubscribeTime) {
    rx::Observable<rx::Unit> timer = rx::Timer(1.0f);
    timer.Subscribe([&] { ++fired; });
    scheduler.Advance(0.5f);
    // Subscribed at 0.5, so it is due at 1.5. Adding 10 tells it from the first timer, which fires
    // at 1.0.
    timer.Subscribe([&] { fired += 10; });
    scheduler.Advance(0.5f);
    EXPECT_EQ(fired, 1);
    scheduler.Advance(0.5f);
    EXPECT_EQ(fired, 11);
}

TEST(TimerWithoutScheduler, SubscribingFailsLoudly) {
    // Without the fixture no manual scheduler is installed. Creating the timer still works, as the
    // scheduler is needed only on subscribing.
    ASSERT_EQ(rx::CurrentScheduler(), nullptr);
    rx::Observable<rx::Unit> timer = rx::Timer(1.0f);
    EXPECT_THROW(timer.Subscribe([] {}), std::logic_error);
}

}  // namespace
