/*
 * Checks by table when a value tells its subscribers: a new subscriber gets the current value at
 * once, Set passes on changes alone, and SetAndForceNotify also passes on a write of an equal
 * value. A separate test takes the same replay through AsObservable.
 */
#include "rx/ObservableValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct WriteCase {
    // Becomes the suffix of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    bool force;
    int written;
    std::vector<int> expected;  // including the replay of the initial 1
};

class ObservableValueWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(ObservableValueWrite, NotifiesChangesAndForcedWrites) {
    const WriteCase& write = GetParam();
    rx::ObservableValue<int> value(1);
    std::vector<int> seen;
    value.Subscribe([&](int v) { seen.push_back(v); });
    if (write.force) {
        value.SetAndForceNotify(write.written);
    } else {
        value.Set(write.written);
    }
    EXPECT_EQ(value.Value(), write.written);
    EXPECT_EQ(seen, write.expected);
}

INSTANTIATE_TEST_SUITE_P(Writes, ObservableValueWrite,
                         testing::Values(WriteCase{"SetEqual", false, 1, {1}},
                                         WriteCase{"SetDifferent", false, 2, {1, 2}},
                                         WriteCase{"ForceEqual", true, 1, {1, 1}},
                                         WriteCase{"ForceDifferent", true, 2, {1, 2}}),
                         [](const testing::TestParamInfo<WriteCase>& testInfo) { return testInfo.param.name; });

TEST(ObservableValue, ReplaysTheCurrentValueThroughItsObservable) {
    rx::ObservableValue<int> value;
    value.Set(4);
    std::vector<int> seen;
    rx::Observable<int> observable = value.AsObservable();
    // Subscribing after Set(4) replays 4 and not the value held before it; Set(5) then follows,
    // which gives {4, 5}.
    observable.Subscribe([&](int v) { seen.push_back(v); });
    value.Set(5);
    EXPECT_EQ(seen, (std::vector<int>{4, 5}));
}

}  // namespace
