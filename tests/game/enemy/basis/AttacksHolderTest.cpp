/*
 * Checks how a holder of health-threshold programs chooses which to hand to its start callback.
 * The programs are never run here: each is a wait that cannot end, used only for its pointer
 * identity. Percentages are fed in by hand, and the tests compare the order of the programs handed
 * over.
 */
#include "game/enemy/basis/AttacksHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/attacks/sequence/impl/WaitUntil.h"

namespace {

using attacks::sequence::ISequenceItem;
using attacks::sequence::impl::WaitUntil;
using enemy::basis::AttacksHolder;

// A holder whose programs are told apart by their position in `programs`; it
// writes down which program each phase start hands over.
struct Phases {
    // The callback captures this, so a Phases has to stay at the address where it was built.
    explicit Phases(const std::vector<float>& thresholds)
        : holder([this](AttacksHolder::Program program) { started.push_back(IndexOf(program)); }) {
        for (float threshold : thresholds) {
            // Stored before AddAttack, because registering the first program calls back at once
            // and IndexOf must already find it; otherwise -1 would be recorded.
            programs.push_back(std::make_shared<WaitUntil>([] { return false; }));
            holder.AddAttack(threshold, programs.back());
        }
    }

    int IndexOf(const AttacksHolder::Program& program) const {
        for (std::size_t i = 0; i < programs.size(); ++i)
            if (programs[i] == program) return static_cast<int>(i);
        return -1;
    }

    std::vector<AttacksHolder::Program> programs;
    std::vector<int> started;
    AttacksHolder holder;
};

TEST(AttacksHolder, StartsTheFirstProgramAsItIsRegistered) {
    std::vector<AttacksHolder::Program> given;
    AttacksHolder holder([&given](AttacksHolder::Program program) { given.push_back(program); });
    auto first = std::make_shared<WaitUntil>([] { return false; });

    holder.AddAttack(1, first);
    // Checked before any percentage is delivered, so registration alone must have caused the
    // start.
    EXPECT_EQ(given, std::vector<AttacksHolder::Program>{first});

    holder.AddAttack(0.5f, std::make_shared<WaitUntil>([] { return false; }));
    holder.UpdateCurrHealthPercent(1);
    EXPECT_EQ(given.size(), 1u) << "the replayed full percentage starts nothing";
}

struct PhaseCase {
    const char* name;
    std::vector<float> thresholds;
    int maxHealth;
    // Hit points delivered one after another, and the program that runs after each.
    std::vector<int> delivered;
    // One entry per delivery; an index repeats when that delivery starts nothing.
    std::vector<int> running;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class PhaseSwitch : public ::testing::TestWithParam<PhaseCase> {};

TEST_P(PhaseSwitch, FollowsTheDeliveredPercentageDownOnePhaseAtATime) {
    const PhaseCase c = GetParam();
    Phases phases(c.thresholds);

    std::vector<int> running;
    for (int healthCount : c.delivered) {
        phases.holder.UpdateCurrHealthPercent(static_cast<float>(healthCount) / static_cast<float>(c.maxHealth));
        // back() is valid even before a switch, since registering the first program has already
        // recorded index 0.
        running.push_back(phases.started.back());
    }

    EXPECT_EQ(running, c.running);
}

// Landing exactly on a threshold counts as reaching it: 8 of 10 gives 0.8f and starts program 1, 3
// of 10 starts program 2. In the two-threshold case 5 of 8 is 0.625, still above 0.6.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, PhaseSwitch,
    ::testing::Values(
        PhaseCase{"ThreePhasesDownToZero", {1, 0.8f, 0.3f}, 10,
                  {10, 9, 8, 7, 4, 3, 2, 0, -1}, {0, 0, 1, 1, 1, 2, 2, 2, 2}},
        PhaseCase{"OneHitOntoTheThreshold", {1, 0.5f}, 4, {4, 3, 2, 1}, {0, 0, 1, 1}},
        // One blow past two thresholds starts only the first; any later delivery,
        // even of the same percentage, starts the next.
        PhaseCase{"OneHitPastTwoThresholds", {1, 0.6f, 0.5f}, 8, {8, 5, 4, 4}, {0, 0, 1, 2}},
        PhaseCase{"SingleProgramNeverSwitches", {1}, 4, {4, 2, 0, -3}, {0, 0, 0, 0}}),
    [](const ::testing::TestParamInfo<PhaseCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(AttacksHolder, StartsEachPhaseOnceAndNothingAfterTheLast) {
    Phases phases({1, 0.8f, 0.3f});
    // Runs past zero to show that -1 and -2 restart nothing; the switches come at 8 and 3.
    for (int healthCount = 10; healthCount >= -2; --healthCount)
        phases.holder.UpdateCurrHealthPercent(static_cast<float>(healthCount) / 10);
    EXPECT_EQ(phases.started, (std::vector<int>{0, 1, 2}));
}

}  // namespace
