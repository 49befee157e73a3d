/*
 * Checks how a SinglePrioritySource shares one AudioSource among competing clips. AddClip and
 * RemoveClip change the set of requests, Current shows the leader at once, and the audio follows
 * in the next step, which is why the tests step before asking what plays. Requests are matched by
 * clip, not by priority.
 */
#include "game/sound/SinglePrioritySource.h"

#include <gtest/gtest.h>

#include <functional>

#include "AudioRig.h"
#include "engine/audio/AudioClip.h"

namespace {

using engine::audio::Clip;
using engine::audio::MakeClip;

class SinglePrioritySourceTest : public sound_test::AudioRig {
protected:
    SinglePrioritySourceTest() {
        auto& object = world.CreateObject("Single");
        audio = &object.AddComponent<engine::audio::AudioSource>();
        audio->loop = true;
        single = &object.AddComponent<sound::SinglePrioritySource>();
        world.Step(0.02f);
    }
    // One physics step per frame.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) world.Step(0.02f);
    }
    // A source may keep its clip after stopping, so IsPlaying is asked before the name is used.
    std::string Playing() { return audio->IsPlaying() && audio->clip ? audio->clip->name : "nothing"; }

    engine::audio::AudioSource* audio = nullptr;
    sound::SinglePrioritySource* single = nullptr;
    Clip a = MakeClip("a", 2);
    Clip b = MakeClip("b", 2);
};

TEST_F(SinglePrioritySourceTest, TheHighestPriorityPlaysAndTheNextTakesOverFromItsStart) {
    single->AddClip(5, a);
    Steps(1);
    EXPECT_EQ(Playing(), "a");
    single->AddClip(9, b);
    Steps(1);
    EXPECT_EQ(Playing(), "b");
    Steps(5);
    single->RemoveClip(b);
    Steps(1);
    EXPECT_EQ(Playing(), "a");
    single->RemoveClip(a);
    Steps(1);
    EXPECT_EQ(Playing(), "nothing");
    // The stamps are rounded tenths. One step has passed in the constructor, so a starts at 0.04 s
    // (0), b at 0.06 s (1) and a again at 0.18 s (2).
    EXPECT_EQ(played, (std::vector<std::string>{"a@0", "b@1", "a@2"}));
}

TEST_F(SinglePrioritySourceTest, RequestsOfOneClipAreCountedUnderItsFirstPriority) {
    single->AddClip(5, a);
    single->AddClip(5, MakeClip("a", 2));  // another clip of the same name is the same request
    Steps(1);
    single->RemoveClip(a);
    Steps(1);
    EXPECT_EQ(Playing(), "a");
    single->RemoveClip(a);
    Steps(1);
    EXPECT_EQ(Playing(), "nothing");

    single->AddClip(1, a);
    // A repeated clip adds to its count but keeps its first priority. Had a moved up to 7, it
    // would lead b at 4.
    single->AddClip(7, a);
    single->AddClip(4, b);
    ASSERT_NE(single->Current(), nullptr);
    EXPECT_EQ(single->Current()->ToString(), "b 4") << "a kept priority 1";
    // Removing a clip that was never added leaves the requests as they are.
    single->RemoveClip(MakeClip("never", 1));
    single->RemoveClip(b);
    EXPECT_EQ(single->Current()->ToString(), "a 1");
    EXPECT_TRUE(single->Current()->IsUsing());
}

TEST_F(SinglePrioritySourceTest, ARecordIsItsClip) {
    // Equality and hash must agree for records to work as keys, so both leave the priority out; a
    // record without a clip hashes to 0.
    sound::SinglePrioritySource::PrioritySource first(1, a), second(9, a), other(1, b), empty(1, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_FALSE(first == other);
    EXPECT_EQ(first.Hash(), second.Hash());
    EXPECT_EQ(empty.Hash(), 0u);
}

}  // namespace
