// The history page in the window: from the home screen, the list newest first
// with the best per difficulty, a run's charts, the end screen's link, and a
// damaged history file that opens as an empty history.
#include "app/screens/history/history_page.h"

#include <fstream>

#include "app/screens/outer_pages.h"
#include "app/widgets/line_chart.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {
// Builds a finished run whose figures can be worked out by hand. The id must be one letter and one
// digit: the digit ends the date, so r1, r2 and r3 lie on successive days.
RunEntry entry(const std::string& id, std::int64_t difficulty, RunResult result, std::int64_t bouts) {
    RunEntry e;
    e.id = id;
    e.date = "2026-02-0" + id.substr(1);
    e.difficulty = difficulty;
    e.difficulty_name = difficulty == 3 ? "普通" : "简单";
    e.result = result;
    e.cause = result == RunResult::won ? "击败了全部7个关卡" : "被山贼攻破";
    e.bouts = bouts;
    e.stages_total = 7;
    e.stages_beaten = result == RunResult::won ? 7 : 2;
    // One sample per bout, counted from 1. Life falls by one each bout, so a run of 90 bouts ends
    // at 100 - 90 = 10; the list test relies on that value.
    for (std::int64_t b = 1; b <= bouts; ++b) {
        BoutSample s;
        s.bout = b;
        s.hp = 100 - b;
        s.cereal = 10 * b;
        e.series.push_back(s);
    }
    return e;
}

// Looks up a button by its object name within the current scene only. The result is null when the
// scene has no such button.
QPushButton* home_button(AppWorld& w, const char* name) {
    return w.win().scene()->findChild<QPushButton*>(name);
}
}  // namespace

class HistoryPageTest : public QObject {
    Q_OBJECT
  private slots:
    void empty_history_from_home();
    void list_and_one_run();
    void end_screen_links_to_the_run();
    void damaged_file_opens_empty();
    void chart_axis();
};

void HistoryPageTest::empty_history_from_home() {
    AppWorld w;
    auto* b = home_button(w, "historyButton");
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    w.settle();
    auto* page = w.win().page<HistoryPage>();
    QVERIFY(page);
    // isVisible needs the parents to be shown as well, so this also proves that the page is on
    // screen. isHidden tells only whether the widget itself was hidden.
    QVERIFY(page->empty_label()->isVisible());
    QVERIFY(page->best_box()->isHidden());
    QVERIFY(page->run_buttons().empty());
    page->close_button()->click();
    w.settle();
    QVERIFY(!w.win().page<HistoryPage>());
}

void HistoryPageTest::list_and_one_run() {
    AppWorld w;
    RunHistory& h = w.s().run_history;
    // Added oldest first and before the page opens. The list turns the order round: button 0 is
    // r3, button 1 is r2 and button 2 is r1.
    QVERIFY(h.add(entry("r1", 1, RunResult::lost, 20)));
    QVERIFY(h.add(entry("r2", 3, RunResult::won, 90)));
    QVERIFY(h.add(entry("r3", 3, RunResult::lost, 35)));
    w.s().game.open_page("home/history");
    w.settle();
    auto* page = w.win().page<HistoryPage>();
    QVERIFY(page);
    QVERIFY(page->empty_label()->isHidden());
    QCOMPARE(page->run_buttons().size(), std::size_t{3});
    // Newest first.
    QVERIFY(page->run_buttons()[0]->text().contains("2026-02-03"));
    QVERIFY(page->run_buttons()[2]->text().contains("2026-02-01"));
    QVERIFY(page->run_buttons()[0]->text().contains("被山贼攻破"));
    // The last label holds the line of difficulty 3. Its two runs are r2, won in 90 bouts, and r3,
    // lost after 35: only a win counts for the fastest, so it says 90, while both count in the
    // total.
    const QString best = page->best_box()->findChildren<QLabel*>().last()->text();
    QVERIFY2(best.contains("普通：通关1次，最快90回合（共2局）"), qPrintable(best));
    QVERIFY(page->back_button()->isHidden());

    QTest::mouseClick(page->run_buttons()[1], Qt::LeftButton);
    w.settle();
    QCOMPARE(page->shown_run(), std::string("r2"));
    QCOMPARE(page->charts().size(), std::size_t{4});
    LineChart* life = page->charts()[0];
    QCOMPARE(life->series().size(), std::size_t{1});
    QCOMPARE(life->series()[0].values.size(), std::size_t{90});
    QCOMPARE(life->series()[0].values.back(), 10.0);
    // The second chart draws five lines over the same bouts, where the life chart has one.
    QCOMPARE(page->charts()[1]->series().size(), std::size_t{5});
    QVERIFY(life->isVisible());
    // Readable at phone size: the chart is as wide as the panel and tall enough for its labels.
    QVERIFY(life->width() >= 300);
    QVERIFY(life->height() >= 160);
    QVERIFY(page->run_summary()->text().contains("击败关卡 7/7"));

    page->back_button()->click();
    w.settle();
    // An empty id means that the list is shown and not a single run.
    QVERIFY(page->shown_run().empty());
    QVERIFY(page->run_buttons()[0]->isVisible());
}

void HistoryPageTest::end_screen_links_to_the_run() {
    AppWorld w;
    w.start_run();
    QVERIFY(w.main());
    w.main()->next_bout_button()->click();
    w.settle();
    // Copied while the run is still going, because the id is what ties the history entry to this
    // run after it ends.
    const std::string id = w.s().game.game_main_data->run_log->id;
    w.s().game.game_main_data->set_hp(0);
    w.settle();
    auto* end = w.win().scene_as<EndPage>();
    QVERIFY(end);
    auto* link = end->findChild<QPushButton*>("runHistoryButton");
    QVERIFY(link);
    QTest::mouseClick(link, Qt::LeftButton);
    w.settle();
    auto* page = w.win().page<HistoryPage>();
    QVERIFY(page);
    QCOMPARE(page->shown_run(), id);
    // One bout played and then the loss give two points on the life line.
    QCOMPARE(page->charts()[0]->series()[0].values.size(), std::size_t{2});
}

void HistoryPageTest::damaged_file_opens_empty() {
    TempDir user;
    // The JSON stops before its last two closing braces, and the run in it is a number where an
    // object belongs. The unnamed stream closes at the end of the statement, so the text is on
    // disk before the world starts.
    std::ofstream(user.path / "runHistory")
        << "{\"format\":\"fiefdom-history\",\"version\":1,\"data\":{\"runs\":[1]";
    AppWorld w("home/home", user.path);
    home_button(w, "historyButton")->click();
    w.settle();
    auto* page = w.win().page<HistoryPage>();
    QVERIFY(page);
    QVERIFY(page->empty_label()->isVisible());
    // The unreadable file is kept under another name, so its content is not lost when a new
    // history is written.
    QVERIFY(std::filesystem::exists(user.path / "runHistory.damaged"));
}

// Needs no world: the chart has no parent and is never shown, and the resize alone gives it a plot
// area to measure.
void HistoryPageTest::chart_axis() {
    QCOMPARE(nice_step(87), 50.0);
    QCOMPARE(nice_step(4), 1.0);
    QCOMPARE(short_figure(1200), QString("1.2k"));
    QCOMPARE(short_figure(3500000), QString("3.5M"));
    QCOMPARE(short_figure(0.5), QString("0.5"));
    LineChart c("t", nullptr);
    c.resize(300, 200);
    c.set_x({1, 2, 3});
    c.add_series({"a", Qt::red, Qt::SolidLine, {0, 87, 40}});
    // The step for 87 is 50, and two steps are the first to reach above it, so the axis ends at
    // 100.
    QCOMPARE(c.axis_top(), 100.0);
    // The highest value sits below the top of the plot, the lowest on its floor, in bout order.
    const QRectF area = c.plot_area();
    QVERIFY(c.point_at(0, 1).y() > area.top());
    QCOMPARE(c.point_at(0, 0).y(), area.bottom());
    QCOMPARE(c.point_at(0, 0).x(), area.left());
    QCOMPARE(c.point_at(0, 2).x(), area.right());
}

// Makes the QApplication that widgets need, the chart in the last test included.
QTEST_MAIN(HistoryPageTest)
#include "history_page_test.moc"
