// The message overlays, the exit question and the top bar's change labels.
#include <QGraphicsOpacityEffect>
#include <QMessageBox>

#include "app/screens/intensify_page.h"
#include "app/screens/outer_pages.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

// Exercises how overlays are raised, stacked and dismissed, and how the top bar and the life flash
// come back to rest. Each test builds its own AppWorld and keeps its state local, so the slots do
// not depend on one another's order. Overlays are raised through the game object or by real clicks
// and keys, then looked up as widgets. An overlay can be found as soon as it is raised, but its
// absence is checked after settle(). The fade tests move time on with run_for() and compare the
// labels with the run's own values.
class OverlayTest : public QObject {
    Q_OBJECT
  private slots:
    void error_box_closes_on_press_or_timer();
    void message_box_title_line();
    void question_answers_once();
    void close_request_on_main_screen_asks();
    void escape_closes_the_topmost_and_asks_before_quitting();
    void store_icons_say_their_name_on_a_press();
    void settings_leave_only_a_run();
    void a_notice_leaves_the_page_readable();
    void top_bar_fades_changes();
    void life_changes_and_flash();
};

// Two notices raised in a row give two boxes, the older one first in the list. One is closed by a
// click and the survivor by expire(), so the test need not wait out kShowMs.
void OverlayTest::error_box_closes_on_press_or_timer() {
    AppWorld w;
    w.s().game.show_error_message("资源不足");
    w.s().game.show_error_message("金币不足");
    auto boxes = w.overlays<ErrorBox>();
    QCOMPARE(boxes.size(), std::size_t{2});
    QCOMPARE(boxes[0]->text(), QString("资源不足"));
    QVERIFY(boxes[0]->timer().isActive());
    QCOMPARE(boxes[0]->timer().interval(), ErrorBox::kShowMs);

    // The newer box is clicked and one must remain; a press that dismissed both would fail the
    // count below.
    QTest::mouseClick(boxes[1], Qt::LeftButton);
    w.settle();
    QCOMPARE(w.overlays<ErrorBox>().size(), std::size_t{1});
    w.overlay<ErrorBox>()->expire();
    w.settle();
    QVERIFY(!w.overlay<ErrorBox>());
}

void OverlayTest::message_box_title_line() {
    AppWorld w;
    // The text mixes a plain newline with markup. The newline has to become a br tag, because rich
    // text would otherwise fold it into a space and join the two lines.
    w.s().game.show_message_box("第一行\n<font color=\"#ff0000\">红字</font>", "");
    auto* m = w.overlay<MessageOverlay>();
    QVERIFY(m);
    // isHidden() tells whether the label itself was hidden, whatever its parents are doing, so an
    // empty title is checked apart from the overlay's own visibility.
    QVERIFY(m->title_label()->isHidden());
    QVERIFY(m->text_label()->text().contains("第一行<br>"));
    m->close_button()->click();
    w.settle();
    QVERIFY(!w.overlay<MessageOverlay>());

    w.s().game.show_message_box("正文", "标题");
    QVERIFY(!w.overlay<MessageOverlay>()->title_label()->isHidden());
    QCOMPARE(w.overlay<MessageOverlay>()->title_label()->text(), QString("标题"));
}

// Runs once for each answer in a fresh world, so the callback's record holds the result of a
// single question.
void OverlayTest::question_answers_once() {
    for (bool yes : {true, false}) {
        AppWorld w;
        std::vector<bool> answers;
        w.s().game.ask("是否删除农田", [&](bool a) { answers.push_back(a); });
        auto* ask = w.overlay<AskOverlay>();
        QVERIFY(ask);
        QCOMPARE(ask->message(), QString("是否删除农田"));
        (yes ? ask->yes_button() : ask->no_button())->click();
        // Called before settle(), while the overlay object still exists. With yes pressed, the
        // late "no" must be dropped: answers stays {true} and does not become {true, false}.
        ask->answer(!yes);  // a second press on the closing overlay
        w.settle();
        QCOMPARE(answers, std::vector<bool>{yes});
        QVERIFY(!w.overlay<AskOverlay>());
    }
}

void OverlayTest::close_request_on_main_screen_asks() {
    AppWorld w;
    // Outside a run the window closes without a question.
    QVERIFY(w.win().close());
    // The accepted close hid the window, so it is shown again; the visibility check after Cancel
    // would otherwise fail for the wrong reason.
    w.win().show();
    w.start_run();
    // close() returns false when the close event is ignored, which is how a run keeps the window
    // open while the question waits.
    QVERIFY(!w.win().close());
    auto* box = w.win().findChild<QMessageBox*>("quitDialog");
    QVERIFY(box);
    QCOMPARE(box->windowTitle(), QString("退出确认"));
    QCOMPARE(box->text(), QString("确定要退出游戏吗？"));
    box->button(QMessageBox::Cancel)->click();
    w.settle();
    QVERIFY(w.win().isVisible());
    QVERIFY(!w.win().findChild<QMessageBox*>("quitDialog"));
}

void OverlayTest::escape_closes_the_topmost_and_asks_before_quitting() {
    AppWorld w;
    // Every key goes to the window itself, not to the overlay or page, so the window has to work
    // out which layer is topmost. Settling inside the helper lets each check follow its key
    // directly.
    auto key = [&](Qt::Key k) {
        QTest::keyClick(&w.win(), k);
        w.settle();
    };
    // Looked up by name on each call, since the dialog is gone after Cancel and a kept pointer
    // would dangle.
    auto quit_dialog = [&] { return w.win().findChild<QMessageBox*>("quitDialog"); };
    // The home screen asks before quitting; cancelling keeps the game.
    key(Qt::Key_Escape);
    QVERIFY(quit_dialog());
    QCOMPARE(quit_dialog()->text(), QString("确定要退出游戏吗？"));
    quit_dialog()->button(QMessageBox::Cancel)->click();
    w.settle();
    QVERIFY(!quit_dialog());
    // A page of the home screen goes back where it came from.
    w.s().game.open_page("page/difficulty/difficulty_select_page");
    key(Qt::Key_Back);
    // Accepts a page that is already deleted as well as one that is merely hidden; the scene name
    // then confirms that the home screen is still underneath.
    QVERIFY(!w.win().page<QWidget>() || !w.win().page<QWidget>()->isVisible());
    QCOMPARE(w.win().scene_name(), std::string("home/home"));

    // Offers that were paid for are not thrown away: the intensify draw waits for its choice.
    w.s().game.set_gemstone(100);
    // The gemstones are set first so that the draw can be paid for; without an offer on the panel,
    // the blocked Escape below would not be tested.
    w.s().game.open_page("home/intensify_page");
    auto* intensify = w.win().page<IntensifyScreen>();
    intensify->draw_button()->click();
    w.settle();
    QVERIFY(intensify->pick_panel()->isVisible());
    key(Qt::Key_Escape);
    QVERIFY(intensify->isVisible() && intensify->pick_panel()->isVisible());
    // Choosing an offer ends the block on Escape but raises a notice. Leaving therefore takes two
    // presses: the first removes the notice, the second the page.
    intensify->pick_items()[0]->on_release();
    w.settle();
    QVERIFY(w.overlay<ErrorBox>());  // the upgrade's notice, closed first
    key(Qt::Key_Escape);
    QVERIFY(intensify->isVisible());
    key(Qt::Key_Escape);
    QVERIFY(!w.win().page<IntensifyScreen>() || !w.win().page<IntensifyScreen>()->isVisible());

    w.start_run();
    std::vector<bool> answers;
    w.s().game.open_page("page/Construction/construction_page");
    // The question is raised over an open page, giving two layers for the presses below. Escape
    // counts as "no", so the callback receives false exactly once.
    w.s().game.ask("是否删除农田", [&](bool a) { answers.push_back(a); });
    // One press, one layer: the question is declined, the page below stays.
    key(Qt::Key_Escape);
    QCOMPARE(answers, std::vector<bool>{false});
    QVERIFY(w.win().page<QWidget>() && w.win().page<QWidget>()->isVisible());
    key(Qt::Key_Escape);
    QVERIFY(!w.win().page<QWidget>() || !w.win().page<QWidget>()->isVisible());
    w.s().game.show_message_box("正文", "标题");
    // Raised after the message box, so it is the upper layer: the first Back removes the notice
    // and the second the message.
    w.s().game.show_error_message("资源不足");
    key(Qt::Key_Back);
    QVERIFY(!w.overlay<ErrorBox>());
    QVERIFY(w.overlay<MessageOverlay>());
    key(Qt::Key_Back);
    QVERIFY(!w.overlay<MessageOverlay>());
    w.s().game.open_page("music/setting_ui");
    key(Qt::Key_Escape);
    QVERIFY(!w.win().page<QWidget>() || !w.win().page<QWidget>()->isVisible());
    QVERIFY(!quit_dialog());
    // With nothing above it the main screen asks before the run is left.
    key(Qt::Key_Escape);
    QVERIFY(quit_dialog());
    QVERIFY(w.main());
    quit_dialog()->button(QMessageBox::Cancel)->click();
    w.settle();
    QVERIFY(w.main());
}

void OverlayTest::store_icons_say_their_name_on_a_press() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    run.set_cereal(34);
    // Lets the change from set_cereal() finish fading, so the bar is at rest before its icons are
    // pressed.
    w.run_for(1000);
    GameTop* top = w.main()->top();
    for (auto [key, caption] : {std::pair{"cereal", "粮食：34"}, std::pair{"gemstone", "宝石：0"}}) {
        QWidget* icon = top->store_cell(key);
        QVERIFY(icon);
        // Pressed near the left edge at half height, which stays inside the cell however wide it
        // is laid out.
        QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(4, icon->height() / 2));
        QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(4, icon->height() / 2));
        QVERIFY(w.overlay<ErrorBox>());
        QCOMPARE(w.overlay<ErrorBox>()->text(), QString(caption));
        // Each notice is expired before the next icon is pressed, so the next lookup cannot return
        // the previous caption.
        w.overlay<ErrorBox>()->expire();
        w.settle();
    }
}

void OverlayTest::a_notice_leaves_the_page_readable() {
    for (QSize size : {QSize(450, 800), QSize(360, 640)}) {
        AppWorld w;
        w.win().resize(size);
        w.start_run();
        // With no knowledge the draw is refused, which is a simple way to raise a notice over a
        // page full of labels.
        w.s().game.game_main_data->set_knowledge(0);
        w.s().game.open_page("page/Knowledge/knowledge_page");
        w.settle();
        QWidget* page = w.win().page<QWidget>();
        QPushButton* draw = nullptr;
        // The draw button is found by its visible text, and the last match is kept.
        for (auto* b : page->findChildren<QPushButton*>())
            if (b->isVisible() && b->text().contains("抽取")) draw = b;
        QVERIFY(draw);
        draw->click();
        w.settle();
        ErrorBox* notice = w.overlay<ErrorBox>();
        QVERIFY(notice);
        QCOMPARE(notice->text(), QString("知识不足"));
        for (auto* label : page->findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty()) continue;
            // Labels sit at different depths, so each is mapped to window coordinates before its
            // rectangle is compared with the notice's.
            const QRect r(label->mapTo(&w.win(), QPoint(0, 0)), label->size());
            QVERIFY2(!r.intersects(notice->geometry()), qPrintable(label->text() + " under the notice"));
        }
    }
}

void OverlayTest::settings_leave_only_a_run() {
    AppWorld w;
    w.s().game.open_page("music/setting_ui");
    QVERIFY(w.win().page<SettingPage>()->home_button()->isHidden());
    // The first settings page is removed before the run starts, so the later lookup finds the page
    // opened inside the run, whose home button must be visible.
    w.win().page<SettingPage>()->deleteLater();
    w.settle();
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    // A marker value: finding 55 in the save shows that it was written from this run's state on
    // the way out.
    run.set_wood(55);
    w.s().game.open_page("music/setting_ui");
    QPushButton* home = w.win().page<SettingPage>()->home_button();
    QVERIFY(home->isVisible());
    home->click();
    w.settle();
    QCOMPARE(w.win().scene_name(), std::string("home/home"));
    // The run left this way is kept as it stood.
    auto kept = w.s().save_game_manager.read_run_save();
    QVERIFY(kept);
    QCOMPARE(kept->wood(), std::int64_t{55});
}

void OverlayTest::top_bar_fades_changes() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    GameTop* top = w.main()->top();
    const auto* food = top->entry("cereal");
    QVERIFY(food);
    // The starting value is read from the run instead of being written here, so the test holds if
    // the initial stock changes.
    const std::int64_t start = run.cereal();
    QCOMPARE(food->value->text(), QString::number(start));

    // Three quick gains: one change label, refading; the value lands when the fade ends.
    run.add_cereal(5);
    w.run_for(100);
    run.add_cereal(5);
    w.run_for(100);
    run.add_cereal(3);
    // The label shows the latest gain, not the sum of 13, while the value text still waits for the
    // fade to end.
    QCOMPARE(food->change->text(), QString("+3"));
    QCOMPARE(food->value->text(), QString::number(start));
    // This is 400 ms after the last gain but 600 ms after the first; the label must still be
    // mostly opaque because each gain starts the fade again.
    w.run_for(400);
    QVERIFY(food->effect->opacity() > 0.7);
    w.run_for(500);
    QCOMPARE(food->effect->opacity(), 0.0);
    // 5 + 5 + 3 = 13: the gains whose labels were replaced still count in the value.
    QCOMPARE(food->value->text(), QString::number(start + 13));
    QCOMPARE(w.app->frames().active(), std::size_t{0});

    // A write that changes nothing keeps the old text and still fades.
    run.add_cereal(0);
    QCOMPARE(food->change->text(), QString("+3"));
    QVERIFY(w.app->frames().active() > 0);
    // Lets the cereal fade run out before the wood entry is tried.
    w.run_for(900);
    run.add_wood(-4);
    QCOMPARE(top->entry("wood")->change->text(), QString("-4"));

    // Level and experience are rewritten at once, the experience in full-width brackets.
    QCOMPARE(top->exp_label()->text(), QString::fromStdString("(0/" + std::to_string(run.max_exp()) + ")"));
    // No frames run between this and the checks, so the new text must be written immediately. The
    // first write also changes the brackets from the ASCII ones of the opening text.
    run.add_exp(10);
    QVERIFY(top->exp_label()->text().startsWith("（"));
    QVERIFY(top->exp_label()->text().endsWith("）"));
}

void OverlayTest::life_changes_and_flash() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    MainPage* page = w.main();
    const auto* life = page->top()->entry("hp");
    // Raising the maximum by 50 gives the 150 in the texts below, and leaves room for the gain of
    // 30.
    run.add_max_hp(50);
    run.add_hp(30);
    QCOMPARE(life->change->text(), QString("+30"));
    // Compared with no frames run in between: a gain shows in the value at once, while the loss
    // below keeps the old text until its fade is over.
    QCOMPARE(life->value->text(), QString::fromStdString(std::to_string(run.hp()) + "/150"));
    QVERIFY(!page->flashing());

    const QString before = life->value->text();
    run.add_hp(-20);
    QCOMPARE(life->change->text(), QString("-20"));
    QCOMPARE(life->value->text(), before);
    QVERIFY(page->flashing());
    // Samples the flash near its peak; 800 ms later it must be fully gone and the delayed life
    // value written.
    w.run_for(192);
    QVERIFY(page->flash_opacity() > 0.9);
    w.run_for(800);
    QVERIFY(!page->flashing());
    QCOMPARE(page->flash_opacity(), 0.0);
    QCOMPARE(life->value->text(), QString::fromStdString(std::to_string(run.hp()) + "/150"));
    // Idle again: no frame step is left running.
    QCOMPARE(w.app->frames().active(), std::size_t{0});
    // An empty step list is not enough: the frame timer itself must stop, or an idle game would
    // keep waking up.
    QVERIFY(!w.app->frames().timer_running());
}

QTEST_MAIN(OverlayTest)
#include "overlays_test.moc"
