// Shops: which goods a shop carries, redraws, the refresh fee, purchases and
// their price rise, once-only goods, buff and item goods.
#include "core/trade_fixture.h"

namespace fief::test {
namespace {

// As the first test below shows, shop_no 0 puts the goods in both shops, 1 in the gold shop and 2
// in the bounty shop. The default min_difficulty of 1 keeps a row on offer at the levels used
// here.
std::shared_ptr<ShopData> goods(std::int64_t id, std::int64_t shop_no, std::int64_t price,
                                std::string buff = "资源上限", double amount = 10) {
    auto g = std::make_shared<ShopData>();
    g->item_no = id;
    g->shop_no = shop_no;
    g->data_name = "商品" + std::to_string(id);
    g->price = price;
    g->buff_name = std::move(buff);
    g->buff_num = amount;
    g->min_difficulty = 1;
    return g;
}

// Goods that hand over a module instead of a buff: prop_object names the item template, and the
// buff fields stay empty.
std::shared_ptr<ShopData> item_goods(std::int64_t id, std::string prop) {
    auto g = goods(id, 0, 30, "", 0);
    g->type = 2;
    g->prop_object = std::move(prop);
    return g;
}

class ShopsTest : public WorldTest {
  protected:
    GameMainData& run = w->bare_run();
    ToolManager& tools = w->tools();

    // A run on `level` with both shops made from the given catalogue.
    void shops_from(std::vector<std::shared_ptr<ShopData>> rows, std::int64_t level = 5) {
        auto& dic = w->services.item_manager.shop_data_dic;
        dic.clear();
        for (auto& g : rows) dic[g->item_no] = g;
        // Must be set before the two loads below, which compare each row's min_difficulty with
        // this level as they pick their goods. A catalogue or level changed later needs another
        // load.
        run.difficultyBuff = std::make_shared<DifficultyBuff>();
        run.difficultyBuff->level = level;
        load_gold_shop();
        load_money_reward_shop();
    }
    // Looks the shop up on each call instead of keeping a reference, so it stays valid when a test
    // calls shops_from a second time.
    Shop& gold() { return *run.gold_shop; }
    Shop& bounty() { return *run.money_reward_shop; }
    // A set, so order is lost and duplicates collapse. Comparing its size with that of the list is
    // how the redraw test finds a repeated item.
    std::set<std::int64_t> offered(const Shop& s) {
        std::set<std::int64_t> ids;
        for (const auto& g : s.now_shop_data_list) ids.insert(g->item_no);
        return ids;
    }
    // Empties the log as it reads, so each check sees just the messages since the previous one.
    std::vector<std::string> messages() {
        std::vector<std::string> out;
        for (const auto& m : w->shell.messages) out.push_back(m.text);
        w->shell.messages.clear();
        return out;
    }
};

TEST_F(ShopsTest, EachShopCarriesItsOwnGoodsUpToTheRunsDifficulty) {
    // Needs difficulty 6 on a run of level 5. With shop_no 0 it would otherwise appear in both
    // shops, so its absence from both lists comes from the difficulty alone.
    auto hard = goods(4, 0, 10);
    hard->min_difficulty = 6;
    shops_from({goods(1, 0, 10), goods(2, 1, 10), goods(3, 2, 10), hard}, 5);
    auto ids = [](const Shop& s) {
        std::vector<std::int64_t> v;
        for (const auto& g : s.shop_data_list) v.push_back(g->item_no);
        return v;
    };
    EXPECT_EQ(ids(gold()), (std::vector<std::int64_t>{1, 2}));
    EXPECT_EQ(ids(bounty()), (std::vector<std::int64_t>{1, 3}));
}

TEST_F(ShopsTest, RedrawOffersFourDistinctGoodsAsCopies) {
    shops_from({goods(1, 0, 10), goods(2, 0, 10), goods(3, 0, 10), goods(4, 0, 10), goods(5, 0, 10),
                goods(6, 0, 10)});
    for (int i = 0; i < 50; ++i) {
        // Four of the six goods are picked at random, hence the repeats: a draw that could pick
        // the same goods twice would soon give a set smaller than 4.
        redraw_shop(gold(), 0);
        ASSERT_EQ(gold().now_shop_data_list.size(), 4u);
        EXPECT_EQ(offered(gold()).size(), 4u);
    }
    // Compares pointers. Price rises and sold-out marks are set on the offer, and with shared rows
    // they would leak into the catalogue and the other shop.
    EXPECT_NE(gold().now_shop_data_list[0],
              w->services.item_manager.shop_data_dic[gold().now_shop_data_list[0]->item_no])
        << "the offer holds copies, never the catalogue rows";
}

TEST_F(ShopsTest, RedrawWithFewerThanFourOfferableGoodsOffersWhatThereIs) {
    auto once = goods(3, 0, 10);
    once->only_one = true;
    shops_from({goods(1, 0, 10), goods(2, 0, 10), once});
    redraw_shop(gold(), 0);
    EXPECT_EQ(offered(gold()), (std::set<std::int64_t>{1, 2, 3}));
    // Records a purchase directly in the gold shop's counts, keyed by item_no. For once-only goods
    // a count of 1 is enough to drop them from the next draw.
    run.buy_shop_data_num_dic[3] = 1;
    redraw_shop(gold(), 0);
    EXPECT_EQ(offered(gold()), (std::set<std::int64_t>{1, 2}));
    shops_from({});
    // Goes through the tool manager's refresh with an empty catalogue: it must give an empty offer
    // rather than pick from nothing.
    tools.refresh_gold_shop(0);
    EXPECT_TRUE(gold().now_shop_data_list.empty());
}

TEST_F(ShopsTest, ManualRefreshNeedsMoreThanTheFeeAndTheFeeGrowsUntilTheOrdersRefresh) {
    shops_from({goods(1, 0, 10)});
    // The purse must exceed the fee: 20 against a fee of 20 is refused, 21 passes and leaves 1.
    // The next fee is 10 higher.
    run.set_gold(20);
    EXPECT_FALSE(shop_manual_refresh(gold()));
    EXPECT_EQ(messages(), std::vector<std::string>{"金币不足"});
    EXPECT_EQ(run.gold(), 20);
    run.set_gold(21);
    EXPECT_TRUE(shop_manual_refresh(gold()));
    EXPECT_EQ(run.gold(), 1);
    EXPECT_EQ(shop_refresh_text(gold()), "刷新（消耗30）");
    // Refreshing the orders is what puts the fee back from 30 to 20.
    tools.update_order();
    EXPECT_EQ(shop_refresh_text(gold()), "刷新（消耗20）");

    run.set_money_reward(20);
    EXPECT_FALSE(shop_manual_refresh(bounty()));
    EXPECT_EQ(messages(), std::vector<std::string>{"悬赏点不足"});
    // The bounty shop charges its own currency and keeps its own fee, still 20 here: 25 - 20
    // leaves 5.
    run.set_money_reward(25);
    EXPECT_TRUE(shop_manual_refresh(bounty()));
    EXPECT_EQ(run.money_reward(), 5);
}

TEST_F(ShopsTest, PurchaseRefusalsChangeNothing) {
    shops_from({goods(1, 0, 50)});
    redraw_shop(gold(), 0);
    run.set_gold(49);
    EXPECT_FALSE(shop_buy(gold(), 0));
    EXPECT_EQ(messages(), std::vector<std::string>{"金币不足"});
    run.set_gold(100);
    // The goods bought stay at index 0 marked as sold out, so the indices on screen do not shift.
    // The second attempt is refused without a charge, and the gold stays at 100 - 50 = 50.
    ASSERT_TRUE(shop_buy(gold(), 0));
    EXPECT_EQ(messages(), std::vector<std::string>{"购买成功"});
    EXPECT_EQ(shop_price_text(*gold().now_shop_data_list[0]), "已售完");
    EXPECT_FALSE(shop_buy(gold(), 0));
    EXPECT_EQ(messages(), std::vector<std::string>{"商品已售完"});
    EXPECT_EQ(run.gold(), 50);
    // An index past the single entry is refused instead of reading outside the list.
    EXPECT_FALSE(shop_buy(gold(), 7));
}

TEST_F(ShopsTest, EachPurchaseRaisesThatShopsPriceByFifty) {
    shops_from({goods(1, 0, 40, "生命回复", 2)});
    run.set_max_source(1000);
    run.set_gold(1000);
    for (int i = 0; i < 2; ++i) {
        // A redraw is needed before each purchase because the slot just bought is sold out. It
        // also works out the price again: 40, then 40 + 50 = 90, then 140 after two purchases.
        redraw_shop(gold(), 0);
        ASSERT_TRUE(shop_buy(gold(), 0));
    }
    redraw_shop(gold(), 0);
    EXPECT_EQ(gold().now_shop_data_list[0]->price, 140);
    EXPECT_EQ(shop_price_text(*gold().now_shop_data_list[0]), "购买：140");
    redraw_shop(bounty(), 0);
    EXPECT_EQ(bounty().now_shop_data_list[0]->price, 40) << "the bounty shop keeps its own counts";
    // Two purchases of amount 2 add up to 4.
    EXPECT_EQ(run.hp_add, 4);
}

TEST_F(ShopsTest, OnceOnlyGoodsStaySoldOutUntilTheNextRedrawThenVanish) {
    auto once = goods(1, 0, 10, "生命回复", 1);
    once->only_one = true;
    shops_from({once, goods(2, 0, 10)});
    redraw_shop(gold(), 0);
    run.set_gold(100);
    // The draw order is random, so the once-only goods have to be looked for. With two goods on
    // offer they are at index 0 or 1.
    std::size_t at = gold().now_shop_data_list[0]->item_no == 1 ? 0 : 1;
    ASSERT_TRUE(shop_buy(gold(), at));
    EXPECT_EQ(offered(gold()), (std::set<std::int64_t>{1, 2}));
    // Repeated because the draw is random: one redraw without the goods could be luck if more
    // goods were on offer.
    for (int i = 0; i < 20; ++i) {
        redraw_shop(gold(), 0);
        EXPECT_EQ(offered(gold()), std::set<std::int64_t>{2});
    }
    redraw_shop(bounty(), 0);
    EXPECT_EQ(offered(bounty()), (std::set<std::int64_t>{1, 2})) << "the other shop may still sell it";
}

TEST_F(ShopsTest, ExpansionGoodsGrowTheBoardAtOnce) {
    shops_from({goods(1, 0, 10, "扩张次数", 1)});
    redraw_shop(gold(), 0);
    // Equal to the price, which a purchase accepts. A manual refresh differs and wants more than
    // its fee.
    run.set_gold(10);
    ASSERT_TRUE(shop_buy(gold(), 0));
    EXPECT_EQ(run.wide(), 5);
    EXPECT_EQ(run.long_(), 5);
    EXPECT_EQ(run.intensify_level->expansion_num, 1);
    EXPECT_EQ(run.gold(), 0) << "exactly the price is enough";
}

TEST_F(ShopsTest, ItemGoodsWaitForACellOnAFullBoard) {
    shops_from({item_goods(1, "pRNo3")});
    redraw_shop(gold(), 0);
    while (tools.isHavespace()) tools.add_cell({0, 0}, crate("石块", 1, "建筑"));
    run.set_gold(30);
    // A full board does not block the purchase: the gold is taken, success is reported and the
    // item goes into the placement queue.
    ASSERT_TRUE(shop_buy(gold(), 0));
    EXPECT_EQ(messages(), std::vector<std::string>{"购买成功"});
    ASSERT_EQ(run.enemy_arr.size(), 1u);
    ModulePtr gem = run.enemy_arr[0];
    EXPECT_EQ(gem->class_name(), "PRNo3");
    EXPECT_EQ(gem->level, 1);
    EXPECT_NE(gem, w->services.item_manager.prop.pRNo3) << "a copy of the template";
    // Freeing one cell is enough to draw the waiting item from the queue, and it lands in that
    // very cell.
    tools.del_data(Coord{4, 3});
    EXPECT_EQ(tools.module_at({4, 3}), gem);
}

TEST_F(ShopsTest, UnknownItemGoodsInASavedShopAreSkippedWithOneLogLine) {
    shops_from({item_goods(1, "mNo99"), goods(2, 0, 10)});
    // Drops whatever loading the shops may have logged, so the count below belongs to the redraw
    // alone.
    w->services.error_log.lines.clear();
    redraw_shop(gold(), 0);
    EXPECT_EQ(offered(gold()), std::set<std::int64_t>{2});
    EXPECT_EQ(w->services.error_log.lines.size(), 1u);
}

TEST_F(ShopsTest, ScreenTexts) {
    shops_from({goods(1, 0, 10, "士兵战力", 1.5)});
    redraw_shop(gold(), 0);
    run.set_gold(12);
    run.set_money_reward(7);
    EXPECT_EQ(shop_title(gold()), "金币商店");
    EXPECT_EQ(shop_title(bounty()), "悬赏商店");
    EXPECT_EQ(shop_currency_text(gold()), "拥有金币：12");
    EXPECT_EQ(shop_currency_text(bounty()), "拥有悬赏点：7");
    EXPECT_EQ(shop_detail_text(*gold().now_shop_data_list[0]), "士兵战力+1.5");
    // The amount is shown as a real even when it is whole; no amount, no "+".
    ShopData whole;
    whole.buff_name = "农田资源";
    whole.buff_num = 1;
    EXPECT_EQ(shop_detail_text(whole), "农田资源+1.0");
    whole.buff_num = 0;
    EXPECT_EQ(shop_detail_text(whole), "农田资源");
    struct Case {
        std::int64_t bout, left;
    };
    // The bounty countdown follows the bout number as 7 - bout % 7: bout 1 gives 6, bout 13 gives
    // 1, and bout 14 starts a new period at 7 rather than showing 0.
    for (const Case& c : {Case{1, 6}, Case{13, 1}, Case{14, 7}}) {
        run.set_bout(c.bout);
        EXPECT_EQ(shop_countdown_text(bounty()), "剩余刷新时间：" + std::to_string(c.left) + "回合");
    }
    // The gold shop follows the orders' refresh instead: 7 - 3 = 4, although the bout is still 14
    // from the loop above.
    run.order_create_time = 3;
    EXPECT_EQ(shop_countdown_text(gold()), "剩余刷新时间：4回合");
}

}  // namespace
}  // namespace fief::test
