// The shipped order, goods and bounty files: they load cleanly and follow the
// rules the systems rely on; a new run on each difficulty sets them up.
#include <fstream>

#include "core/trade_fixture.h"
#include "core/turn/main_controller.h"

namespace fief::test {
namespace {

TEST(TradeContent, ShippedFilesLoadWithoutErrorLines) {
    World w;
    // Only lines that name a .json file count here. The loader's line for an unreadable file
    // carries no file name, so the checks for non-empty catalogues below are needed to notice a
    // file that failed as a whole.
    for (const auto& line : w.services.error_log.lines)
        EXPECT_EQ(line.find(".json"), std::string::npos) << line;
    EXPECT_FALSE(w.services.item_manager.order_dic.empty());
    EXPECT_FALSE(w.services.item_manager.shop_data_dic.empty());
    EXPECT_FALSE(w.services.item_manager.money_reward_level_dic.empty());
}

TEST(TradeContent, OrdersCoverEveryLevelAndNeedReachableConsumables) {
    World w;
    const auto& im = w.services.item_manager;
    // The count comes first because at() throws on a missing level, which would end the test
    // without naming it.
    for (std::int64_t l = 1; l <= 5; ++l)
        EXPECT_TRUE(im.order_level_dic.count(l) && !im.order_level_dic.at(l).empty()) << l;
    // The boxed goods of the workshop: made at levels 1 to 3 (5 with more workshop levels), merged up to 5.
    const std::set<std::string> goods{"成箱的粮食", "成箱的木材", "成箱的石头"};
    // Every need must be one of the boxed goods at a level the player can reach, otherwise the
    // order could never be filled.
    for (const auto& [id, o] : im.order_dic) {
        EXPECT_TRUE(goods.count(o->task_need_one)) << id;
        EXPECT_GE(o->task_need_one_level, 1) << id;
        EXPECT_LE(o->task_need_one_level, 5) << id;
        if (o->has_second_need()) {
            EXPECT_TRUE(goods.count(o->task_need_two)) << id;
            EXPECT_LE(o->task_need_two_level, 5) << id;
            EXPECT_FALSE(o->task_need_two == o->task_need_one &&
                         o->task_need_two_level == o->task_need_one_level)
                << "order " << id << " names one item and level twice";
        }
        EXPECT_GT(o->task_reward_exp, 0) << id;
    }
}

TEST(TradeContent, ShopsHaveFourRepeatableGoodsAtTheirLowestDifficulty) {
    World w;
    struct Case {
        std::int64_t shop_no, lowest_difficulty;
    };
    // Each shop is checked at the lowest difficulty that opens it, the same 2 and 5 at which the
    // start test below first expects the two shops. Fewer goods qualify there than at any higher
    // difficulty.
    for (const Case& c : {Case{1, 2}, Case{2, 5}}) {
        int repeatable = 0;
        for (const auto& [id, g] : w.services.item_manager.shop_data_dic) {
            // Goods with shop_no 0 belong to both shops. Those sold only once are left out of the
            // count, since four repeatable goods are enough to fill the four places of a shop
            // without them.
            if ((g->shop_no == 0 || g->shop_no == c.shop_no) && g->min_difficulty <= c.lowest_difficulty &&
                !g->only_one)
                ++repeatable;
            // A good carries either a buff or a prop, and its name in the data must be one the
            // code knows. A misspelt name is caught here rather than at the purchase.
            if (g->is_buff_goods()) {
                EXPECT_TRUE(ToolManager::is_known_buff(g->buff_name)) << id;
            } else {
                EXPECT_TRUE(Prop::is_known_name(g->prop_object)) << id;
            }
            EXPECT_GT(g->price, 0) << id;
        }
        EXPECT_GE(repeatable, 4) << "shop " << c.shop_no;
    }
}

TEST(TradeContent, BountiesCoverEveryLevelAndSummonBountyEnemies) {
    World w;
    const auto& dic = w.services.item_manager.money_reward_level_dic;
    const std::set<std::string> kinds{"mRENo1", "mRENo2", "mRENo3", "mRENo4",
                                      "mRENo5", "mRENo6", "mRENo7", "mRENo8"};
    // The range matches the levels the bounty draw can reach, 1 to 9. A level without rows would
    // leave the player with an empty offer.
    for (std::int64_t l = 1; l <= 9; ++l) {
        ASSERT_TRUE(dic.count(l) && !dic.at(l).empty()) << l;
        for (const auto& b : dic.at(l)) EXPECT_TRUE(kinds.count(b->task_object_one)) << b->id;
    }
}

TEST(TradeContent, BrokenRowsAreSkippedWithOneLinePerRow) {
    TempDir data;
    // An output stream does not create folders, and opening a file in a missing one would fail
    // without a word.
    std::filesystem::create_directories(data.path / "json");
    auto write = [&](const char* name, const char* text) {
        std::ofstream(data.path / "json" / std::filesystem::u8path(name)) << text;
    };
    // Row 1 is valid, row 2 has text where the level must be a number, and row 3 names a second
    // need without its level and count. Only row 1 may load.
    write(
        "任务表.json",
        R"({"data": [{"id": 1, "task_level": 1, "task_name": "a", "task_need_one": "x", "task_need_one_level": 1,
              "task_need_one_num": 1, "task_reward_gold_level": 1, "task_reward_gold_num": 1, "task_reward_exp": 1},
             {"id": 2, "task_level": "1"},
             {"id": 3, "task_level": 1, "task_name": "c", "task_need_one": "x", "task_need_one_level": 1,
              "task_need_one_num": 1, "task_reward_gold_level": 1, "task_reward_gold_num": 1, "task_reward_exp": 1,
              "task_need_two": "y"}]})");
    // The first row names an unknown buff and the second an unknown prop, so only the third loads.
    // The fields are otherwise well formed, which shows that names are checked during loading.
    write(
        "商品表.json",
        R"({"data": [{"id": 1, "shop_no": 0, "data_name": "a", "rarity": 0, "price": 5, "type": 1, "min_difficulty": 1,
              "buff_name": "没有这个", "buff_num": 1},
             {"id": 2, "shop_no": 0, "data_name": "b", "rarity": 0, "price": 5, "type": 2, "min_difficulty": 1,
              "prop_object": "mNo99"},
             {"id": 3, "shop_no": 0, "data_name": "c", "rarity": 0, "price": 5, "type": 2, "min_difficulty": 1,
              "prop_object": "pRNo3"}]})");
    // Here the whole table is the wrong shape, so no bounty loads at all, yet the other two files
    // still load their good rows.
    write("悬赏表.json", R"({"data": "not a list"})");
    World w({}, data.path);
    const auto& im = w.services.item_manager;
    EXPECT_EQ(im.order_dic.size(), 1u);
    EXPECT_EQ(im.shop_data_dic.size(), 1u);
    EXPECT_TRUE(im.money_reward_level_dic.empty());
    std::size_t trade_lines = 0;
    for (const auto& line : w.services.error_log.lines)
        if (line.find("任务表") != std::string::npos || line.find("商品表") != std::string::npos)
            ++trade_lines;
    // Two bad orders and two bad goods give four lines. Order row 2 lacks most of its fields too
    // and still costs a single line. Lines about the bounty file are not counted.
    EXPECT_EQ(trade_lines, 4u);
}

TEST(TradeStart, ANewRunStartsTheSystemsItsDifficultyHas) {
    struct Case {
        std::int64_t level;
        bool orders, bounties;
    };
    // Orders and the gold shop begin at difficulty 2, bounties and their shop at 5. Levels 1 and 4
    // stand just below those limits, and both systems stay on at higher levels.
    for (const Case& c :
         {Case{1, false, false}, Case{2, true, false}, Case{4, true, false}, Case{5, true, true}}) {
        World w;
        GameMainData& run = run_on(w, c.level);
        EXPECT_EQ(bool(run.gold_shop), c.orders) << c.level;
        EXPECT_EQ(!run.order_arr.empty(), c.orders) << c.level;
        EXPECT_EQ(bool(run.money_reward_shop), c.bounties) << c.level;
        EXPECT_EQ(!run.money_reward_arr.empty(), c.bounties) << c.level;
        if (run.gold_shop) {
            EXPECT_EQ(run.gold_shop->now_shop_data_list.size(), 4u);
        }
        if (run.money_reward_shop) {
            EXPECT_EQ(run.money_reward_shop->now_shop_data_list.size(), 4u);
        }
    }
}

TEST(TradeStart, ALoadedRunKeepsItsListsShopsAndPanels) {
    World w;
    GameMainData& run = run_on(w, 5);
    // These are kept as plain values because the load replaces the run they are read from.
    const auto orders = run.order_arr.size();
    const auto offer = run.gold_shop->now_shop_data_list[0]->item_no;
    const auto bounty = run.money_reward_arr[0]->id;
    run.set_max_source(500);
    run.set_gold(500);
    ASSERT_TRUE(shop_buy(*run.gold_shop, 0));
    ASSERT_TRUE(w.services.save_game_manager.save_game());

    ASSERT_TRUE(w.services.save_game_manager.load_game());
    w.game().end_frame();
    GameMainData& loaded = w.run();
    // The load must build a new run object; otherwise the checks below would only read the live
    // run back.
    ASSERT_NE(&loaded, &run);
    EXPECT_EQ(loaded.order_arr.size(), orders);
    EXPECT_EQ(loaded.money_reward_arr[0]->id, bounty);
    ASSERT_TRUE(loaded.gold_shop && loaded.money_reward_shop);
    EXPECT_EQ(loaded.gold_shop->now_shop_data_list[0]->item_no, offer);
    // The purchase has to survive in both places that record it: the count on the offered good and
    // the run's own table of bought goods.
    EXPECT_EQ(loaded.gold_shop->now_shop_data_list[0]->buy_num, 1);
    EXPECT_EQ(loaded.buy_shop_data_num_dic.size(), 1u);
    auto* main = w.game().scene_as<MainController>();
    ASSERT_TRUE(main);
    EXPECT_TRUE(main->order_panel_visible);
    EXPECT_TRUE(main->money_reward_panel_visible);
    // The guild's templates survive as bounty enemies.
    EXPECT_TRUE(dynamic_cast<MREnemy*>(loaded.money_reward_count->mRENo8.get()));
}

}  // namespace
}  // namespace fief::test
