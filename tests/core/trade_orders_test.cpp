// Orders: the draw by chamber level, fulfilment and delivery, the chamber's
// experience, buffs and recruiting, the workshop.
#include "core/run/limits.h"
#include "core/trade_fixture.h"

namespace fief::test {
namespace {

// Members initialise in declaration order after the base class, so w exists first, then bare_run()
// makes the run, then tools is fetched. Swapping the two fields would fetch the tools before the
// run is there.
class OrdersTest : public WorldTest {
  protected:
    GameMainData& run = w->bare_run();
    ToolManager& tools = w->tools();

    // The same coordinate is passed for each crate. Tests that count the crates afterwards rely on
    // add_cell finding another cell once {0, 0} is taken.
    void put_crates(const std::string& name, std::int64_t level, int n) {
        for (int i = 0; i < n; ++i) tools.add_cell({0, 0}, crate(name, level));
    }
    // Matches name and level but not type, so a building named like a crate would be counted here
    // although an order would not accept it.
    std::int64_t on_board(const std::string& name, std::int64_t level) {
        std::int64_t n = 0;
        for (const auto& [key, m] : run.module_cell_dic)
            if (m->name == name && m->level == level) ++n;
        return n;
    }
    // One order of each level 1..5 so that a draw shows which level it chose.
    void one_order_per_level() {
        // Clearing drops the shipped rows; otherwise a draw could return an order whose level says
        // nothing about the row it came from.
        auto& dic = w->services.item_manager.order_level_dic;
        dic.clear();
        for (std::int64_t l = 1; l <= 5; ++l) dic[l] = {make_order(l, l, "成箱的粮食", 1, 1)};
    }
};

TEST_F(OrdersTest, OrderLevelFollowsTheChamberLevel) {
    one_order_per_level();
    struct Case {
        std::int64_t chamber;  // 0: no chamber
        std::set<std::int64_t> levels;
    };
    // The expected sets fit a window from two below the chamber level up to that level, held
    // within 1..5. Level 4 gives 2, 3, 4; level 6 gives 4, 5 and a 6 held to 5; level 8 lies
    // wholly above the range and gives 5. No chamber behaves like level 1.
    for (const Case& c :
         {Case{0, {1}}, Case{1, {1}}, Case{4, {2, 3, 4}}, Case{6, {4, 5}}, Case{8, {5}}, Case{20, {5}}}) {
        run.one_only_dic.clear();
        // The chamber is made but not put on the board, so its entry in one_only_dic is what the
        // draw has to read the level from.
        if (c.chamber) run.one_only_dic["商会"] = w->make("AANo4", c.chamber);
        std::set<std::int64_t> seen;
        // Enough draws to see each level in the window: with three equally likely levels, the
        // chance of missing one is about 3 × (2/3)^200. Comparing whole sets also catches a level
        // that should not appear.
        for (int i = 0; i < 200; ++i) {
            tools.update_order();
            ASSERT_FALSE(run.order_arr.empty());
            const auto levels = order_levels(run.order_arr);
            // A fatal assertion, because levels.begin() is dereferenced below and must not be
            // reached with an empty set.
            ASSERT_EQ(levels.size(), 1u) << "one refresh draws one level";
            seen.insert(*levels.begin());
        }
        EXPECT_EQ(seen, c.levels) << "chamber level " << c.chamber;
    }
}

TEST_F(OrdersTest, ExtraOrdersShareOneLevelAndDeliveringOneKeepsTheOther) {
    auto only = make_order(7, 1, "成箱的粮食", 1, 1);
    w->services.item_manager.order_level_dic = {{1, {only}}};
    // Extra orders come on top of the basic one, so 1 here gives 1 + 1 = 2 orders. With a single
    // row in the catalogue both draws must return it.
    run.intensify_level->order_num = 1;
    tools.update_order();
    ASSERT_EQ(run.order_arr.size(), 2u);
    EXPECT_EQ(run.order_arr[0], only);  // the same order drawn twice
    put_crates("成箱的粮食", 1, 1);
    // Both entries are the same pointer, so delivery has to remove by index. Removing by pointer
    // or id would take both and fail the size check below.
    ASSERT_TRUE(deliver_order(0));
    ASSERT_EQ(run.order_arr.size(), 1u);
    EXPECT_EQ(run.order_arr[0], only);
    EXPECT_FALSE(deliver_order(0)) << "the only crate went with the first delivery";
}

TEST_F(OrdersTest, AMissingLevelOffersNoOrders) {
    w->services.item_manager.order_level_dic.clear();
    // A leftover order, so the empty list shows that a refresh discards the old orders even when
    // it finds nothing to replace them with.
    run.order_arr.push_back(make_order(1, 1, "x", 1, 1));
    tools.update_order();
    EXPECT_TRUE(run.order_arr.empty());
}

TEST_F(OrdersTest, OnlyConsumablesOfTheExactLevelCount) {
    auto order = make_order(1, 1, "成箱的粮食", 1, 2);
    put_crates("成箱的粮食", 2, 2);
    EXPECT_FALSE(order_fulfilled(*order)) << "level 2 crates do not meet a level 1 need";
    // With these two the board holds two level 1 modules of the right name, exactly the number
    // needed. A check that ignored the type would pass at this point.
    tools.add_cell({0, 0}, crate("成箱的粮食", 1, "建筑"));
    tools.add_cell({0, 0}, crate("成箱的粮食", 1, "资源"));
    EXPECT_FALSE(order_fulfilled(*order)) << "a building or resource of that name does not count";
    put_crates("成箱的粮食", 1, 1);
    EXPECT_FALSE(order_fulfilled(*order));
    put_crates("成箱的粮食", 1, 1);
    EXPECT_TRUE(order_fulfilled(*order));
}

TEST_F(OrdersTest, TwoNeedsOfOneItemNeedBothCountsAndTakeDistinctCells) {
    auto order = make_order(1, 1, "成箱的粮食", 1, 2);
    // The second need names the same item and level as the first, so the total is 2 + 1 = 3. Two
    // crates cover either need taken alone, which is how a check that looks at each need
    // separately would go wrong.
    order->task_need_two = "成箱的粮食";
    order->task_need_two_level = 1;
    order->task_need_two_num = 1;
    run.order_arr = {order};
    put_crates("成箱的粮食", 1, 2);
    EXPECT_FALSE(order_fulfilled(*order));
    EXPECT_FALSE(deliver_order(0));
    // A refused delivery must not take part of the goods: both crates are still there.
    EXPECT_EQ(on_board("成箱的粮食", 1), 2);

    put_crates("成箱的粮食", 1, 2);  // four on the board, three are needed
    ASSERT_TRUE(deliver_order(0));
    EXPECT_EQ(on_board("成箱的粮食", 1), 1);
    EXPECT_TRUE(run.order_arr.empty());
}

TEST_F(OrdersTest, DeliveryNeverRemovesWhatThePlacementQueueBrings) {
    // A full board: two crates, the rest fillers; a crate waits in the queue.
    auto order = make_order(1, 1, "成箱的粮食", 1, 2);
    order->task_reward_gold_num = 2;
    run.order_arr = {order};
    put_crates("成箱的粮食", 1, 2);
    while (tools.isHavespace()) tools.add_cell({0, 0}, crate("石块", 1, "建筑"));
    // Identical to the two crates being delivered, so removing by name while the queue refills the
    // freed cells could take this one as well. The cells to empty have to be settled before the
    // queue moves.
    ModulePtr waiting = crate("成箱的粮食", 1);
    run.enemy_arr.push_back(waiting);

    ASSERT_TRUE(deliver_order(0));
    EXPECT_TRUE(tools.select_cell(waiting)) << "the queued crate took a freed cell and stayed";
    EXPECT_EQ(on_board("成箱的粮食", 1), 1);
    // Two cells freed: the queued crate and one coin are placed, one coin waits.
    EXPECT_EQ(on_board("金币", 1), 1);
    ASSERT_EQ(run.enemy_arr.size(), 1u);
    EXPECT_EQ(run.enemy_arr[0]->class_name(), "PRNo2");
}

TEST_F(OrdersTest, RewardsCarryTheOrderExperienceBonus) {
    auto order = make_order(1, 2, "成箱的木材", 1, 1);
    // 33 with a 20 % bonus is 39.6, and the fraction is dropped. The number is chosen so that
    // rounding up, to 40, would show. The text and the amount paid must agree on 39.
    order->task_reward_exp = 33;
    order->task_reward_gold_level = 3;
    order->task_reward_gold_num = 2;
    run.order_exp_buff = 20;
    run.order_arr = {order};
    EXPECT_EQ(order_rewards_text(*order), "奖励金币LV3 x 2\n奖励经验39");
    // Each need ends with a line break, and the unset second need adds no line of its own.
    EXPECT_EQ(order_needs_text(*order), "成箱的木材LV1 x 1\n");
    put_crates("成箱的木材", 1, 1);
    const std::int64_t before = run.now_exp();
    ASSERT_TRUE(deliver_order(0));
    EXPECT_EQ(run.now_exp() - before, 39);
    EXPECT_EQ(on_board("金币", 3), 2);
}

TEST_F(OrdersTest, ChamberGainsTheSquareOfTheOrderLevelAndLevelsUpRepeatedly) {
    auto chamber = std::dynamic_pointer_cast<AANo4>(w->put(0, 3, "AANo4", 1));
    auto order = make_order(1, 3, "成箱的石头", 1, 1);
    run.order_arr = {order};
    put_crates("成箱的石头", 1, 1);
    // A level 3 order brings 3 × 3 = 9 experience, which must pay for levels 1 and 2 exactly,
    // leaving 0. Thresholds of 3 and 6 fit this, doubling on to the 12 seen here and the 24 that
    // another test shows at level 4.
    ASSERT_TRUE(deliver_order(0));
    EXPECT_EQ(chamber->level, 3);
    EXPECT_EQ(chamber->now_exp, 0);
    EXPECT_EQ(chamber->max_exp, 12);
    // Level 3 grants order experience and one more order per refresh.
    EXPECT_EQ(run.order_exp_buff, 20);
    EXPECT_EQ(run.intensify_level->order_num, 1);
}

TEST_F(OrdersTest, ChamberBuffSetsReplaceEachOtherAndLevelTenUnlocksTheAchievement) {
    auto chamber = std::dynamic_pointer_cast<AANo4>(w->put(0, 3, "AANo4", 1));
    // Zero and negative experience leave the level alone.
    chamber->add_exp(0);
    chamber->add_exp(-5);
    EXPECT_EQ(chamber->level, 1);
    // One call takes the chamber from 1 to 9. The figures below belong to the set in force at
    // level 9 and are not a running sum: order_num is 1, as it is at level 3.
    chamber->up_level(8);  // level 9
    EXPECT_EQ(run.order_exp_buff, 100);
    EXPECT_EQ(run.intensify_level->order_num, 1);
    EXPECT_EQ(run.intensify_level->order_time_num, 1);
    EXPECT_DOUBLE_EQ(run.intensify_level->sNo2_strength_add, 2.5);
    EXPECT_EQ(run.intensify_level->source_level_up, 1);
    EXPECT_EQ(run.intensify_level->pRNo1_count_up, 1);
    EXPECT_TRUE(w->store.achievements.empty());
    // max_exp is read afresh for each call, so each one pays exactly the current threshold: 9 to
    // 10, then 10 to 11. The store must still hold a single entry after level 11.
    chamber->add_exp(chamber->max_exp);
    chamber->add_exp(chamber->max_exp);
    EXPECT_EQ(chamber->level, 11);
    EXPECT_EQ(w->store.achievements, std::vector<std::string>{"achievement_chamber_of_Commerce"});
}

TEST_F(OrdersTest, ChamberPaysGoldPerBoutAndDescribesItsRecruit) {
    auto chamber = std::dynamic_pointer_cast<AANo4>(w->put(0, 3, "AANo4", 4));
    // Starting from zero lets the balance be read directly as the payment for one bout.
    run.set_gold(0);
    chamber->next_bout();
    EXPECT_EQ(run.gold(), 6);
    EXPECT_EQ(chamber->get_desc(),
              "唯一：完成订单获得经验，金币+6，消耗32金币，招募Lv4雇佣兵，长按打开商店，当前经验0/24");
}

TEST_F(OrdersTest, RecruitLevelIsCappedBySoldierLimitAndPriceList) {
    auto chamber = std::dynamic_pointer_cast<AANo4>(w->make("AANo4", 12));
    // Without upgrades the soldier limit of 5 applies, not the chamber's 12.
    EXPECT_EQ(chamber->recruit_level(), 5);
    EXPECT_EQ(chamber->recruit_price(), 60);
    // Now the soldier limit no longer holds back level 12, and the end of the price list does: the
    // result is 10, not 12. The price must be looked up with the capped level, or it would run
    // past the list.
    run.intensify_level->soldier_level_up = 10;
    EXPECT_EQ(chamber->recruit_level(), 10);
    EXPECT_EQ(chamber->recruit_price(), 1350);
}

TEST_F(OrdersTest, LongPressOpensTheGoldShopOncePerHold) {
    auto chamber = w->put(0, 3, "AANo4", 1);
    int opened = 0;
    LifeToken owner;
    w->services.event_manager.enroll(EventId::GOLD_SHOP, owner, [&](const EventArgs& a) {
        ++opened;
        EXPECT_EQ(*event_arg<ModulePtr>(a, 0), chamber);
    });
    CellPtr cell = tools.select_cell(chamber);
    // A hold repeats every 200 ms; a new press after a pause longer than 500 ms opens again.
    for (std::int64_t t : {0, 200, 400, 600, 1200, 1700, 1900}) {
        // Moves the clock to t whatever it read before. The pause is measured from the previous
        // call, not from the opening: t = 600 is 600 ms after the first call but 200 ms after the
        // last, so the hold goes on. The gap of 600 up to 1200 opens again, while the gap of
        // exactly 500 up to 1700 does not.
        w->clock.advance(t - w->clock.now_ms());
        chamber->long_press(cell);
    }
    EXPECT_EQ(opened, 2);
}

TEST(OrderRefresh, TitleCountsDownToTheNextRefresh) {
    World w;
    GameMainData& run = w.bare_run();
    EXPECT_EQ(order_page_title(), "当前订单（6回合后刷新）");
    // order_create_time acts as a count of bouts gone by, subtracted from 7: 0 gives 7, and the 3
    // used in the shop tests gives 4. order_time_num shortens the period further, so 2 gives 7 - 2
    // - 0 = 5.
    run.order_create_time = 0;
    EXPECT_EQ(order_page_title(), "当前订单（7回合后刷新）");
    run.intensify_level->order_time_num = 2;
    EXPECT_EQ(order_page_title(), "当前订单（5回合后刷新）");
}

// ---------------- workshop ----------------

TEST_F(OrdersTest, WorkshopSwitchesAtTheFirstCallOfAHoldAndThenEveryFourth) {
    auto shop = std::dynamic_pointer_cast<ONo1>(w->put(2, 2, "ONo1", 1));
    CellPtr cell = tools.select_cell(shop);
    std::vector<std::string> seen;
    // The clock stands still throughout, so the switching depends on the number of calls. Calls 1,
    // 5 and 9 switch, and the third switch comes back to food, the goods a new workshop starts
    // with.
    for (int i = 0; i < 9; ++i) {
        shop->long_press(cell);
        seen.push_back(shop->remark);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"木材", "木材", "木材", "木材", "石头", "石头", "石头", "石头",
                                              "食物"}));
    EXPECT_EQ(shop->switch_type, 1);
}

TEST_F(OrdersTest, WorkshopPriceGoodsLevelAndFoodPerBout) {
    struct Case {
        std::int64_t level, price, goods;
    };
    // The goods level is (level + 1) / 2 in whole numbers: 2 gives 1, 3 gives 2, 9 gives 5. The
    // price does not simply rise with the level, since level 2 costs 9 against 10 at level 1.
    for (const Case& c : {Case{1, 10, 1}, Case{2, 9, 1}, Case{3, 17, 2}, Case{5, 28, 3}, Case{9, 75, 5}}) {
        auto m = std::dynamic_pointer_cast<ONo1>(w->make("ONo1", c.level));
        EXPECT_EQ(m->price(), c.price);
        EXPECT_EQ(m->goods_level(), c.goods);
    }
    auto m = std::dynamic_pointer_cast<ONo1>(w->make("ONo1", 3));
    EXPECT_EQ(m->get_desc(), "消耗17食物，生成一个LV2成箱的物品，长按切换");
    // The free count is added flat to the bout's food, on top of the amount for level 3.
    run.pNo1_free_count = 2;
    const std::int64_t before = run.cereal();
    m->next_bout();
    EXPECT_EQ(run.cereal() - before, ToolManager::get_pro_num_by_level(3) + 2);
}

TEST_F(OrdersTest, ChamberTapRecruitsAMercenaryNextToItWhenGoldAndRoomAllow) {
    auto chamber = w->put(2, 2, "AANo4", 2);
    CellPtr cell = tools.select_cell(chamber);
    // One short of the price. The refusal must leave both the gold and the board alone, so the
    // chamber is still the single module on it.
    run.set_gold(8);
    chamber->click(cell);
    EXPECT_EQ(run.gold(), 8) << "9 gold needed at level 2";
    EXPECT_EQ(run.module_cell_dic.size(), 1u);
    run.set_gold(10);
    // 10 - 9 leaves 1. The recruit takes the chamber's level, 2, and lands on the neighbouring
    // cell {1, 2}.
    chamber->click(cell);
    EXPECT_EQ(run.gold(), 1);
    ModulePtr merc = tools.module_at({1, 2});
    ASSERT_TRUE(merc);
    EXPECT_EQ(merc->class_name(), "SNo2");
    EXPECT_EQ(merc->level, 2);

    while (tools.isHavespace()) tools.add_cell({0, 0}, crate("石块", 1, "建筑"));
    run.set_gold(100);
    chamber->click(cell);
    EXPECT_EQ(run.gold(), 100) << "no room, no recruit, no charge";
}

TEST_F(OrdersTest, WorkshopTapMakesTheChosenBoxFromItsResource) {
    auto shop = std::dynamic_pointer_cast<ONo1>(w->put(2, 2, "ONo1", 3));
    CellPtr cell = tools.select_cell(shop);
    // One below the level 3 price of 17. The later 20 leaves 3, and the box has goods level (3 +
    // 1) / 2 = 2.
    run.set_cereal(16);
    shop->click(cell);
    EXPECT_EQ(run.module_cell_dic.size(), 1u) << "17 food needed";
    run.set_cereal(20);
    shop->click(cell);
    EXPECT_EQ(run.cereal(), 3);
    ModulePtr box = tools.module_at({1, 2});
    ASSERT_TRUE(box);
    EXPECT_EQ(box->name, "成箱的粮食");
    EXPECT_EQ(box->level, 2);

    shop->long_press(cell);  // to wood
    // Exactly the price is enough. Food stands at 3 by now, so a tap that still charged food would
    // be refused.
    run.set_wood(17);
    shop->click(cell);
    EXPECT_EQ(run.wood(), 0);
    // Census keys join name, "LV" and level, and each value lists what matched.
    EXPECT_EQ(take_order_census()["成箱的木材LV2"].size(), 1u);
}

TEST_F(OrdersTest, WorkshopBoxesFulfilAnOrderEndToEnd) {
    auto shop = w->put(2, 2, "ONo1", 1);
    CellPtr cell = tools.select_cell(shop);
    run.set_cereal(100);
    // Each tap costs 10 food at level 1 and makes a level 1 box, so two taps cover the order's
    // two.
    shop->click(cell);
    shop->click(cell);
    auto order = make_order(1, 1, "成箱的粮食", 1, 2);
    run.order_arr = {order};
    ASSERT_TRUE(order_fulfilled(*order));
    ASSERT_TRUE(deliver_order(0));
    // Neither the workshop nor the reward coin enters the census, so it is empty although two
    // modules remain on the board.
    EXPECT_TRUE(take_order_census().empty());
    EXPECT_EQ(run.module_cell_dic.size(), 2u) << "the workshop and one gold coin";
}

TEST_F(OrdersTest, ADamagedOrderCannotFloodThePlacementQueue) {
    auto order = make_order(1, 1, "成箱的粮食", 1, 1);
    // Far more coins than could be created one by one, so the delivery has to cut the number
    // before it makes them.
    order->task_reward_gold_num = 1'000'000'000'000;
    run.order_arr = {order};
    put_crates("成箱的粮食", 1, 1);
    ASSERT_TRUE(deliver_order(0));
    // The crate left the board; the coins fill it and the rest wait, up to the cap.
    EXPECT_EQ(static_cast<std::int64_t>(run.enemy_arr.size() + run.module_cell_dic.size()),
              limits::modules_per_action);
}

}  // namespace
}  // namespace fief::test
