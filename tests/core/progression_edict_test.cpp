// Edicts: points per bout, costs by mansion level, bonuses that end, cooldowns,
// and the lord's mansion itself.
#include "core/fixture.h"
#include "core/modules/advanced/advanced_buildings.h"
#include "core/progression/edict.h"
#include "core/rules/gestures.h"

namespace fief::test {

// Issues edicts at a given mansion level and steps the edict state bout by bout with bount(),
// watching points, bonuses, cooldowns and the texts shown for them. SetUp opens the edicts,
// because a locked state refuses each issue without a message. issue_edict takes the edict's
// number and then the mansion level, which scales both cost and effect. Refusals and successes are
// read from the last shell message, an empty string standing for no message.
class EdictTest : public WorldTest {
  protected:
    void SetUp() override {
        w->bare_run();
        e().edict_unlock = true;
    }
    GameMainData& r() { return w->run(); }
    Edict& e() { return *r().editc; }
    std::string last_message() const {
        return w->shell.messages.empty() ? "" : w->shell.messages.back().text;
    }
};

TEST_F(EdictTest, PointsGrowByHalfTheRunLevelEveryBout) {
    for (auto [level, gain] : std::vector<std::pair<std::int64_t, double>>{{1, 0.5}, {4, 2.0}, {5, 2.5}}) {
        r().set_level(level);
        // Start from zero for each level so the gain is read alone; level 5 gives 2.5, so the half
        // is not cut off.
        e().edict_num = 0;
        e().bount();
        EXPECT_DOUBLE_EQ(e().edict_num, gain) << "level " << level;
    }
}

TEST_F(EdictTest, CostMustBeExceededNotMet) {
    e().edict_unlock = false;
    // Plenty of points, so only the lock can be the reason for the refusal.
    e().edict_num = 100;
    EXPECT_FALSE(issue_edict(3, 2)) << "locked";
    EXPECT_TRUE(w->shell.messages.empty());
    e().edict_unlock = true;

    // Level 2 costs 20. Having exactly 20 is refused and starts no cooldown, while 20.5 passes and
    // leaves 0.5.
    e().edict_num = 20.0;
    EXPECT_FALSE(issue_edict(3, 2));
    EXPECT_EQ(last_message(), "资源不足");
    EXPECT_DOUBLE_EQ(e().edict_num, 20.0);
    EXPECT_EQ(e().edict_3_time, 0);

    e().edict_num = 20.5;
    EXPECT_TRUE(issue_edict(3, 2));
    EXPECT_EQ(last_message(), "激活成功");
    EXPECT_DOUBLE_EQ(e().edict_num, 0.5);
    EXPECT_EQ(edict_header(e()), "政令（当前政令值0.5）");
}

TEST_F(EdictTest, SoldierPowerBonusLastsTenBoutsAndIsTakenBack) {
    e().edict_num = 100;
    ASSERT_TRUE(issue_edict(2, 2));
    // Five percent per mansion level on a base of 100: level 2 gives 110.
    EXPECT_EQ(r().cp_buff, 110);
    EXPECT_EQ(edict_row_state(e(), 2), "剩余10回合");
    for (int bout = 1; bout < 10; ++bout) e().bount();
    EXPECT_EQ(r().cp_buff, 110) << "still in force after nine bouts";
    EXPECT_EQ(edict_row_state(e(), 2), "剩余1回合");
    e().bount();
    EXPECT_EQ(r().cp_buff, 100);
    EXPECT_FALSE(e().edict_2_opne);
    EXPECT_EQ(edict_row_state(e(), 2), "") << "the button is back";
    // An eleventh bout guards against taking the bonus off again, which would leave 90.
    e().bount();
    EXPECT_EQ(r().cp_buff, 100) << "taken back once";
}

TEST_F(EdictTest, RunningEdictIsRefusedSoItsBonusIsNeverStacked) {
    // Two screens opened by a held press must not issue the same edict twice.
    e().edict_num = 100;
    ASSERT_TRUE(issue_edict(2, 1));
    w->shell.messages.clear();
    // The level differs on purpose: a stacked issue would cost 30 more points and add 15 percent.
    // The refusal shows no message and leaves the first issue's 5 as the amount to take back.
    EXPECT_FALSE(issue_edict(2, 3));
    EXPECT_TRUE(w->shell.messages.empty());
    EXPECT_DOUBLE_EQ(e().edict_num, 90);
    EXPECT_EQ(r().cp_buff, 105);
    EXPECT_EQ(e().edict_2_num, 5);
    for (int i = 0; i < 10; ++i) e().bount();
    EXPECT_EQ(r().cp_buff, 100);
}

TEST_F(EdictTest, StaminaLimitBonusAndResourcesAtAFullStore) {
    e().edict_num = 100;
    const std::int64_t stamina = r().max_physical_power;
    ASSERT_TRUE(issue_edict(1, 3));
    EXPECT_EQ(r().max_physical_power, stamina + 3);
    for (int i = 0; i < 10; ++i) e().bount();
    EXPECT_EQ(r().max_physical_power, stamina);

    // A full store does not block the edict: cereal stays at its limit while wood goes from 5 to
    // 15.
    r().set_cereal(r().max_source());
    r().set_wood(5);
    // Read after the ten bouts, since each of them added points.
    const double before = e().edict_num;
    ASSERT_TRUE(issue_edict(3, 1));
    EXPECT_EQ(r().cereal(), r().max_source());
    EXPECT_EQ(r().wood(), 15);
    EXPECT_DOUBLE_EQ(e().edict_num, before - 10);
    EXPECT_EQ(edict_row_state(e(), 3), "冷却10回合");
}

TEST_F(EdictTest, EliteRecruitWaitsWhenTheBoardIsFull) {
    if (!module_registry().contains("SNo3")) GTEST_SKIP() << "the elite soldier is not built yet";
    w->bare_run(1, 1);
    w->put(0, 0, "PNo1", 1);
    // Set again because SetUp unlocked the edicts before this second bare_run.
    e().edict_unlock = true;
    e().edict_num = 100;
    ASSERT_TRUE(issue_edict(4, 2));
    // The only cell is taken, so the soldier goes into enemy_arr instead of being lost, and the
    // edict still counts as issued.
    ASSERT_EQ(r().enemy_arr.size(), 1u);
    EXPECT_EQ(r().enemy_arr[0]->class_name(), "SNo3");
    EXPECT_EQ(r().enemy_arr[0]->level, 2);
    EXPECT_EQ(edict_row_state(e(), 4), "冷却10回合");
}

TEST_F(EdictTest, ScreenTextsScaleWithTheMansionLevel) {
    e().edict_num = 3;
    EXPECT_EQ(edict_header(e()), "政令（当前政令值3.0）");
    EXPECT_EQ(edict_cost_line(3), "每道政令消耗：30");
    EXPECT_EQ(edict_row_desc(1, 3), "体力上限+3");
    EXPECT_EQ(edict_row_desc(2, 3), "士兵战力+15%");
    EXPECT_EQ(edict_row_desc(3, 3), "基础资源+30");
    EXPECT_EQ(edict_row_desc(4, 3), "招募1个Lv3精锐");
}

TEST_F(EdictTest, MansionRaisesLifeLimitAndOpensEdictsOnlyWhenUnlocked) {
    e().edict_unlock = false;
    std::vector<ModulePtr> sent;
    LifeToken token;
    w->services.event_manager.enroll(EventId::EDICT, token, [&](const EventArgs& a) {
        if (auto* m = event_arg<ModulePtr>(a, 0)) sent.push_back(*m);
    });
    const double base = r().max_hp();
    ModulePtr a = w->put(0, 0, "AANo1", 1);
    w->put(0, 1, "AANo1", 1);
    EXPECT_DOUBLE_EQ(r().max_hp(), base + 60);
    EXPECT_EQ(a->get_desc(), "生命上限 30 点，政令：未解锁");
    ASSERT_TRUE(select_cell_at({0, 0}));
    tap_cell({0, 0});
    // While locked, a tap on the selected mansion must send nothing; the same tap after the unlock
    // sends the module itself.
    EXPECT_TRUE(sent.empty());

    // The unlock arrives as a buff through buffUpdate, and the mansion already on the board shows
    // it in its text at once.
    BuffMap unlock;
    unlock["政令解锁"] = 1;
    w->tools().buffUpdate(unlock, 1);
    EXPECT_EQ(a->get_desc(), "生命上限 30 点，政令：已解锁");
    tap_cell({0, 0});
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], a);

    ASSERT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    EXPECT_EQ(a->level, 2);
    // A level-1 mansion gives 30 and a level-2 one 60, so the merge has to take back 30 twice and
    // add 60.
    EXPECT_DOUBLE_EQ(r().max_hp(), base + 60) << "two level-1 mansions and one level-2 give the same";
    EXPECT_EQ(by_level(AANo1::life_limit, 12), 1710);
}

}  // namespace fief::test
