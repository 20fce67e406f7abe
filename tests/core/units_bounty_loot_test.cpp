// Bounty enemies (points, drops, the vampire's raid, the necromancer's summons)
// and loot (money bags, gold coins, gemstones).
#include "core/fixture.h"
#include "core/modules/enemy/bounty.h"
#include "core/modules/loot/loot.h"
#include "core/modules/soldier/soldier.h"
#include "core/rules/gestures.h"

namespace fief::test {

// The helpers put real catalogue modules on a bare board, so each test sets up only the pieces it
// needs. Placing order matters: enemies with an arrival effect act on what already stands there.
class BountyTest : public WorldTest {
  protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    std::shared_ptr<MREnemy> bounty(std::int64_t x, std::int64_t y, const std::string& cls,
                                    std::int64_t level) {
        // The cast gives null if the class name does not belong to a bounty enemy, and the test
        // would then crash on first use.
        return std::dynamic_pointer_cast<MREnemy>(w->put(x, y, cls, level));
    }
    std::shared_ptr<Soldier> soldier(std::int64_t x, std::int64_t y, std::int64_t power) {
        auto s = std::dynamic_pointer_cast<Soldier>(w->put(x, y, "SNo2", 1));
        // The power is overwritten after placing, so the figures in a test do not depend on the
        // unit's own strength.
        s->cp = power;
        return s;
    }
    ModulePtr at(std::int64_t x, std::int64_t y) { return w->tools().module_at({x, y}); }
};

TEST_F(BountyTest, DeathPaysPointsAndLeavesTheKindsItem) {
    r().set_max_exp(100000);
    // A bonus of 50 percent turns the 240 points set below into 360, while the experience gained
    // stays at the plain 240.
    r().intensify_level->money_reward_num_buff = 50;
    auto harpy = bounty(0, 0, "MRENo4", 3);
    EXPECT_EQ(harpy->status_dic.get("飞行"), 2);
    harpy->money_reward_num = static_cast<std::int64_t>(harpy->strength * 3 * 10);
    EXPECT_EQ(harpy->money_reward_num, 240);
    // A waiting module must not take the drop's cell.
    r().enemy_arr.push_back(w->make("ENo1", 1));
    EXPECT_TRUE(harpy->die(w->tools().cell_at({0, 0})));
    EXPECT_EQ(r().money_reward(), 360);
    EXPECT_EQ(r().now_exp(), 240);
    ASSERT_TRUE(at(0, 0));
    EXPECT_EQ(at(0, 0)->name, "魔法羽毛");
    EXPECT_EQ(at(0, 0)->level, 3);
    // The cell and the module map must both point to the same dropped item.
    EXPECT_EQ(w->tools().cell_at({0, 0})->data, at(0, 0));
    EXPECT_EQ(r().enemy_arr.size(), 1u);
}

TEST_F(BountyTest, AGoblinLeavesAnEmptyCellThatWaitingModulesMayTake) {
    auto goblin = bounty(0, 0, "MRENo1", 2);
    EXPECT_EQ(goblin->hp, 400);
    auto s = soldier(0, 1, 500);
    r().enemy_arr.push_back(w->make("ENo1", 1));
    // The soldier pays the goblin's 400 life out of its 500 and keeps 100.
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(s->cp, 100);
    ASSERT_TRUE(at(0, 0));
    EXPECT_EQ(at(0, 0)->name, "野猪") << "no money bag: the waiting boar took the cell";
}

TEST_F(BountyTest, TheVampiresFirstDeathIsABatRaid) {
    auto v = std::dynamic_pointer_cast<MRENo6>(bounty(0, 0, "MRENo6", 1));  // 1500 life
    // The first death returns false and leaves the vampire on the board, with its life set to what
    // the raid drained. With no soldiers that is 0, and the second call removes it for good.
    EXPECT_TRUE(v->die(w->tools().cell_at({0, 0})) == false);
    EXPECT_EQ(v->hp, 0) << "no soldier to feed on";
    EXPECT_FALSE(v->del_flag);
    EXPECT_TRUE(v->die(w->tools().cell_at({0, 0})));
    EXPECT_EQ(at(0, 0)->name, "血液");

    // Killed by the soldier that attacks it: the raid hits that soldier too.
    auto v2 = std::dynamic_pointer_cast<MRENo6>(bounty(1, 0, "MRENo6", 1));
    auto bystander = soldier(2, 0, 250);  // arrival drain picked one of none
    auto s = soldier(1, 1, 3000);
    // Lowered from 1500 so that the fight itself costs the attacker exactly 1000.
    v2->hp = 1000;
    bystander->cp = 250;
    EXPECT_EQ(drop_cell({1, 1}, {1, 0}), DropResult::fight);
    EXPECT_EQ(at(1, 0), v2);
    // The raid takes 300 from each soldier: the attacker ends at 1700 and the bystander's 250 is
    // not enough. The vampire still gains the full 300 for each, which makes 600.
    EXPECT_EQ(s->cp, 3000 - 1000 - 300);
    EXPECT_EQ(at(2, 0), nullptr) << "the bystander fell to the raid";
    EXPECT_EQ(v2->hp, 600) << "fed by both soldiers";
}

TEST_F(BountyTest, EachFightWithTheNecromancerSummonsASkeleton) {
    auto necro = bounty(0, 0, "MRENo7", 1);  // 2000 life, rebirth 1
    auto s = soldier(0, 1, 3000);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    // The fight costs the 2000 life and a further 500, leaving 500. That is too little for a
    // second round, so the power is raised again below.
    EXPECT_EQ(s->cp, 3000 - 500 - 2000);
    EXPECT_EQ(necro->hp, 2000) << "reborn";
    EXPECT_EQ(at(1, 0)->name, "骷髅兵");
    s->cp = 5000;
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::fight);
    EXPECT_EQ(at(0, 0)->name, "鬼火");
    // The first skeleton still holds the cell at 1, 0, so the second one lands a cell further on.
    EXPECT_EQ(at(2, 0)->name, "骷髅兵");
    // Summoned skeletons carry no points, so fighting the necromancer repeatedly does not multiply
    // the reward.
    EXPECT_EQ(std::dynamic_pointer_cast<MREnemy>(at(2, 0))->money_reward_num, 0);
}

TEST_F(BountyTest, DragonBreathesOnArrivalAndEachBout) {
    auto a = soldier(1, 0, 600);
    auto b = soldier(1, 1, 400);
    auto dragon = bounty(0, 0, "MRENo8", 1);
    EXPECT_EQ(dragon->hp, 10000);
    // Each breath takes 500: the first soldier drops from 600 to 100 and the second, with 400,
    // falls. The next breath finishes the first.
    EXPECT_EQ(a->cp, 100);
    EXPECT_EQ(at(1, 1), nullptr);
    dragon->next_bout();
    EXPECT_EQ(at(1, 0), nullptr);
    // The step is called directly, without the rest of the bout cycle, so the damage is still in
    // the accumulator and not yet taken from the player's life.
    EXPECT_NEAR(r().bout_hp, -50, 1e-9);
}

TEST_F(BountyTest, AWaitingShadowAssassinThatFallsLeavesTheQueue) {
    // Fills 19 of the 20 cells and leaves 0, 0 for the soldier, so the assassin has nowhere to
    // land and must act from the queue.
    for (std::int64_t x = 0; x < 5; ++x)
        for (std::int64_t y = 0; y < 4; ++y)
            if (x || y) w->put(x, y, "PNo1", 1);
    auto s = soldier(0, 0, 100000);
    auto shadow = std::dynamic_pointer_cast<MREnemy>(w->make("MRENo5", 1));
    shadow->money_reward_num = 100;
    r().enemy_arr.push_back(shadow);
    shadow->next_bout();
    EXPECT_TRUE(r().enemy_arr.empty());
    // The 100 points set on it are not paid when it falls while waiting.
    EXPECT_EQ(r().money_reward(), 0);
    EXPECT_EQ(at(0, 0), s);
}

class LootTest : public WorldTest {
  protected:
    void SetUp() override { w->bare_run(); }
    GameMainData& r() { return w->run(); }
    ModulePtr at(std::int64_t x, std::int64_t y) { return w->tools().module_at({x, y}); }
};

TEST_F(LootTest, MoneyBagTapsAndTheSurplusPaidAtOnce) {
    auto bag = w->put(0, 0, "PRNo1", 4);
    // A bag has two taps more than its level, here 6, but holds at most 5. The one left over is
    // paid at once as 6 gold.
    EXPECT_EQ(bag->can_count, 5);
    EXPECT_EQ(r().gold(), 6);
    EXPECT_EQ(bag->get_desc(), "可点击5次，点击后出现随机金币，点击次数最大5次，超出次数每次+6金币");
    EXPECT_NE(bag->cost, 0);

    r().intensify_level->pRNo1_count_up = 1;
    auto small = w->put(0, 1, "PRNo1", 1);
    EXPECT_EQ(small->can_count, 4);
}

TEST_F(LootTest, MoneyBagShakesOutCoinsBesideItAndEmptiesItsCellAtTheLast) {
    auto bag = w->put(2, 2, "PRNo1", 1);  // 3 taps
    CellPtr cell = w->tools().cell_at({2, 2});
    for (int i = 0; i < 3; ++i) bag->click(cell);
    EXPECT_EQ(at(2, 2), nullptr);
    std::int64_t coins = 0;
    // Every module left on the board must be a coin, which also proves that the bag itself is
    // gone.
    for (const auto& [k, m] : r().module_cell_dic) {
        EXPECT_EQ(m->name, "金币");
        EXPECT_TRUE(m->level == 1 || m->level == 2);
        ++coins;
    }
    EXPECT_EQ(coins, 3);
    EXPECT_TRUE(at(1, 2) && at(2, 1) && at(3, 2)) << "the nearest cells, in search order";
}

TEST_F(LootTest, MoneyBagOnAFullBoardKeepsItsTaps) {
    for (std::int64_t x = 0; x < 5; ++x)
        for (std::int64_t y = 0; y < 4; ++y)
            if (x || y) w->put(x, y, "PNo1", 1);
    auto bag = w->put(0, 0, "PRNo1", 2);
    bag->click(w->tools().cell_at({0, 0}));
    // A level 2 bag starts with 4 taps, so a tap that finds no free cell for its coin is not used
    // up.
    EXPECT_EQ(bag->can_count, 4);
    EXPECT_EQ(at(0, 0), bag);
}

TEST_F(LootTest, CoinLevelByBagLevelAndRoll) {
    struct Case {
        std::int64_t bag;
        std::int64_t by_roll[6];
    };
    // From bag level 4 to 9 each row is the row two levels earlier with one added. Level 10 lies
    // beyond the table and gives level 1 coins for every roll.
    const Case cases[] = {
        {1, {1, 1, 1, 1, 1, 2}}, {2, {1, 1, 1, 2, 2, 3}},  {3, {1, 1, 2, 2, 3, 3}}, {4, {2, 2, 2, 3, 3, 4}},
        {5, {2, 2, 3, 3, 4, 4}}, {6, {3, 3, 3, 4, 4, 5}},  {7, {3, 3, 4, 4, 5, 5}}, {8, {4, 4, 4, 5, 5, 6}},
        {9, {4, 4, 5, 5, 6, 6}}, {10, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases)
        for (std::int64_t roll = 0; roll < 6; ++roll)
            EXPECT_EQ(PRNo1::coin_level(c.bag, roll), c.by_roll[roll]) << "bag " << c.bag << " roll " << roll;
}

TEST_F(LootTest, CoinsAndGemstonesPayWhenTapped) {
    w->put(0, 0, "PRNo2", 2);
    w->put(0, 1, "PRNo2", 2);
    EXPECT_EQ(drop_cell({0, 1}, {0, 0}), DropResult::merge);
    // Two level 2 coins merge into one of level 3, which is worth 5.
    EXPECT_EQ(at(0, 0)->get_desc(), "点击获得 5 金币");
    at(0, 0)->click(w->tools().cell_at({0, 0}));
    EXPECT_EQ(r().gold(), 5);
    EXPECT_EQ(at(0, 0), nullptr);

    auto gem = w->put(1, 0, "PRNo3", 4);
    EXPECT_EQ(gem->cost, 0);
    gem->click(w->tools().cell_at({1, 0}));
    EXPECT_EQ(r().gemstone(), 11);
    EXPECT_EQ(at(1, 0), nullptr);
}

TEST_F(LootTest, GemstoneAmountsKeepMergingWorthwhileAboveLevelFive) {
    // From level 3 on, each amount is twice the one before plus one, as in 2 x 5 + 1 = 11, so
    // merging two gemstones beats tapping them separately. Level 2 is exactly double level 1,
    // which is why the strict check starts at 3.
    const std::int64_t expected[] = {1, 2, 5, 11, 23, 47, 95, 191, 383};
    for (std::int64_t level = 1; level <= 9; ++level) {
        EXPECT_EQ(PRNo3::amount(level), expected[level - 1]);
        if (level > 2) {
            EXPECT_GT(PRNo3::amount(level), 2 * PRNo3::amount(level - 1));
        }
    }
    // Doubling a thousand times would overflow 64 bits, so only a positive result is asked for,
    // not a particular amount.
    EXPECT_GT(PRNo3::amount(1000), 0) << "no overflow on a damaged level";
    // Two extra levels raise the cap to 7, so gemstones above level 5 do occur in play.
    r().intensify_level->source_level_up = 2;
    EXPECT_EQ(w->make("PRNo3", 1)->max_level, 7);
}

}  // namespace fief::test
