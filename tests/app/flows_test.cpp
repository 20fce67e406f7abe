// Whole paths through the screens: start, home, difficulty, main, end and back,
// resuming a saved run, the videos, the settings and the intensify screen.
#include <fstream>
#include <sstream>

#include "app/screens/difficulty_page.h"
#include "app/screens/intensify_page.h"
#include "app/screens/outer_pages.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {
// Copies the whole file through its stream buffer, so line ends and spaces stay as they are. A
// file that can't be opened gives an empty string and no error, which a caller notices only when
// its search in the text fails.
std::string read_text(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
}  // namespace

// Qt Test runs the private slots in the order they are declared. Each one builds its own AppWorld,
// so no run, save or gemstone balance passes from one test to the next and a slot can be run
// alone.
class FlowTest : public QObject {
    Q_OBJECT
  private slots:
    void start_home_difficulty_main_end_home();
    void resume_from_save();
    void failed_and_short_videos();
    void settings_keep_volumes();
    void intensify_draw_and_choose();
    void order_panel_mark();
};

// Follows one run from the first screen until the player is home again. The steps build on each
// other: every screen is reached through the buttons of the one before it, and the gemstones paid
// at the end are the base for the video's bonus.
void FlowTest::start_home_difficulty_main_end_home() {
    AppWorld w("global/start_page");
    auto* start = w.win().scene_as<StartPage>();
    QVERIFY(start);
    start->start_fade();
    w.run_for(900);
    // The fade is checked by the test's own clock: about half way after 900 ms, and exactly 0 once
    // 1900 ms have passed. The wide range leaves room for the frame steps.
    QVERIFY(start->opacity() > 0.4 && start->opacity() < 0.6);
    w.run_for(1000);
    QCOMPARE(start->opacity(), 0.0);
    start->go_home();
    w.settle();
    auto* home = w.win().scene_as<HomePage>();
    QVERIFY(home);
    QVERIFY(home->menu()->isVisible());
    QVERIFY(home->login_panel()->isHidden());

    home->start_button()->click();
    w.settle();
    QVERIFY(!w.overlay<AskOverlay>());  // no save yet: straight to the levels
    auto* diff = w.win().page<DifficultyPage>();
    QVERIFY(diff);
    QVERIFY(diff->left_arrow()->isHidden());
    QVERIFY(!diff->right_arrow()->isHidden());
    QCOMPARE(diff->item()->record()->level, std::int64_t{1});
    // Counts the levels while stepping right. Each click must show the next number without a gap,
    // and the right arrow must hide at the last level, otherwise the loop would not end.
    std::int64_t last = 1;
    while (!diff->right_arrow()->isHidden()) {
        diff->right_arrow()->click();
        QCOMPARE(diff->item()->record()->level, ++last);
        QVERIFY(!diff->left_arrow()->isHidden());
    }
    // Together with the steps of one this proves that each entry of the dictionary has its page
    // and none is left out.
    QCOMPARE(last, static_cast<std::int64_t>(w.s().item_manager.difficulty_dic.size()));
    while (!diff->left_arrow()->isHidden()) diff->left_arrow()->click();
    w.settle();
    QCOMPARE(diff->item()->record()->level, std::int64_t{1});
    QVERIFY(diff->item()->desc_label()->text().contains("敌人生命"));

    // A tap anywhere on the item, its description included, starts the run.
    const QPoint on_desc = w.centre(diff->item()->desc_label());
    w.press(on_desc);
    w.release(on_desc);
    w.settle();
    MainPage* page = w.main();
    QVERIFY(page);
    QVERIFY(!w.win().page<DifficultyPage>());
    auto& run = *w.s().game.game_main_data;
    QCOMPARE(run.difficulty_level(), std::int64_t{1});
    QCOMPARE(page->top()->difficulty_label()->text(), QString("新手"));
    QVERIFY(page->order_panel()->isHidden());
    QVERIFY(page->cell_view(0, 0)->cell()->data);
    QCOMPARE(page->cell_view(0, 0)->look().name, QString("农田"));
    // Idle, the main screen runs no timer.
    QCOMPARE(w.app->frames().active(), std::size_t{0});
    QVERIFY(!w.app->frames().timer_running());

    // Kept as a plain number before the click, because the record it is read from moves on with
    // the bout.
    const std::int64_t bout = run.bout();
    page->next_bout_button()->click();
    w.settle();
    QCOMPARE(w.s().game.game_main_data->bout(), bout + 1);

    // Losing: 37 gemstones at +20 % pay 44, the run save is emptied.
    auto& now = *w.s().game.game_main_data;
    // The gemstones and the bonus have to be in place before the life drops to 0, as that ends the
    // run and the payment is worked out from them: 37 * 1.2 = 44.4, paid as 44. The comparison
    // with the total also relies on a balance of 0 before.
    now.set_gemstone(37);
    now.add_gemstone_buff = 20;
    now.set_hp(0);
    w.settle();
    auto* end = w.win().scene_as<EndPage>();
    QVERIFY(end);
    QVERIFY(end->headline()->text().endsWith("。你获得了44宝石"));
    QCOMPARE(w.s().game.gemstone(), std::int64_t{44});
    QVERIFY(!w.s().save_game_manager.hava_save_game());

    // The video pays 40 % more once it has played long enough.
    end->video_button()->click();
    // The button only asks; the video exists after the yes.
    w.overlay<AskOverlay>()->yes_button()->click();
    w.settle();
    QVERIFY(end->video_button()->isHidden());
    VideoOverlay* video = w.app->ads().current();
    QVERIFY(video);
    // One millisecond past the full length counts as watched. The clock is the test's own, so the
    // video is polled by hand to see that the time has passed.
    w.clock.advance(w.app->ads().length_ms + 1);
    video->poll();
    w.settle();
    // 40 % of the 44 already paid is 17.6, and the fraction is dropped again: 17 more, 61 in all.
    QCOMPARE(w.s().game.gemstone(), std::int64_t{44 + 17});
    QCOMPARE(w.overlay<ErrorBox>()->text(), QString("恭喜你额外获得17宝石"));
    QVERIFY(end->video_button()->isHidden());

    end->back_button()->click();
    w.settle();
    QVERIFY(w.win().scene_as<HomePage>());
    QVERIFY(!w.s().game.game_main_data);
}

// Saves a run, leaves it and comes back through the question on the home screen, first with yes,
// then with no.
void FlowTest::resume_from_save() {
    AppWorld w;
    w.start_run(3);
    // A level-2 module on a chosen cell, together with difficulty 3, is the mark by which the
    // loaded run is recognised later.
    w.put(3, 3, "PNo1", 2);
    QVERIFY(w.s().save_game_manager.save_game());
    w.s().game.setScene("home/home");
    w.settle();
    w.win().scene_as<HomePage>()->start_button()->click();
    auto* ask = w.overlay<AskOverlay>();
    QVERIFY(ask);
    QCOMPARE(ask->message(), QString("检测到有存档，是否加载存档"));
    ask->yes_button()->click();
    w.settle();
    MainPage* page = w.main();
    QVERIFY(page);
    QVERIFY(!w.win().scene_as<HomePage>());
    QCOMPARE(w.s().game.game_main_data->difficulty_level(), std::int64_t{3});
    CellView* v = page->cell_view(3, 3);
    QVERIFY(v && v->cell()->data);
    QCOMPARE(v->look().level, QString("LV2"));
    QVERIFY(page->video_button()->isHidden());
    // The order panel shows for this difficulty 3 run, while the run at difficulty 1 in the first
    // test has it hidden.
    QVERIFY(!page->order_panel()->isHidden());
    // The top bar follows the loaded record.
    w.s().game.game_main_data->add_gold(7);
    QCOMPARE(page->top()->entry("gold")->change->text(), QString("+7"));

    // Saying no opens the levels and keeps the old save.
    w.s().game.setScene("home/home");
    w.settle();
    w.win().scene_as<HomePage>()->start_button()->click();
    w.overlay<AskOverlay>()->no_button()->click();
    w.settle();
    QVERIFY(w.win().page<DifficultyPage>());
    QVERIFY(w.s().save_game_manager.hava_save_game());
}

void FlowTest::failed_and_short_videos() {
    {
        // Declining hides the extension offer for the rest of this main screen.
        AppWorld w;
        MainPage* page = w.start_run();
        page->video_button()->click();
        w.overlay<AskOverlay>()->no_button()->click();
        QVERIFY(page->video_button()->isHidden());
        QVERIFY(!w.app->ads().current());
    }
    // A new world, because the refusal above has hidden the button for the main screen it happened
    // on.
    AppWorld w;
    w.start_run();
    MainPage* page = w.main();
    // The extension video: a failure shows its code and offers the button again.
    w.app->ads().fail_code = "500 测试";
    page->video_button()->click();
    w.overlay<AskOverlay>()->yes_button()->click();
    w.settle();
    QVERIFY(w.overlay<MessageOverlay>()->text_label()->text().contains("加载广告失败500 测试"));
    QVERIFY(!page->video_button()->isHidden());
    w.overlay<MessageOverlay>()->close_button()->click();

    // A full video grows the board by one line.
    w.app->ads().fail_code.clear();
    // Taken before the video, as the page's list of cells grows with the board. The new line adds
    // five cells.
    const std::size_t cells = page->cells().size();
    page->video_button()->click();
    w.overlay<AskOverlay>()->yes_button()->click();
    w.clock.advance(w.app->ads().length_ms + 1);
    w.app->ads().current()->poll();
    w.settle();
    QCOMPARE(w.s().game.game_main_data->long_(), std::int64_t{5});
    QCOMPARE(page->cells().size(), cells + 5);
    QVERIFY(page->video_button()->isHidden());

    // On the end screen a skipped video pays nothing and leaves the button hidden.
    w.s().game.game_main_data->set_gemstone(10);
    w.s().game.game_main_data->set_hp(0);
    w.settle();
    auto* end = w.win().scene_as<EndPage>();
    QVERIFY(end);
    // Read after the end screen has paid the run's own gemstones, so a difference later could only
    // come from the video.
    const std::int64_t gems = w.s().game.gemstone();
    end->video_button()->click();
    w.overlay<AskOverlay>()->yes_button()->click();
    w.clock.advance(3000);
    w.app->ads().current()->skip();
    w.settle();
    QCOMPARE(w.s().game.gemstone(), gems);
    QVERIFY(end->video_button()->isHidden());
}

// Checks a volume in three places: in the running player, in the settings file and in a second
// start that reads this file.
void FlowTest::settings_keep_volumes() {
    AppWorld w;
    w.start_run();
    QVERIFY(w.s().save_game_manager.save_game());
    w.s().game.open_page("music/setting_ui");
    auto* set = w.win().page<SettingPage>();
    QVERIFY(set);
    set->music_slider()->setValue(0);
    QCOMPARE(w.app->music().get_volume(MusicManager::BGM), 0.0);
    // The logarithm of a volume of 0 would be minus infinity, so silence is given as the fixed
    // floor of -80 dB.
    QCOMPARE(w.app->music().get_volume_db(MusicManager::BGM), -80.0);
    set->effects_slider()->setValue(50);
    // Read straight after the sliders moved, with the page still open: a change has to reach the
    // file without a separate save step. The slider's 50 is stored as 0.5. On a failure the test
    // prints the whole file.
    const std::string ini = read_text(w.s().save_game_manager.config_path());
    QVERIFY2(ini.find("BGM=0") != std::string::npos, ini.c_str());
    QVERIFY2(ini.find("SFX=0.5") != std::string::npos, ini.c_str());

    // The volumes come back with the next start.
    {
        // Starts on the first world's folder, so it finds the settings written above. That world
        // must still exist here, because the path is taken from its temporary folder.
        AppWorld again("home/home", w.temp.path);
        QCOMPARE(again.app->music().get_volume(MusicManager::BGM), 0.0);
        QVERIFY(std::abs(again.app->music().get_volume(MusicManager::SFX) - 0.5) < 1e-9);
    }

    // Going home from the settings keeps the save, unlike a lost run, which empties it.
    set->home_button()->click();
    w.settle();
    QVERIFY(w.win().scene_as<HomePage>());
    QVERIFY(w.s().save_game_manager.hava_save_game());
}

void FlowTest::intensify_draw_and_choose() {
    AppWorld w;
    // Set before the page opens, so that its first line already shows 35. One draw costs 10, which
    // leaves 25.
    w.s().game.set_gemstone(35);
    w.s().game.open_page("home/intensify_page");
    auto* scr = w.win().page<IntensifyScreen>();
    QVERIFY(scr);
    QCOMPARE(scr->pack_name()->text(), QString("基础扩充包"));
    QCOMPARE(scr->gemstone_line()->text(), QString("当前拥有宝石：35，10宝石一次"));
    QCOMPARE(scr->items().size(), std::size_t{66});
    scr->left_arrow()->click();
    QCOMPARE(scr->pack_name()->text(), QString("剑与魔法扩充包"));
    scr->right_arrow()->click();

    scr->draw_button()->click();
    w.settle();
    QVERIFY(scr->pick_panel()->isVisible());
    QCOMPARE(scr->pick_items().size(), std::size_t{4});
    // The draw itself takes nothing. The price is paid when one of the four offers is chosen, so
    // the balance is still 35 here and 25 after the tap.
    QCOMPARE(w.s().game.gemstone(), std::int64_t{35});
    const QString label = scr->pick_items()[0]->label();
    // Ten pixels below the centre, so the tap need not hit the middle of the item to choose it.
    const QPoint on_label = w.centre(scr->pick_items()[0]) + QPoint(0, 10);
    w.press(on_label);
    w.release(on_label);
    w.settle();
    QVERIFY(!scr->pick_panel()->isVisible());
    QCOMPARE(w.s().game.gemstone(), std::int64_t{25});
    // Only the start of the text is compared, so the test holds whichever item is offered first.
    QVERIFY(w.overlay<ErrorBox>()->text().startsWith("恭喜你获得\n"));
    int owned = 0;
    // Each mark counts as 0 or 1, so the sum is the number of owned items: the three offers not
    // chosen must stay unowned.
    for (auto* item : scr->items()) owned += item->owned_mark();
    QCOMPARE(owned, 1);
    QCOMPARE(scr->gemstone_line()->text(), QString("当前拥有宝石：25，10宝石一次"));
}

void FlowTest::order_panel_mark() {
    AppWorld w;
    MainPage* page = w.start_run(2);
    QVERIFY(!page->order_panel()->isHidden());
    QVERIFY(page->order_mark()->isHidden());
    int bouts = 0;
    // Plays on until the mark appears. The limit keeps the test from running forever if it never
    // does, and the check after the loop tells the two ends apart.
    while (page->order_mark()->isHidden() && bouts < 30) {
        page->next_bout_button()->click();
        // A bout may bring up questions; each is answered with no, so that none stays open over
        // the next click.
        for (auto* ask : w.overlays<AskOverlay>()) ask->answer(false);
        ++bouts;
    }
    QVERIFY2(!page->order_mark()->isHidden(), "no order refresh within 30 bouts");
    QTest::mouseClick(page->order_panel(), Qt::LeftButton);
    QVERIFY(page->order_mark()->isHidden());
}

// The Q_OBJECT class is defined in this source file, so the moc output has to be included here,
// below the class.
QTEST_MAIN(FlowTest)
#include "flows_test.moc"
