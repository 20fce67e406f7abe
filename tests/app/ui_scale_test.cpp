// The UI scale: every px of a style sheet scaled, the setting's steps applied
// live to the open screens and to screens made later, kept in the settings file.
#include "app/scale/ui_scale.h"

#include <QLineEdit>

#include "app/screens/encyclopedia/encyclopedia_page.h"
#include "app/screens/outer_pages.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class UiScaleTest : public QObject {
    Q_OBJECT
  private slots:
    void style_lengths_scale();
    void settings_steps_apply_live_and_are_kept();
    void sizes_set_in_code_follow_the_scale();
};

void UiScaleTest::style_lengths_scale() {
    QCOMPARE(scaled_style("#a { font-size: 14px; border: 0px solid; margin: 1px 2.5px; }", 1.5),
             QString("#a { font-size: 21px; border: 0px solid; margin: 2px 4px; }"));
    QCOMPARE(scaled_style("#a { padding: 1px; }", 0.75), QString("#a { padding: 1px; }"));
    QCOMPARE(scaled_style("no lengths", 2), QString("no lengths"));
    QCOMPARE(clamp_ui_scale(5), 2.0);
    QCOMPARE(clamp_ui_scale(0.1), 0.75);
    QCOMPARE(clamp_ui_scale(std::nan("")), 1.0);
    const struct {
        double chosen;
        int w, h;
        double now;
    } rooms[] = {
        {2, 720, 1280, 2}, {2, 360, 640, 1}, {2, 450, 800, 1.25}, {1.5, 1920, 1080, 1.5},
        {1, 300, 500, 0.75}, {0.75, 2000, 2000, 0.75}, {1.25, 400, 2000, 1.1},
    };
    for (const auto& r : rooms)
        QVERIFY2(effective_ui_scale(r.chosen, r.w, r.h) == r.now,
                 qPrintable(QString("%1 in %2x%3 gave %4").arg(r.chosen).arg(r.w).arg(r.h).arg(
                     effective_ui_scale(r.chosen, r.w, r.h))));
}

void UiScaleTest::settings_steps_apply_live_and_are_kept() {
    TempDir user;
    const double base_pt = QApplication::font().pointSizeF();
    {
        AppWorld w("home/home", user.path);
        MainPage* main = w.start_run();
        QVERIFY(main);
        w.win().resize(720, 1280);  // room for 200 %
        w.settle();
        const int button_h = main->next_bout_button()->sizeHint().height();
        w.s().game.open_page("music/setting_ui");
        w.settle();
        auto* up = w.win().findChild<QPushButton*>("scaleUp");
        auto* down = w.win().findChild<QPushButton*>("scaleDown");
        auto* value = w.win().findChild<QLabel*>("scaleValue");
        QVERIFY(up && down && value);
        QCOMPARE(value->text(), QString("100%"));
        for (int i = 0; i < 6; ++i) QTest::mouseClick(up, Qt::LeftButton);
        w.settle();
        QCOMPARE(value->text(), QString("200%"));
        QVERIFY(!up->isEnabled());
        QVERIFY(w.win().findChild<QLabel*>("scaleNote")->isHidden());
        QCOMPARE(w.s().save_game_manager.prefs.ui_scale, 2.0);
        QCOMPARE(QApplication::font().pointSizeF(), base_pt * 2);
        // The screen already open grows at once.
        QVERIFY2(main->next_bout_button()->sizeHint().height() > button_h,
                 qPrintable(QString("%1 -> %2").arg(button_h).arg(main->next_bout_button()->sizeHint().height())));
        // A page made later is scaled when it shows.
        w.s().game.open_page("home/encyclopedia");
        w.settle();
        auto* book = w.win().page<EncyclopediaPage>();
        QVERIFY(book);
        QVERIFY(book->styleSheet().contains("min-height: 52px"));
        QVERIFY(book->search_box()->height() >= 52);
        // A window too small for the choice takes the largest scale that keeps 360 × 640 of room.
        w.win().resize(450, 800);
        w.settle();
        QCOMPARE(current_ui_scale(), 1.25);
        QCOMPARE(QApplication::font().pointSizeF(), base_pt * 1.25);
        QCOMPARE(w.s().save_game_manager.prefs.ui_scale, 2.0);
        w.win().resize(720, 1280);
        w.settle();
        QCOMPARE(current_ui_scale(), 2.0);
        for (int i = 0; i < 6; ++i) QTest::mouseClick(down, Qt::LeftButton);
        QCOMPARE(value->text(), QString("75%"));
        QVERIFY(!down->isEnabled());
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(w.s().save_game_manager.prefs.ui_scale, 1.0);
        QCOMPARE(QApplication::font().pointSizeF(), base_pt);
        apply_ui_scale(*w.app, 1.25);
    }
    AppWorld again("home/home", user.path);
    again.s().save_game_manager.load_config();
    QCOMPARE(again.s().save_game_manager.prefs.ui_scale, 1.25);
    apply_ui_scale(*again.app, 1);
}

// Sizes that code fixes (not the style sheet) grow and shrink with the scale too:
// on the open main screen, and on a screen made under the new scale.
void UiScaleTest::sizes_set_in_code_follow_the_scale() {
    AppWorld w;
    w.win().resize(720, 1280);
    MainPage* main = w.start_run();
    QVERIFY(main);
    w.settle();
    const int button = main->next_bout_button()->minimumHeight();
    const int board = main->board_widget() ? main->board_widget()->minimumHeight() : 0;
    // A module's description, whose text the panel fits to its lines.
    w.tap(w.view(0, 0));
    w.settle();
    QVERIFY(main->desc_label()->isVisible());
    const int desc_height = main->desc_label()->height();
    const int desc_px = QFontInfo(main->desc_label()->font()).pixelSize();
    apply_ui_scale(*w.app, 2, false);
    w.settle();
    QVERIFY2(main->desc_label()->height() >= desc_height * 3 / 2,
             qPrintable(QString("%1 -> %2").arg(desc_height).arg(main->desc_label()->height())));
    // The text grows too, as far as the panel's lines let it (a long one is fitted down).
    QVERIFY2(
        QFontInfo(main->desc_label()->font()).pixelSize() > desc_px,
        qPrintable(QString("%1 -> %2").arg(desc_px).arg(QFontInfo(main->desc_label()->font()).pixelSize())));
    QCOMPARE(main->next_bout_button()->minimumHeight(), 2 * button);
    if (main->board_widget()) QCOMPARE(main->board_widget()->minimumHeight(), 2 * board);
    QCOMPARE(ui_px(44), 88);
    w.s().game.open_page("music/setting_ui");
    w.settle();
    auto* set = w.win().page<SettingPage>();
    QVERIFY(set);
    auto* panel = set->findChild<QWidget*>("settingsPanel");
    QVERIFY(panel);
    QCOMPARE(panel->width(), 640);
    apply_ui_scale(*w.app, 1, false);
    w.settle();
    QCOMPARE(main->next_bout_button()->minimumHeight(), button);
    QCOMPARE(panel->width(), 320);
}

QTEST_MAIN(UiScaleTest)
#include "ui_scale_test.moc"
