// What a cell draws from its module: name, level, remark rules, status icons,
// and the description panel's text.
#include "app_fixture.h"
#include "core/modules/module.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {
// Compares what cell_look, live cells and the threat page show with values the tests set on
// modules or on the run. Plain gives a module with a fixed name and level, so those expectations
// do not depend on the game's own tables. Each test builds its own AppWorld and so starts from a
// new app.
struct Plain : Module {
    FIEF_MODULE_CLASS(TestPlain)
    Plain() {
        name = "木\n箱";
        level = 2;
        max_level = 5;
        type = "杂物";
    }
};
}  // namespace

// QTest runs each private slot as a test, so a new check must be declared here to run at all.
class CellLookTest : public QObject {
    Q_OBJECT
  private slots:
    void remark_rules_in_order();
    void enemy_statuses_and_description();
    void swap_leaves_no_stale_remarks();
    void threat_panel_and_screen();
};

void CellLookTest::threat_panel_and_screen() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    // 250 out of a bandit_enemy of 1000 is the 25% expected on the panel, and the page shows the
    // same pair as 250/1000.
    run.add_enemy_progress_dic["珍贵资源"] = 250;
    run.bandit_enemy = 1000;
    QCOMPARE(MainPage::threat_text(run, "珍贵资源").value_or(""), std::string("山贼\n25%"));
    // A kind without a threat gives no value at all, which is not the same as 0%.
    QVERIFY(!MainPage::threat_text(run, "未知"));
    // The fields above were written directly, so the event is what tells listeners that the
    // progress changed.
    w.s().event_manager.send(EventId::ADD_ENEMY_PROGRESS, {std::string("珍贵资源")});
    QTest::mouseClick(w.main()->findChildren<QWidget*>("sidePanel").front(), Qt::LeftButton);
    auto* page = w.win().page<ThreatPage>();
    QVERIFY(page);
    QVERIFY(page->lines()->text().contains("珍贵资源  250/1000"));
}

void CellLookTest::remark_rules_in_order() {
    AppWorld w;
    auto m = std::make_shared<Plain>();
    CellLook look = cell_look(m);
    QCOMPARE(look.name, QString("木\n箱"));
    QCOMPARE(look.level, QString("LV2"));
    QVERIFY(!look.remark_shown);
    QVERIFY(!look.left_remark_shown);

    // Each later rule that applies overwrites the earlier one; every remark ends in a blank.
    m->free_count = 3;
    QCOMPARE(cell_look(m).remark, QString("3 "));
    // free_count is still 3 here, and both stay set when remark follows, so these checks prove
    // which rule wins and not just that each one works alone.
    m->cp = 12;
    QCOMPARE(cell_look(m).remark, QString("12 "));
    m->remark = "满";
    QCOMPARE(cell_look(m).remark, QString("满 "));
    m->left_remark = "x2";
    look = cell_look(m);
    QVERIFY(look.remark_shown && look.left_remark_shown);
    QCOMPARE(look.left_remark, QString("x2 "));

    // A null module is how an empty cell reaches cell_look; it must give a blank look and not
    // fail.
    const CellLook empty = cell_look(nullptr);
    QVERIFY(empty.name.isEmpty() && empty.level.isEmpty() && !empty.remark_shown && !empty.left_remark_shown);
}

void CellLookTest::enemy_statuses_and_description() {
    AppWorld w;
    w.empty_board();
    ModulePtr boar = w.put(1, 1, "ENo1", 1);
    if (!boar) QSKIP("enemy kinds are not registered");
    CountMap* st = boar->statuses();
    QVERIFY(st);
    for (const char* s : {"飞行", "防御", "圣盾", "重生", "隐形"}) (*st)[s] = 1;
    CellView* v = w.view(1, 1);
    // The statuses were put straight into the module's map, so the view has to be updated before
    // its look is read.
    v->update_show();
    const CellLook& look = v->look();
    // Life is cut to a whole number before it is shown, and the expected text has to do the same.
    QCOMPARE(look.remark, QString::number(static_cast<std::int64_t>(*boar->life())) + " ");
    QCOMPARE(look.icons[0], QString("CHIBANG_WITER"));
    QCOMPARE(look.icons[1], QString("BLUE_DUN"));
    QCOMPARE(look.icons[3], QString("THREAT"));  // four slots: the fifth status is not shown

    w.tap(v);
    const QString expect = QString::fromStdString(boar->name) + " LV1 hp：" +
                           QString::number(static_cast<std::int64_t>(*boar->life())) + " \n " +
                           QString::fromStdString(boar->get_desc());
    QCOMPARE(w.main()->desc_label()->text(), expect);
    QVERIFY(w.main()->delete_button()->isHidden());

    // A unique building shows its description but cannot be deleted from the panel.
    ModulePtr guild = w.put(0, 0, "AANo4", 1);
    // The check applies only if the class was made and is unique; otherwise this part is passed
    // over without failing.
    if (guild && guild->only_one) {
        w.tap(w.view(0, 0));
        QVERIFY(w.main()->desc_label()->isVisible());
        QVERIFY(w.main()->delete_button()->isHidden());
    }
}

void CellLookTest::swap_leaves_no_stale_remarks() {
    AppWorld w;
    w.empty_board();
    auto marked = std::make_shared<Plain>();
    marked->left_remark = "精";
    marked->remark = "7";
    // The marked module leaves (0, 0) and the one from (0, 1) takes its place. That cell must then
    // lose the left remark, while the remark travels with its module to (0, 1).
    w.place(0, 0, marked);
    w.put(0, 1, "PNo1", 1);
    // drop settles by itself, so the looks can be read at once.
    w.drop(w.view(0, 0), w.centre(w.view(0, 1)));
    QCOMPARE(w.view(0, 0)->look().name, QString("农田"));
    QVERIFY(!w.view(0, 0)->look().left_remark_shown);
    QVERIFY(w.view(0, 1)->look().left_remark_shown);
}

// Supplies main with a QApplication. The moc file is included after it because the Q_OBJECT class
// is declared in this source and not in a header.
QTEST_MAIN(CellLookTest)
#include "cell_look_test.moc"
