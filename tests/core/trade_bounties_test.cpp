// Bounties: the draw by guild level, the card texts, accepting, the guild's
// experience and buff sets, and its cell text.
#include "core/trade_fixture.h"

namespace fief::test {
namespace {

// Builds a bounty row in memory, so the tests need no data file. By default it asks for one level
// 1 enemy; the reward is fixed at 40 points, which the card text test relies on.
std::shared_ptr<MoneyReward> bounty(std::int64_t id, std::int64_t level, std::string target = "mRENo1",
                                    std::int64_t count = 1, std::int64_t enemy_level = 1) {
    auto b = std::make_shared<MoneyReward>();
    b->id = id;
    b->money_reward_name = "悬赏" + std::to_string(id);
    b->money_reward_level = level;
    b->money_reward_num = 40;
    b->task_object_one = std::move(target);
    b->task_num_one = count;
    b->task_num_level = enemy_level;
    return b;
}

// The member initialisers run while the fixture is being constructed, right after its WorldTest
// base, so w must exist by then. Creating it in SetUp would be too late.
class BountiesTest : public WorldTest {
  protected:
    GameMainData& run = w->bare_run();
    ToolManager& tools = w->tools();
};

TEST_F(BountiesTest, BountyLevelFollowsTheGuildLevel) {
    auto& dic = w->services.item_manager.money_reward_level_dic;
    dic.clear();
    // Each level gets a single row whose id equals its level, so the levels seen in the offers
    // show directly which levels the draw can reach.
    for (std::int64_t l = 1; l <= 9; ++l) dic[l] = {bounty(l, l)};
    struct Case {
        std::int64_t guild;  // 0: no guild
        std::set<std::int64_t> levels;
    };
    // The expected sets fit a window from two below the guild level up to the guild level, held
    // within 1 to 9. Guild 5 gives 3 to 5, guild 10 gives 8 and 9, and guild 12 would give 10 to
    // 12, so only 9 is left. Without a guild only level 1 is drawn.
    for (const Case& c :
         {Case{0, {1}}, Case{2, {1, 2}}, Case{5, {3, 4, 5}}, Case{10, {8, 9}}, Case{12, {9}}}) {
        run.one_only_dic.clear();
        if (c.guild) run.one_only_dic["冒险工会"] = w->make("AANo8", c.guild);
        std::set<std::int64_t> seen;
        // The draw is random and the sets are compared for equality, so there must be enough
        // rounds for every reachable level to turn up at least once.
        for (int i = 0; i < 200; ++i) {
            tools.money_reward();
            ASSERT_FALSE(run.money_reward_arr.empty());
            for (const auto& b : run.money_reward_arr) seen.insert(b->money_reward_level);
        }
        EXPECT_EQ(seen, c.levels) << "guild level " << c.guild;
    }
    // The list still holds the offers of the last round here, so finding it empty also shows that
    // a draw removes the old offers.
    dic.clear();
    tools.money_reward();
    EXPECT_TRUE(run.money_reward_arr.empty()) << "a level without rows offers nothing";
}

TEST_F(BountiesTest, CardTextsCarryTheGuildPointsBonus) {
    auto b = bounty(1, 3);
    // The buff is a percentage on top of the base reward: 40 points plus 50% make the 60 in the
    // text.
    run.intensify_level->money_reward_num_buff = 50;
    EXPECT_EQ(money_reward_points_text(*b), "奖励工会点：\n60");
    EXPECT_EQ(money_reward_level_text(*b), "难度LV3");
    struct Case {
        std::int64_t bout, left;
    };
    // The refresh falls on multiples of 7. Bout 13 is 6 into its cycle, so 1 is left; bout 14
    // begins a new cycle and shows the full 7, never 0.
    for (const Case& c : {Case{13, 1}, Case{14, 7}}) {
        run.set_bout(c.bout);
        EXPECT_EQ(money_reward_page_title(), "当前悬赏（" + std::to_string(c.left) + "回合后刷新）");
    }
}

TEST_F(BountiesTest, GuildExperienceCarriesOverSeveralLevels) {
    auto guild = std::dynamic_pointer_cast<AANo8>(w->make("AANo8", 1));
    // Level 1 needs 3 and level 2 needs 6, so 16 - 3 - 6 leaves 7 at level 3, short of the 12
    // needed there.
    guild->add_exp(16);
    EXPECT_EQ(guild->level, 3);
    EXPECT_EQ(guild->now_exp, 7);
    EXPECT_EQ(guild->max_exp, 12);
}

TEST_F(BountiesTest, GuildBuffSetsByLevel) {
    struct Case {
        std::int64_t level;
        BuffMap set;
    };
    auto set = [](std::initializer_list<std::pair<const char*, double>> l) {
        BuffMap b;
        for (const auto& [k, v] : l) b[k] = v;
        return b;
    };
    // Growth equals the level and recovery is three times the level, at 11 as well, so these two
    // do not stop at level 10. The other buffs come in steps and are absent from the map, not
    // zero, until they start.
    const std::vector<Case> cases{
        {1, set({{"战力成长", 1}, {"战力恢复", 3}})},
        {4, set({{"战力成长", 4}, {"战力恢复", 12}, {"士兵战力", 6}, {"悬赏数量", 1}, {"悬赏工会点数", 50}})},
        {8, set({{"战力成长", 8},
                 {"战力恢复", 24},
                 {"士兵战力", 36},
                 {"悬赏数量", 1},
                 {"悬赏工会点数", 100},
                 {"士兵等级上限", 1}})},
        {11, set({{"战力成长", 11},
                  {"战力恢复", 33},
                  {"士兵战力", 60},
                  {"悬赏数量", 1},
                  {"悬赏工会点数", 100},
                  {"士兵等级上限", 1}})},
    };
    for (const auto& c : cases) {
        auto guild = w->make("AANo8", c.level);
        // With equal sizes and every expected key found below, the guild cannot carry an extra
        // buff unnoticed.
        EXPECT_EQ(guild->buff.size(), c.set.size()) << "level " << c.level;
        for (const auto& [k, v] : c.set) {
            const double* got = guild->buff.find(k);
            ASSERT_TRUE(got) << k << " at level " << c.level;
            EXPECT_DOUBLE_EQ(*got, v) << k << " at level " << c.level;
        }
    }
}

TEST_F(BountiesTest, LevelTenUnlocksTheAchievementOnce) {
    auto guild = std::dynamic_pointer_cast<AANo8>(w->make("AANo8", 9));
    // Three times the need of level 9 lifts the guild past 10 to at least 11 in one call. The
    // exact one-entry list then shows that passing level 10 unlocks the achievement and the next
    // level does not repeat it.
    guild->add_exp(guild->max_exp * 3);
    EXPECT_GE(guild->level, 11);
    EXPECT_EQ(w->store.achievements, std::vector<std::string>{"achievement_adventure"});
}

TEST_F(BountiesTest, AcceptingAnUnknownTemplateDoesNothing) {
    run.money_reward_arr = {bounty(1, 1, "mRENo42")};
    // Index 0 exists but names no known enemy, and index 5 is past the list. Both are refused
    // before anything changes: the offer stays and no enemy is queued.
    EXPECT_FALSE(accept_money_reward(0));
    EXPECT_FALSE(accept_money_reward(5));
    EXPECT_EQ(run.money_reward_arr.size(), 1u);
    EXPECT_TRUE(run.enemy_arr.empty());
}

TEST(BountyPoints, StrengthTimesLevelTimesTen) {
    EXPECT_EQ(bounty_enemy_points(2, 4), 80);
    EXPECT_EQ(bounty_enemy_points(8, 3), 240);
    // The product 37.5 loses its fraction and is not rounded up.
    EXPECT_EQ(bounty_enemy_points(1.25, 3), 37);
}

// ---------------- in a run that starts with the guild ----------------

TEST(BountyRun, TheGuildShowsThePointsAndItsLongPressAsksForTheBountyShop) {
    World w;
    GameMainData& run = run_on(w, 5);
    ModulePtr guild = w.tools().module_at({1, 1});
    ASSERT_TRUE(guild);
    ASSERT_EQ(guild->class_name(), "AANo8");
    EXPECT_EQ(guild->remark, "") << "empty until the points first change";
    run.set_money_reward(30);
    EXPECT_EQ(guild->remark, "30");

    int opened = 0;
    LifeToken owner;
    w.services.event_manager.enroll(EventId::MONEY_REWARD_SHOP, owner, [&](const EventArgs& a) {
        ++opened;
        EXPECT_EQ(*event_arg<ModulePtr>(a, 0), guild);
    });
    guild->long_press(w.tools().select_cell(guild));
    // The clock moves on by 200 between the two presses, and the second one must still not raise
    // the event again.
    w.clock.advance(200);
    guild->long_press(w.tools().select_cell(guild));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(guild->get_desc(),
              "唯一：战力成长+1，战力恢复+"
              "3，可接受悬赏，击败悬赏敌人来获取经验和工会点，长按打开工会商店，当前经验0/3");
}

TEST(BountyRun, TheGuildsFirstSetIsAppliedTwiceAtTheStart) {
    World w;
    GameMainData& run = run_on(w, 5);
    // Raised to level 1 before placement, and placing applies its buffs again.
    EXPECT_EQ(run.max_cp_add, 2);
    EXPECT_EQ(run.cp_add, 6);
    // The level 1 set is 1 growth and 3 recovery, so two applications gave 2 and 6. Going up a
    // level must change the totals by the difference between the sets, 1 and 3, and not add the
    // whole level 2 set.
    w.run().one_only_dic.find("冒险工会")->get()->up_level(1);
    EXPECT_EQ(run.max_cp_add, 3);
    EXPECT_EQ(run.cp_add, 9);
}

TEST_F(BountiesTest, AcceptingSummonsCopiesWorthStrengthTimesLevelTimesTen) {
    auto guild = std::dynamic_pointer_cast<AANo8>(w->put(1, 1, "AANo8", 1));
    run.money_reward_arr = {bounty(1, 4, "mRENo1", 3, 4), bounty(2, 1)};
    ASSERT_TRUE(accept_money_reward(0));
    std::vector<ModulePtr> goblins;
    for (const auto& [key, m] : run.module_cell_dic)
        if (m->class_name() == "MRENo1") goblins.push_back(m);
    ASSERT_EQ(goblins.size(), 3u);
    for (const auto& g : goblins) {
        auto* e = dynamic_cast<MREnemy*>(g.get());
        ASSERT_TRUE(e);
        EXPECT_EQ(e->level, 4);
        // Strength 2 times level 4 times 10 gives 80 for each copy; the sum is not split among the
        // three.
        EXPECT_EQ(e->money_reward_num, 80);
        EXPECT_NE(g, run.money_reward_count->mRENo1) << "the template stays a template";
    }
    // Each cell must hold its own object, as enemies sharing one would also share their state.
    EXPECT_NE(goblins[0], goblins[1]);
    ASSERT_EQ(run.money_reward_arr.size(), 1u);
    EXPECT_EQ(run.money_reward_arr[0]->id, 2);
    // Level 3 with 7 left is where 16 experience takes a new guild. It is credited on acceptance,
    // while all three enemies still stand.
    EXPECT_EQ(guild->level, 3);
    EXPECT_EQ(guild->now_exp, 7);
}

TEST_F(BountiesTest, SummonedEnemiesWaitForCellsOnAFullBoard) {
    while (tools.isHavespace()) tools.add_cell({0, 0}, crate("石块", 1, "建筑"));
    run.money_reward_arr = {bounty(1, 2, "mRENo4", 2, 3)};
    ASSERT_TRUE(accept_money_reward(0));
    // With no free cell the bounty is still accepted, and its two enemies wait in enemy_arr
    // already prepared: strength 8 times level 3 times 10 gives the 240 below.
    ASSERT_EQ(run.enemy_arr.size(), 2u);
    auto* harpy = dynamic_cast<MREnemy*>(run.enemy_arr[0].get());
    ASSERT_TRUE(harpy);
    EXPECT_EQ(harpy->money_reward_num, 240);
}

}  // namespace
}  // namespace fief::test
