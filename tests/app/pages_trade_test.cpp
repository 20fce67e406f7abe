// The order, shop and bounty pages with the main screen's marks and routes, and
// the construction list's prices, errors and drag scrolling.
#include <QScrollBar>

#include "app/screens/pages/construction_page.h"
#include "app/screens/pages/pages.h"
#include "app_fixture.h"
#include "core/trade/trade.h"
#include "core/turn/main_controller.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;
using fief::app::pages::BountyPage;
using fief::app::pages::DragScrollArea;
using fief::app::pages::OrderPage;
using fief::app::pages::ShopPage;

namespace {
// Plays the trading side of a run through its pages, checking after each press both what the page
// shows and what the run holds. Each test starts a run in its own AppWorld, sets the stock, orders
// or bout directly in GameMainData, then opens a page by a tap, a held press, an event or its
// path. Refusals and successes are read from the notice overlay through error_text(), which gives
// an empty string when no notice is up, so a missing notice fails the comparison instead of
// crashing. Closing a page is followed by settle() before the next lookup.
QString error_text(AppWorld& w) {
    auto* e = w.overlay<ErrorBox>();
    return e ? e->text() : QString();
}

// Builds an order for boxed food. The level argument is that of the goods asked for, while the
// order's own level stays 1. The id follows the goods level, so orders for different levels get
// different ids: level 2 gives 902.
OrderPtr boxed_food_order(std::int64_t level, std::int64_t num) {
    auto o = std::make_shared<Order>();
    o->id = 900 + level;
    o->task_name = "测试订单";
    o->level = 1;
    o->task_need_one = "成箱的粮食";
    o->task_need_one_level = level;
    o->task_need_one_num = num;
    o->task_reward_gold_level = 1;
    o->task_reward_gold_num = 1;
    o->task_reward_exp = 33;
    return o;
}

// Adds one for each cell whose module has the given name, at whatever level. Empty cells have null
// data, which the first half of the condition skips.
std::size_t count_named(const GameMainData& run, const std::string& name) {
    std::size_t n = 0;
    for (const auto& c : run.cell_arr) n += c->data && c->data->name == name;
    return n;
}
}  // namespace

// The slots share no fields; worlds, runs and page pointers are local to each, so one test cannot
// leave gold or an open page behind for the next.
class PagesTradeTest : public QObject {
    Q_OBJECT
  private slots:
    void order_mark_cards_and_delivery();
    void shop_refresh_and_purchase();
    void bounty_title_mark_and_accept();
    void routes_of_the_main_screen();
    void construction_prices_errors_and_drag();
};

void PagesTradeTest::order_mark_cards_and_delivery() {
    AppWorld w;
    MainPage* main = w.start_run(2);
    auto& run = *w.s().game.game_main_data;
    auto* mc = w.s().game.scene_as<MainController>();
    QVERIFY(mc && main->order_panel()->isVisible());
    // Experience is raised by 20 percent and cut to a whole number: 33 gives 39.6, so the card
    // must read 39.
    run.order_exp_buff = 20;
    // The first order wants two level-1 boxes, the second a single level-2 box. The three modules
    // placed below satisfy the second alone.
    run.order_arr = {boxed_food_order(1, 2), boxed_food_order(2, 1)};
    w.put(4, 0, "MNo1", 2);
    w.put(4, 1, "MNo1", 2);  // level 2: the level-1 need is not met by them
    w.put(4, 2, "MNo1", 1);
    // Set by hand so that the mark is showing beforehand; opening the page must then clear it.
    mc->order_new_mark = true;
    run.add_cereal(0);  // store notices refresh the marks
    QVERIFY(main->order_mark()->isVisible());

    w.tap(main->order_panel());
    w.settle();
    auto* page = w.win().page<OrderPage>();
    QVERIFY(page);
    QVERIFY(!main->order_mark()->isVisible());
    QCOMPARE(page->title_label()->text(), QString::fromStdString(order_page_title()));
    QVERIFY(page->title_label()->text().startsWith("当前订单（"));
    auto cards = page->cards();
    QCOMPARE(cards.size(), std::size_t{2});
    QVERIFY(cards[0]->findChild<QLabel*>() != nullptr);
    // One level-1 box is on the board and two are needed. The two level-2 boxes do not make up the
    // difference, so the button stays disabled.
    QVERIFY(!page->deliver_button(cards[0])->isEnabled());
    QVERIFY(page->deliver_button(cards[1])->isEnabled());
    bool shows_bonus = false;
    // The reward text is searched for among all the card's labels, so the check does not depend on
    // where the card places it.
    for (auto* l : cards[1]->findChildren<QLabel*>())
        shows_bonus |= l->text() == "奖励金币LV1 x 1\n奖励经验39";
    QVERIFY(shows_bonus);

    page->deliver_button(cards[1])->click();
    w.settle();
    QCOMPARE(page->cards().size(), std::size_t{1});
    QCOMPARE(run.order_arr.size(), std::size_t{1});
    // Three boxes were placed and one level-2 box was handed over, leaving two with this name.
    QCOMPARE(count_named(run, "成箱的粮食"), std::size_t{2});
}

void PagesTradeTest::shop_refresh_and_purchase() {
    AppWorld w;
    w.start_run(2);
    auto& run = *w.s().game.game_main_data;
    QVERIFY(run.gold_shop);
    run.set_gold(20);
    // The shop is opened by its event, the same route that holding the chamber of commerce has to
    // end in.
    w.s().event_manager.send(EventId::GOLD_SHOP, {});
    w.settle();
    auto* page = w.win().page<ShopPage>();
    QVERIFY(page);
    QCOMPARE(page->title_label()->text(), QString("金币商店"));
    QCOMPARE(page->currency_label()->text(), QString("拥有金币：20"));
    QCOMPARE(page->refresh_button()->text(), QString("刷新（消耗20）"));
    // One price button per record in the shop's list; the tests below rely on both using the same
    // index.
    QCOMPARE(page->price_buttons().size(), run.gold_shop->now_shop_data_list.size());

    // Exactly the fee is refused; one more pays it and the next fee rises.
    page->refresh_button()->click();
    QCOMPARE(error_text(w), QString("金币不足"));
    QCOMPARE(run.gold(), std::int64_t{20});
    run.set_gold(21);
    page->refresh_button()->click();
    QCOMPARE(run.gold(), std::int64_t{1});
    QCOMPARE(page->refresh_button()->text(), QString("刷新（消耗30）"));
    QCOMPARE(page->currency_label()->text(), QString("拥有金币：1"));

    // A purchase sells the card out and rewrites the currency line.
    run.set_gold(1000);
    const std::int64_t gold = run.gold();  // the store may be capped
    // Read before the purchase, because the button's text turns into the sold-out mark afterwards.
    const std::int64_t price = run.gold_shop->now_shop_data_list[0]->price;
    QCOMPARE(page->price_buttons()[0]->text(), QString::fromStdString("购买：" + std::to_string(price)));
    page->price_buttons()[0]->click();
    QCOMPARE(error_text(w), QString("购买成功"));
    QCOMPARE(page->price_buttons()[0]->text(), QString("已售完"));
    QVERIFY(!page->price_buttons()[0]->isEnabled());
    QCOMPARE(page->currency_label()->text(),
             QString::fromStdString("拥有金币：" + std::to_string(gold - price)));

    // The name opens the details; a press on them hides them; the back button closes.
    for (auto* e : w.overlays<ErrorBox>()) e->expire();
    w.settle();
    // Taken before the details open and compared after settle(), so that a layout pass caused by
    // the panel would show up as a moved card.
    const QRect cards_before(page->card_names()[1]->mapTo(&w.win(), QPoint(0, 0)),
                             page->card_names()[1]->size());
    // The second card is used because the first has just been sold out.
    w.press(w.centre(page->card_names()[1]));
    QVERIFY(page->detail_panel()->isVisible());
    w.settle();
    // The cards stay where the finger is.
    QCOMPARE(QRect(page->card_names()[1]->mapTo(&w.win(), QPoint(0, 0)), page->card_names()[1]->size()),
             cards_before);
    QCOMPARE(page->detail_panel()->text(),
             QString::fromStdString(shop_detail_text(*run.gold_shop->now_shop_data_list[1])));
    w.press(w.centre(page->detail_panel()));
    QVERIFY(!page->detail_panel()->isVisible());
    page->back_button()->click();
    w.settle();
    QVERIFY(!w.win().page<ShopPage>());
}

void PagesTradeTest::bounty_title_mark_and_accept() {
    AppWorld w;
    MainPage* main = w.start_run(5);
    auto& run = *w.s().game.game_main_data;
    QVERIFY(main->bounty_panel()->isVisible());
    // Fixes the bout so that the countdown in the title is known: at bout 13 one bout is left
    // before the refresh.
    run.set_bout(13);
    QVERIFY(!run.money_reward_arr.empty());
    w.s().game.scene_as<MainController>()->money_reward_new_mark = true;
    w.tap(main->bounty_panel());
    w.settle();
    auto* page = w.win().page<BountyPage>();
    QVERIFY(page);
    QVERIFY(!w.s().game.scene_as<MainController>()->money_reward_new_mark);
    QCOMPARE(page->title_label()->text(), QString("当前悬赏（1回合后刷新）"));
    const auto cards = page->cards();
    QCOMPARE(cards.size(), run.money_reward_arr.size());

    // Kept in a local because its enemy count is read after the bounty has been accepted and its
    // card has gone.
    const MoneyRewardPtr first = run.money_reward_arr.front();
    // Enemies already waiting are counted too, as new ones may join this queue instead of the
    // board.
    const std::size_t waiting = run.enemy_arr.size();
    std::size_t enemies = 0;
    for (const auto& c : run.cell_arr) enemies += c->data && c->data->is_enemy();
    page->accept_button(cards[0])->click();
    w.settle();
    std::size_t after = 0;
    for (const auto& c : run.cell_arr) after += c->data && c->data->is_enemy();
    // Compares totals, so it does not matter where the enemies end up. If a bounty brings three
    // and two find a cell, the board grows by two and the queue by one, and the sum still rises by
    // three.
    QCOMPARE(after + run.enemy_arr.size(), enemies + waiting + static_cast<std::size_t>(first->task_num_one));
    QCOMPARE(page->cards().size(), cards.size() - 1);
}

void PagesTradeTest::routes_of_the_main_screen() {
    AppWorld w;
    w.start_run(5);
    auto& run = *w.s().game.game_main_data;
    auto& bus = w.s().event_manager;

    // Holding the chamber of commerce opens the gold shop, once.
    const ModulePtr* chamber = run.one_only_dic.find("商会");
    QVERIFY(chamber);
    // Goes from the module to its cell and from the cell's coordinate to its view, so the test
    // does not depend on where the building was placed.
    const CellPtr at = w.s().tool_manager.select_cell(*chamber);
    QVERIFY(at);
    CellView* v = w.view(at->coordinate.x, at->coordinate.y);
    w.press(w.centre(v));
    // The press is held while time passes, and released only afterwards, so this is a hold and not
    // a tap.
    w.run_for(1500);
    w.release(w.centre(v));
    w.settle();
    // Counts all shop pages under the window; page() returns a single one and would not reveal a
    // second page opened by the same hold.
    QCOMPARE(w.win().findChildren<ShopPage*>().size(), qsizetype{1});
    QCOMPARE(w.win().page<ShopPage>()->title_label()->text(), QString("金币商店"));
    w.win().page<ShopPage>()->back_button()->click();
    w.settle();

    // The same page class serves both shops; the title and the currency line tell which one the
    // event opened.
    bus.send(EventId::MONEY_REWARD_SHOP, {});
    w.settle();
    QVERIFY(w.win().page<ShopPage>());
    QCOMPARE(w.win().page<ShopPage>()->title_label()->text(), QString("悬赏商店"));
    QCOMPARE(w.win().page<ShopPage>()->currency_label()->text(), QString("拥有悬赏点：0"));
    w.win().page<ShopPage>()->back_button()->click();
    w.settle();

    // The guild cells show the bounty points whenever they change.
    run.set_money_reward(35);
    w.settle();
    const ModulePtr* guild = run.one_only_dic.find("冒险工会");
    QVERIFY(guild);
    // The points are stored on the module as text, so 35 is compared as a string.
    QCOMPARE((*guild)->remark, std::string("35"));

    // The construction screen's next-bout button runs a bout and stays open.
    const std::int64_t bout = run.bout();
    w.s().game.open_page("page/Construction/construction_page");
    w.settle();
    auto* construction = w.win().page<ConstructionPage>();
    QVERIFY(construction);
    // Found by object name under the construction page, so the main screen's own next-bout button
    // cannot be picked up instead.
    QPushButton* next = construction->findChild<QPushButton*>("nextBoutButton");
    QVERIFY(next);
    next->click();
    w.settle();
    QCOMPARE(run.bout(), bout + 1);
    QVERIFY(w.win().page<ConstructionPage>());

    // A page for a module that is no longer there opens empty rather than for another.
    w.s().game.open_page("page/module/edict_page", "9,9");
    w.settle();
    auto* edict = w.win().page<pages::EdictPage>();
    QVERIFY(edict);
    QVERIFY(!edict->row_button(1)->isEnabled());

    // A fresh run's attribute summary.
    QCOMPARE(
        QString::fromStdString(MainPage::attributes_text(GameMainData{})),
        QString("当前战力成长+0\n当前战力恢复+0\n当前战力加成+0%\n当前生命回复+0\n农田资源+0\n伐木场资源+0\n"
                "采石场资源+0\n订单经验加成+0\n经验加成+0\n器械伤害加成+0"));
}

void PagesTradeTest::construction_prices_errors_and_drag() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    run.construction_name = "其他";
    w.s().game.open_page("page/Construction/construction_page");
    w.settle();
    auto* page = w.win().page<ConstructionPage>();
    QVERIFY(page);
    // Searches the current rows on each call instead of keeping a pointer, since show_category()
    // lists them again. Gives null when the row is not in the category shown.
    auto land_row = [&]() -> ConstructionRow* {
        for (auto* r : page->rows())
            if (r->record()->id == 25) return r;
        return nullptr;
    };
    QVERIFY(land_row());
    QCOMPARE(land_row()->cost_label()->text(), QString("150金币"));

    // Too little gold: the error, the screen stays.
    run.set_gold(100);
    land_row()->first_button()->click();
    QCOMPARE(error_text(w), QString("金币不足"));
    QVERIFY(page->isVisible());

    // After one expansion the row reads the next price once the list is shown again.
    run.set_max_source(1000);
    // Exactly the price is enough here, unlike the shop's refresh fee, which needs at least one
    // gold more.
    run.set_gold(150);
    land_row()->first_button()->click();
    QCOMPARE(run.gold_exchange_expansion_num, std::int64_t{1});
    QCOMPARE(land_row()->cost_label()->text(), QString("150金币"));
    // Showing the category again is what refreshes the price; until then the row keeps the text it
    // was given.
    page->show_category("其他");
    QCOMPARE(land_row()->cost_label()->text(), QString("500金币"));

    // Dragging over the rows: to the left scrolls down by 1.5 times the travel, to the right back up.
    page->show_category("");
    w.settle();
    auto* list = page->findChild<DragScrollArea*>();
    QVERIFY(list);
    w.settle();
    // The list must be able to scroll at least 150, or the scroll bar would clamp the value and
    // the exact checks below would fail.
    QVERIFY(list->verticalScrollBar()->maximum() >= 150);
    QVERIFY(!page->rows().empty());
    // The press starts on a cost label, so dragging must work from a row's contents. The point is
    // kept because the label moves once the list scrolls.
    const QPoint start = w.centre(page->rows().front()->cost_label());
    w.press(start);
    QVERIFY(list->dragging());
    // 100 pixels to the left at 1.5 times the travel scrolls down by 150.
    w.drag_to(start, start - QPoint(100, 0), 4);
    QCOMPARE(list->verticalScrollBar()->value(), 150);
    // Goes on from where the first drag ended, with the button still held: 40 pixels back to the
    // right take off 60, leaving 90.
    w.drag_to(start - QPoint(100, 0), start - QPoint(60, 0), 4);
    QCOMPARE(list->verticalScrollBar()->value(), 90);
    // Releasing has to end the drag state, or later moves would go on scrolling the list.
    w.release(start - QPoint(60, 0));
    QVERIFY(!list->dragging());
}

QTEST_MAIN(PagesTradeTest)
#include "pages_trade_test.moc"
