// The first-run guide in the window: it starts on the first run ever, points at
// the control of its step, moves on when the player does the step with the real
// gestures, can be skipped (for good, kept in the settings file) and replayed
// from the settings.
#include "app/screens/guide/guide_banner.h"

#include <QLabel>

#include "core/guide/hints.h"

#include "app/screens/outer_pages.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class GuideTest : public QObject {
    Q_OBJECT
  private slots:
    void first_run_walks_through_real_gestures();
    void skip_is_kept_and_settings_replay();
    void a_hint_after_the_bout_once();
};

void GuideTest::first_run_walks_through_real_gestures() {
    AppWorld w("home/home", {}, false);
    MainPage* main = w.empty_board();
    QVERIFY(main);
    GuideBanner* banner = main->guide_banner();
    QVERIFY(banner);
    QVERIFY(banner->isVisible());
    QVERIFY(banner->text_label()->text().contains("建造"));
    // The first step points at the construction button of the bottom bar.
    QVERIFY(banner->target());
    QVERIFY(banner->target()->objectName() == "bottomButton");
    QVERIFY(banner->highlight()->isVisible());
    QVERIFY(banner->highlight()->geometry().contains(banner->target()->geometry().center() +
                                                     banner->target()->parentWidget()->mapTo(main, QPoint(0, 0))));
    // The banner covers neither the board nor the bottom bar.
    QVERIFY(!banner->geometry().intersects(main->findChild<QWidget*>("boardArea")->geometry()));

    auto& run = *w.s().game.game_main_data;
    run.add_wood(200);
    run.add_stone(200);
    w.s().tool_manager.construction(1, 1);
    w.put(3, 3, "PNo1", 1);
    w.settle();
    QCOMPARE(guide_host(*w.app).guide().index(), std::size_t{1});
    QCOMPARE(banner->target()->objectName(), QString("boardArea"));
    // A merge by a real drag.
    w.drop(w.view(3, 3), w.centre(w.view(0, 0)));
    QCOMPARE(guide_host(*w.app).guide().index(), std::size_t{2});
    // A tap, then a second tap.
    w.tap(w.view(0, 0));
    w.settle();
    QCOMPARE(guide_host(*w.app).guide().index(), std::size_t{3});
    w.tap(w.view(0, 0));
    w.settle();
    QCOMPARE(guide_host(*w.app).guide().index(), std::size_t{4});
    QCOMPARE(banner->target(), static_cast<QWidget*>(main->next_bout_button()));
    main->next_bout_button()->click();
    w.settle();
    QCOMPARE(guide_host(*w.app).guide().index(), std::size_t{5});
    QVERIFY(banner->text_label()->text().contains("士兵"));
    QVERIFY(banner->isVisible());
}

void GuideTest::skip_is_kept_and_settings_replay() {
    TempDir user;
    {
        AppWorld w("home/home", user.path, false);
        MainPage* main = w.start_run();
        GuideBanner* banner = main->guide_banner();
        QVERIFY(banner->isVisible());
        QTest::mouseClick(banner->skip_button(), Qt::LeftButton);
        w.settle();
        QVERIFY(banner->isHidden());
        QVERIFY(banner->highlight()->isHidden());
        QVERIFY(w.s().save_game_manager.prefs.guide_done);
    }
    // Read back from the settings file: a new run shows no guide.
    AppWorld w("home/home", user.path, false);
    w.s().save_game_manager.load_config();
    QVERIFY(w.s().save_game_manager.prefs.guide_done);
    MainPage* main = w.start_run();
    QVERIFY(main->guide_banner()->isHidden());
    // The settings page replays it at once.
    w.s().game.open_page("music/setting_ui");
    w.settle();
    auto* replay = w.win().findChild<QPushButton*>("guideReplayButton");
    QVERIFY(replay);
    QTest::mouseClick(replay, Qt::LeftButton);
    w.settle();
    QVERIFY(main->guide_banner()->isVisible());
    QCOMPARE(guide_host(*w.app).guide().index(), std::size_t{0});
    QVERIFY(!w.s().save_game_manager.prefs.guide_done);
}

void GuideTest::a_hint_after_the_bout_once() {
    AppWorld w;
    w.s().save_game_manager.prefs.hints_shown = 0;
    MainPage* main = w.empty_board();
    QVERIFY(main);
    auto& run = *w.s().game.game_main_data;
    const std::size_t cells = run.cell_arr.size();
    // Fill all but one cell with farms of distinct levels (nothing merges, nothing fights).
    for (std::size_t i = 0; i + 1 < cells; ++i) w.put(0, 0, i % 2 ? "PNo2" : "PNo3", 1 + static_cast<std::int64_t>(i / 2) % 4);
    w.settle();
    main->next_bout_button()->click();
    w.settle();
    w.settle();
    auto* box = w.overlay<MessageOverlay>();
    QVERIFY(box);
    QVERIFY(box->text_label()->text().contains("领地快满了"));
    QCOMPARE(box->title_label()->text(), QString("提示"));
    QVERIFY(w.s().save_game_manager.prefs.hints_shown & static_cast<std::int64_t>(Hint::board_full));
}

QTEST_MAIN(GuideTest)
#include "guide_test.moc"
