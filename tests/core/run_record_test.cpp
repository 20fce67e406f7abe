// The run record's write rules, experience and level-ups.
#include <vector>

#include <cmath>
#include <limits>

#include "core/fixture.h"
#include "core/run/limits.h"

namespace fief::test {

namespace {
// Records every change a signal carries.
struct Changes {
    std::vector<std::int64_t> seen;
    void watch(Signal<std::int64_t>& s) {
        // The handler keeps the address of this object, so do not copy or move it after `watch`,
        // and keep it alive until the last write to the watched field.
        s.connect([this](std::int64_t c) { seen.push_back(c); });
    }
};
}  // namespace

// Every test begins with a bare run, and the expected numbers rest on its starting figures: 20
// cereal, a store cap of 100, 100 of 100 life, and level 1 with 300 experience needed.
class RunRecordTest : public WorldTest {
protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
};

TEST_F(RunRecordTest, CappedStoresClampAndAlwaysNotify) {
    Changes c;
    c.watch(r().update_cereal);
    r().set_cereal(90);
    r().add_cereal(30);
    EXPECT_EQ(r().cereal(), 100);
    r().set_cereal(0);
    r().add_cereal(-5);
    EXPECT_EQ(r().cereal(), 0);
    // From the starting 20: the write of 90 sends 70, 90 + 30 is cut to 100 and sends 10, the
    // write of 0 sends -100, and the clamped -5 still sends a 0.
    EXPECT_EQ(c.seen, (std::vector<std::int64_t>{70, 10, -100, 0}));
}

TEST_F(RunRecordTest, LoweredCapClampsOnlyOnTheNextWrite) {
    r().set_max_source(200);
    r().set_wood(150);
    Changes c;
    c.watch(r().update_wood);
    r().set_max_source(100);
    EXPECT_EQ(r().wood(), 150);
    // Adding nothing is still a write, so it goes through the clamp: 150 drops to the new cap of
    // 100 and the signal carries -50.
    r().add_wood(0);
    EXPECT_EQ(r().wood(), 100);
    EXPECT_EQ(c.seen, (std::vector<std::int64_t>{-50}));
}

TEST_F(RunRecordTest, UncappedStoresClampAtZeroOnly) {
    r().set_knowledge(1'000'000);
    EXPECT_EQ(r().knowledge(), 1'000'000);
    r().add_knowledge(-2'000'000);
    EXPECT_EQ(r().knowledge(), 0);
}

TEST_F(RunRecordTest, LifeCapsAtMaximumAndNotifiesOnlyOnChange) {
    Changes c;
    c.watch(r().update_hp);
    r().add_hp(50);
    EXPECT_EQ(r().hp(), 100);
    EXPECT_TRUE(c.seen.empty());
    r().add_hp(-2.5);
    EXPECT_EQ(r().hp(), 97);  // 97.5 reads truncated
    r().add_hp(-2.5);
    EXPECT_DOUBLE_EQ(r().hp_raw(), 94.5);  // starts from the truncated 97
    // The change is against the stored 97.5, not the truncated read.
    EXPECT_EQ(c.seen, (std::vector<std::int64_t>{-2, -3}));
}

TEST_F(RunRecordTest, LifeReachingZeroEndsTheRunOnce) {
    struct Case {
        double start, change;
        bool ends;
    };
    // The end is judged on life as it reads, truncated: 5 - 4.5 leaves 0.5, which reads as 0 and
    // ends the run, while 5 - 3 leaves 2 and does not.
    for (auto [start, change, ends] : std::vector<Case>{{5, -5, true}, {5, -3, false}, {5, -4.5, true}, {1, -0.5, true}}) {
        World fresh;
        auto& run = fresh.bare_run();
        run.set_hp(start);
        fresh.shell.scenes.clear();
        run.add_hp(change);
        EXPECT_EQ(!fresh.shell.scenes.empty(), ends) << start << " " << change;
        if (ends) {
            EXPECT_EQ(fresh.shell.scenes.back(), "home/end_page");
        }
    }
    // Already below zero: further writes at or below zero do not end it again.
    r().set_hp(-7);
    // Cleared after the write of -7, which crosses zero itself, so that only a scene opened by the
    // next write would count.
    w->shell.scenes.clear();
    r().add_hp(-3);
    EXPECT_TRUE(w->shell.scenes.empty());
}

TEST_F(RunRecordTest, SecondHitOnAnExactZeroDoesNotEndTheRunAgain) {
    r().set_hp(5);
    r().add_hp(-5);
    r().add_hp(-1);
    EXPECT_EQ(std::count(w->shell.scenes.begin(), w->shell.scenes.end(), "home/end_page"), 1);
}

TEST_F(RunRecordTest, RaisingTheLifeCapKeepsLife) {
    r().set_hp(50);
    Changes c;
    c.watch(r().update_max_hp);
    r().set_max_hp(300);
    EXPECT_EQ(c.seen, (std::vector<std::int64_t>{200}));
    EXPECT_EQ(r().hp(), 50);
}

TEST_F(RunRecordTest, ExperienceAppliesTheBonusAndLevelsUp) {
    // The bonus is a percentage of the gain: 10 plus 50% gives 15. Gains of zero or less are
    // ignored.
    r().exp_buff = 50;
    r().add_exp(10);
    EXPECT_EQ(r().now_exp(), 15);
    r().exp_buff = 0;
    r().add_exp(0);
    r().add_exp(-5);
    EXPECT_EQ(r().now_exp(), 15);

    World fresh;
    auto& run = fresh.bare_run();
    // 250 + 400 makes 650; level 2 costs 300, and the remaining 350 is short of the next 600. The
    // award equals the level reached, here 2 gemstones.
    run.set_now_exp(250);
    run.add_exp(400);
    EXPECT_EQ(run.level(), 2);
    EXPECT_EQ(run.now_exp(), 350);
    EXPECT_EQ(run.max_exp(), 600);
    EXPECT_EQ(run.gemstone(), 2);
}

TEST_F(RunRecordTest, OneGainMayRaiseSeveralLevels) {
    // Pays for levels 2, 3 and 4 in turn and leaves 5 over; each level reached gives its own
    // award.
    r().add_exp(300 + 600 + 900 + 5);
    EXPECT_EQ(r().level(), 4);
    EXPECT_EQ(r().now_exp(), 5);
    EXPECT_EQ(r().gemstone(), 2 + 3 + 4);
}

TEST_F(RunRecordTest, ExperienceThresholdByLevel) {
    // The needed experience is level * 300 * (level / 10 + 1) in whole numbers: level 9 gives
    // 2700, level 10 jumps to 10 * 600 = 6000, and level 20 to 20 * 900 = 18000.
    const std::vector<std::pair<std::int64_t, std::int64_t>> table{
        {1, 300}, {2, 600}, {5, 1500}, {9, 2700}, {10, 6000}, {11, 6600}, {15, 9000},
        {19, 11400}, {20, 18000}, {21, 18900}, {29, 26100}, {30, 36000}};
    for (auto [level, needed] : table) {
        World fresh;
        auto& run = fresh.bare_run();
        // Starts one level short, so that the threshold checked is the one `up_level` computes on
        // arrival.
        run.set_level(level - 1);
        run.up_level(1);
        EXPECT_EQ(run.max_exp(), needed) << "level " << level;
    }
}

TEST_F(RunRecordTest, NegativeGemstoneBonusAwardsNothingUntilItIsPaid) {
    r().gemstone_num = -3;
    r().up_level(1);  // level 2: 2 - 3 < 0
    EXPECT_EQ(r().gemstone(), 0);
    r().up_level(1);  // level 3: 0
    r().up_level(1);  // level 4: 1
    // A negative sum counts as nothing and is not carried over: with the -1 of level 2 kept as a
    // debt, the total here would be 0.
    EXPECT_EQ(r().gemstone(), 1);
}

TEST_F(RunRecordTest, EveryFifthLevelGrowsTheBoard) {
    std::vector<std::pair<std::int64_t, std::int64_t>> sizes;  // (rows, columns) at levels 5, 10, 15, 20
    for (int level = 2; level <= 20; ++level) {
        r().up_level(1);
        if (level % 5 == 0) sizes.push_back({r().wide(), r().long_()});
    }
    // From 5 by 5 the board gains a column, then a row, then a column, so the sides never differ
    // by more than one here.
    EXPECT_EQ(sizes, (std::vector<std::pair<std::int64_t, std::int64_t>>{{5, 5}, {5, 6}, {6, 6}, {6, 7}}));
}

TEST_F(RunRecordTest, BoardWritesAlwaysSendExpansion) {
    int seen = 0;
    LifeToken me;
    w->services.event_manager.enroll(EventId::EXPANSION, me, [&](const EventArgs&) { ++seen; });
    // Writes back the value already held and must still send the event; no comparison with the old
    // value may suppress it.
    r().set_long(r().long_());
    r().set_wide(5);
    EXPECT_EQ(seen, 2);
}

// Writes of any size stay within the bounds a save holds: sums saturate instead
// of overflowing and a real that is not a number leaves the value as it was.
TEST_F(RunRecordTest, WritesOfAnySizeStayWithinTheBounds) {
    constexpr auto top = std::numeric_limits<std::int64_t>::max();
    r().add_knowledge(top);
    r().add_knowledge(top);
    EXPECT_EQ(r().knowledge(), limits::amount);
    r().add_knowledge(std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(r().knowledge(), 0);
    r().set_max_source(top);
    EXPECT_EQ(r().max_source(), limits::amount);

    r().set_max_hp(std::numeric_limits<double>::infinity());
    EXPECT_EQ(r().max_hp(), limits::life);
    r().set_hp(1e300);
    EXPECT_EQ(r().hp_raw(), limits::life);
    r().set_hp(std::nan(""));
    EXPECT_EQ(r().hp_raw(), limits::life);
    r().set_now_exp(1e300);
    EXPECT_EQ(r().now_exp(), limits::amount);

    for (int i = 0; i < 100; ++i) r().grow_board();
    EXPECT_EQ(r().wide(), limits::board_side);
    EXPECT_EQ(r().long_(), limits::board_side);
    r().set_level(top);
    EXPECT_EQ(r().level(), limits::run_level);
    // None of the extreme writes, the NaN life included, may pass for life reaching zero, which
    // would have ended the run.
    EXPECT_FALSE(r().run_over);
}

TEST_F(RunRecordTest, NewRecordStartsWithItsOwnSideRecords) {
    // Fresh records hold the same contents, so these members can differ only as separate objects;
    // a shared one would let one run write into another.
    GameMainData a, b;
    EXPECT_NE(a.intensify_level, b.intensify_level);
    EXPECT_NE(a.editc, b.editc);
    EXPECT_NE(a.money_reward_count, b.money_reward_count);
    std::vector<std::string> keys;
    for (const auto& [k, v] : a.add_enemy_progress_dic) keys.push_back(k);
    // Compared as a list, so the order in which the keys come out is checked along with their
    // names.
    EXPECT_EQ(keys, (std::vector<std::string>{"资源", "高级资源", "珍贵资源", "部队"}));
}

}  // namespace fief::test
