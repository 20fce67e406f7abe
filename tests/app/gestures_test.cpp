// The board's gestures through real press, move and release events on the window.
#include "app_fixture.h"
#include "core/modules/module.h"
#include "core/rules/gestures.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {

// Counts what the gestures do to it; `fights` makes it take every drop as a fight.
struct Probe : Module {
    FIEF_MODULE_CLASS(TestProbe)
    Probe(std::string n, std::int64_t c, bool fights_back = false) : fights(fights_back) {
        name = std::move(n);
        level = 1;
        max_level = 5;
        cost = c;
        type = "建筑";
    }
    void click(const CellPtr&) override { ++clicks; }
    void long_press(const CellPtr&) override { ++long_presses; }
    Fight fight(const CellPtr&, const CellPtr&) override {
        if (fights) ++fought;
        return fights ? Fight::fought : Fight::passed;
    }
    bool fights;
    int clicks = 0, long_presses = 0, fought = 0;
};

}  // namespace

class GestureTest : public QObject {
    Q_OBJECT
  private slots:
    void tap_selects_and_second_tap_clicks();
    void slow_press_selects_with_its_frame();
    void description_follows_the_selected_module();
    void long_press_repeats();
    void drag_threshold();
    void drop_moves_merges_swaps_fights();
    void drag_away_leaves_nothing_selected();
    void sell_zone_and_delete_button();
    void merge_that_grows_the_board();
};

void GestureTest::merge_that_grows_the_board() {
    AppWorld w;
    w.empty_board();
    auto& run = *w.s().game.game_main_data;
    run.set_level(4);
    run.set_max_exp(10);
    run.set_now_exp(9);
    w.put(0, 0, "PNo1", 2);
    w.put(0, 1, "PNo1", 2);
    CellView* old_dragged = w.view(0, 0);
    QPointer<CellView> guard(old_dragged);
    w.drop(old_dragged, w.centre(w.view(0, 1)));
    // The run reached level 5 during the merge: a new line, new views, no trace of the dragged farmland.
    QCOMPARE(run.level(), std::int64_t{5});
    QCOMPARE(w.main()->top()->level_label()->text(), QString("5"));
    QVERIFY(w.main()->top()->exp_label()->text().startsWith("（"));
    QCOMPARE(w.main()->cells().size(), static_cast<std::size_t>(run.wide() * run.long_()));
    QCOMPARE(w.main()->cells().size(), std::size_t{25});
    QVERIFY(guard.isNull());  // the retired view is gone after the frame
    QVERIFY(!w.view(0, 0)->cell()->data);
    QCOMPARE(w.view(0, 1)->cell()->data->level, std::int64_t{3});
    std::size_t farms = 0;
    for (CellView* v : w.main()->cells()) farms += v->look().name == "农田";
    QCOMPARE(farms, std::size_t{1});
}

void GestureTest::tap_selects_and_second_tap_clicks() {
    AppWorld w;
    w.empty_board();
    auto probe = std::make_shared<Probe>("探针", 5);
    w.place(1, 1, probe);
    CellView* v = w.view(1, 1);
    QVERIFY(v);

    w.tap(v, 100);
    QVERIFY(v->selected());
    QCOMPARE(probe->clicks, 0);
    QCOMPARE(w.s().game.now_select_cell, v->cell());
    QVERIFY(w.main()->desc_label()->isVisible());
    QCOMPARE(w.main()->desc_label()->text(), QString("探针 LV1/5 \n "));

    w.tap(v, 100);
    QCOMPARE(probe->clicks, 1);
    QVERIFY(v->selected());

    // Tapping another module moves the frame there.
    auto other = std::make_shared<Probe>("另一个", 5);
    w.place(2, 2, other);
    w.tap(w.view(2, 2), 50);
    QVERIFY(!v->selected());
    QVERIFY(w.view(2, 2)->selected());
    QCOMPARE(other->clicks, 0);
}

void GestureTest::slow_press_selects_with_its_frame() {
    AppWorld w;
    w.empty_board();
    auto probe = std::make_shared<Probe>("探针", 5);
    w.place(0, 0, probe);
    CellView* v = w.view(0, 0);
    w.tap(v, 200);
    // Selected, so the frame says that a tap here now uses the module.
    QCOMPARE(w.s().game.now_select_cell, v->cell());
    QVERIFY(v->selected());
    w.tap(v, 200);
    QCOMPARE(probe->clicks, 0);
    w.tap(v, 50);
    QCOMPARE(probe->clicks, 1);
}

void GestureTest::description_follows_the_selected_module() {
    AppWorld w;
    w.empty_board();
    auto probe = std::make_shared<Probe>("探针", 5);
    w.place(1, 1, probe);
    w.tap(w.view(1, 1), 50);
    QCOMPARE(w.main()->desc_label()->text(), QString("探针 LV1/5 \n "));
    // A bout changes the module's figures: the panel shows them, not the ones of the tap.
    probe->level = 3;
    w.main()->next_bout_button()->click();
    w.settle();
    QCOMPARE(w.main()->desc_label()->text(), QString("探针 LV3/5 \n "));
    probe->max_level = 9;
    w.view(1, 1)->cell()->update_data.emit();
    QCOMPARE(w.main()->desc_label()->text(), QString("探针 LV3/9 \n "));
    // Once nothing is selected the panel does not keep an old module's text.
    clear_selection();
    w.main()->next_bout_button()->click();
    w.settle();
    QVERIFY(!w.main()->desc_label()->isVisible());
}

void GestureTest::long_press_repeats() {
    AppWorld w;
    w.empty_board();
    auto probe = std::make_shared<Probe>("探针", 5);
    w.place(0, 0, probe);
    CellView* v = w.view(0, 0);
    const QPoint c = w.centre(v);
    w.press(c);
    QVERIFY(w.app->frames().active() > 0);
    w.run_for(490);
    QCOMPARE(probe->long_presses, 0);
    w.run_for(510);  // one second held in all
    QCOMPARE(probe->long_presses, 3);
    w.release(c);
    w.run_for(400);
    QCOMPARE(probe->long_presses, 3);
    QCOMPARE(probe->clicks, 0);
    // Nothing keeps running once the hand is off the screen.
    QCOMPARE(w.app->frames().active(), std::size_t{0});
}

void GestureTest::drag_threshold() {
    AppWorld w;
    w.empty_board();
    auto probe = std::make_shared<Probe>("探针", 5);
    w.place(2, 1, probe);
    CellView* v = w.view(2, 1);
    int starts = 0;
    LifeToken t;
    w.s().event_manager.enroll(EventId::MOVE_CELL_START, t, [&](const EventArgs&) { ++starts; });

    const QPoint c = w.centre(v);
    const QPoint home = v->pos();
    w.press(c);
    w.drag_to(c, c + QPoint(15, 0), 5);
    QCOMPARE(starts, 0);
    QCOMPARE(v->pos(), home + QPoint(15, 0));  // the view follows the finger
    w.release(c + QPoint(15, 0));
    w.settle();
    QCOMPARE(starts, 0);
    QCOMPARE(w.view(2, 1)->cell()->data, ModulePtr(probe));
    // Moved too far for a tap: selected (with its frame), nothing used.
    QCOMPARE(v->selected(), w.s().game.now_select_cell == v->cell());
    QCOMPARE(probe->clicks, 0);
    // The view glides back to its cell.
    QVERIFY(v->pos() != home);
    w.run_for(200);
    QCOMPARE(v->pos(), home);
    QCOMPARE(w.app->frames().active(), std::size_t{0});

    w.press(c);
    w.run_for(100);
    w.drag_to(c, c + QPoint(25, 0), 10);
    QCOMPARE(starts, 1);
    w.drag_to(c + QPoint(25, 0), c + QPoint(30, 5), 3);
    QCOMPARE(starts, 1);
    w.run_for(800);
    QCOMPARE(probe->long_presses, 0);  // a drag is no long press
    w.release(c + QPoint(30, 5));
    w.settle();
    QCOMPARE(w.view(2, 1)->cell()->data, ModulePtr(probe));
}

void GestureTest::drop_moves_merges_swaps_fights() {
    AppWorld w;
    w.empty_board();
    auto& run = *w.s().game.game_main_data;

    // Move onto an empty cell.
    auto probe = std::make_shared<Probe>("探针", 5);
    w.place(0, 0, probe);
    w.drop(w.view(0, 0), w.centre(w.view(3, 3)));
    QVERIFY(!w.view(0, 0)->cell()->data);
    QCOMPARE(w.view(3, 3)->cell()->data, ModulePtr(probe));
    QCOMPARE(*run.module_cell_dic.find("3,3"), ModulePtr(probe));
    QCOMPARE(w.view(3, 3)->look().name, QString("探针"));

    // Equal farmlands merge; the merge highlight shows during the drag only.
    w.put(0, 1, "PNo1", 2);
    w.put(0, 2, "PNo1", 2);
    w.put(1, 0, "PNo1", 3);
    const QPoint from = w.centre(w.view(0, 1));
    w.press(from);
    w.drag_to(from, w.centre(w.view(0, 2)));
    QVERIFY(w.view(0, 2)->highlighted());
    QVERIFY(!w.view(1, 0)->highlighted());
    w.release(w.centre(w.view(0, 2)));
    w.settle();
    QVERIFY(!w.view(0, 2)->highlighted());
    QVERIFY(!w.view(0, 1)->cell()->data);
    QCOMPARE(w.view(0, 2)->cell()->data->level, std::int64_t{3});
    QCOMPARE(w.view(0, 2)->look().level, QString("LV3"));

    // A level-2 farmland on a level-3 one swaps.
    w.put(0, 1, "PNo1", 2);
    w.drop(w.view(0, 1), w.centre(w.view(0, 2)));
    QCOMPARE(w.view(0, 1)->cell()->data->level, std::int64_t{3});
    QCOMPARE(w.view(0, 2)->cell()->data->level, std::int64_t{2});

    // A module that takes the drop as a fight keeps its place; the dragged one returns.
    auto foe = std::make_shared<Probe>("敌", 0, true);
    w.place(4, 3, foe);
    ModulePtr dragged = w.view(1, 0)->cell()->data;
    w.drop(w.view(1, 0), w.centre(w.view(4, 3)));
    QCOMPARE(foe->fought, 1);
    QCOMPARE(w.view(4, 3)->cell()->data, ModulePtr(foe));
    QCOMPARE(w.view(1, 0)->cell()->data, dragged);

    // A drop outside every cell changes nothing.
    w.drop(w.view(1, 0), w.centre(w.main()->top()));
    QCOMPARE(w.view(1, 0)->cell()->data, dragged);
}

void GestureTest::drag_away_leaves_nothing_selected() {
    AppWorld w;
    w.empty_board();
    auto a = std::make_shared<Probe>("甲", 5);
    auto b = std::make_shared<Probe>("乙", 5);
    w.place(0, 0, a);
    w.place(1, 0, b);
    w.tap(w.view(0, 0), 50);
    QVERIFY(w.view(0, 0)->selected());
    // The swap brings the other module to the cell the drag left: the next tap there only selects it.
    w.drop(w.view(0, 0), w.centre(w.view(1, 0)));
    QCOMPARE(w.view(0, 0)->cell()->data, ModulePtr(b));
    QVERIFY(!w.s().game.now_select_cell);
    QVERIFY(!w.view(0, 0)->selected() && !w.view(1, 0)->selected());
    w.tap(w.view(0, 0), 50);
    QCOMPARE(b->clicks, 0);
    QVERIFY(w.view(0, 0)->selected());
    // A drag that comes back to its own cell keeps the second-tap rule.
    const QPoint c = w.centre(w.view(0, 0));
    w.press(c);
    w.drag_to(c, c + QPoint(25, 0), 5);
    w.drag_to(c + QPoint(25, 0), c + QPoint(2, 0), 5);
    w.clock.advance(300);
    w.release(c + QPoint(2, 0));
    w.settle();
    QCOMPARE(w.s().game.now_select_cell, w.view(0, 0)->cell());
    QVERIFY(w.view(0, 0)->selected());
    w.tap(w.view(0, 0), 50);
    QCOMPARE(b->clicks, 1);
}

void GestureTest::sell_zone_and_delete_button() {
    AppWorld w;
    w.empty_board();
    auto& run = *w.s().game.game_main_data;
    auto free_thing = std::make_shared<Probe>("石块", 0);
    w.place(0, 0, free_thing);
    w.drop(w.view(0, 0), w.centre(w.main()->sell_zone()));
    auto* err = w.overlay<ErrorBox>();
    QVERIFY(err);
    QCOMPARE(err->text(), QString("无法出售"));
    QVERIFY(!w.overlay<AskOverlay>());
    QCOMPARE(w.view(0, 0)->cell()->data, ModulePtr(free_thing));

    // A storehouse raises the cap; selling it asks first and takes the bonus back.
    const std::int64_t cap = run.max_source();
    ModulePtr store = w.put(0, 1, "ANo1", 1);
    QVERIFY(store);
    const bool has_cap_buff = store->buff.find("资源上限") != nullptr;
    w.drop(w.view(0, 1), w.centre(w.main()->sell_zone()));
    auto* ask = w.overlay<AskOverlay>();
    QVERIFY(ask);
    QCOMPARE(ask->message(), QString::fromStdString("是否删除" + store->name));
    ask->no_button()->click();
    w.settle();
    QCOMPARE(w.view(0, 1)->cell()->data, store);
    w.drop(w.view(0, 1), w.centre(w.main()->sell_zone()));
    w.overlay<AskOverlay>()->yes_button()->click();
    w.settle();
    QVERIFY(!w.view(0, 1)->cell()->data);
    if (has_cap_buff) QCOMPARE(run.max_source(), cap);

    // The delete button works on the selected cell, after its own question.
    w.put(2, 2, "PNo1", 1);
    w.tap(w.view(2, 2));
    QVERIFY(w.main()->delete_button()->isVisible());
    w.main()->delete_button()->click();
    auto* q = w.overlay<AskOverlay>();
    QVERIFY(q);
    QCOMPARE(q->message(), QString("是否删除农田"));
    q->yes_button()->click();
    w.settle();
    QVERIFY(!w.view(2, 2)->cell()->data);
}

QTEST_MAIN(GestureTest)
#include "gestures_test.moc"
