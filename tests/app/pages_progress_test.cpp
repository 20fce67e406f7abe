// The knowledge, stage battle, edict, research and wonder pages: what each shows
// and how its controls and backdrop behave, driven by real presses.
#include <QProgressBar>

#include "app/screens/pages/construction_page.h"
#include "app/screens/pages/pages.h"
#include "app_fixture.h"
#include "core/progression/battles.h"
#include "core/progression/edict.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;
using fief::app::pages::BattlesPage;
using fief::app::pages::EdictPage;
using fief::app::pages::KnowledgePage;
using fief::app::pages::ResearchPage;
using fief::app::pages::SpectaclePage;

namespace {
// A point on the dimmed backdrop, above every page's panel.
const QPoint kBackdrop(200, 4);

QString error_text(AppWorld& w) {
    auto* e = w.overlay<ErrorBox>();
    return e ? e->text() : QString();
}
}  // namespace

class PagesProgressTest : public QObject {
    Q_OBJECT
  private slots:
    void knowledge_states_and_backdrop();
    void battles_show_the_stage_and_send_soldiers();
    void edict_page_for_the_tapped_mansion();
    void research_rows_and_level_buttons();
    void wonder_browsing_and_choice();
};

void PagesProgressTest::knowledge_states_and_backdrop() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    run.set_knowledge(19);
    w.s().game.open_page("page/Knowledge/knowledge_page");
    w.settle();
    auto* page = w.win().page<KnowledgePage>();
    QVERIFY(page);
    QCOMPARE(page->cost_label()->text(), QString("已抽取0次，当前抽取消耗20知识"));

    // Idle: too little knowledge is refused and nothing is offered.
    page->draw_button()->click();
    QCOMPARE(error_text(w), QString("知识不足"));
    QVERIFY(!page->option_panel(1)->isVisible());

    // Offering: two different options, no second draw, the backdrop does not close.
    run.set_knowledge(20);
    page->draw_button()->click();
    QVERIFY(page->option_panel(1)->isVisible() && page->option_panel(2)->isVisible());
    QVERIFY(page->option_panel(1)->text() != page->option_panel(2)->text());
    QVERIFY(!page->draw_button()->isEnabled());
    w.press(kBackdrop);
    w.settle();
    QCOMPARE(w.win().page<KnowledgePage>(), page);

    // Taking the option pays and records it.
    const QString taken = page->option_panel(2)->text();
    w.press(w.centre(page->option_panel(2)));
    QCOMPARE(run.knowledge(), std::int64_t{0});
    QCOMPARE(run.history_knowledge.size(), std::size_t{1});
    QCOMPARE(page->cost_label()->text(), QString("已抽取1次，当前抽取消耗40知识"));
    QVERIFY(!page->option_panel(1)->isVisible() && page->draw_button()->isEnabled());
    page->history_button()->click();
    QCOMPARE(page->history_text()->text(), taken + "\n");

    // History over a pending draw: the first backdrop tap closes the history, the second the
    // screen, and the lapsed draw costs nothing.
    w.press(kBackdrop);
    run.set_knowledge(40);
    page->draw_button()->click();
    page->history_button()->click();
    QVERIFY(page->history_panel()->isVisible());
    w.press(kBackdrop);
    QVERIFY(!page->history_panel()->isVisible());
    QVERIFY(page->isVisible());
    w.press(kBackdrop);
    w.settle();
    QVERIFY(!w.win().page<KnowledgePage>());
    QCOMPARE(run.knowledge(), std::int64_t{40});
    QCOMPARE(run.history_knowledge.size(), std::size_t{1});
}

void PagesProgressTest::battles_show_the_stage_and_send_soldiers() {
    AppWorld w;
    w.empty_board();
    auto& run = *w.s().game.game_main_data;
    ModulePtr weak = w.put(0, 0, "SNo3", 1);
    ModulePtr strong = w.put(0, 1, "SNo3", 1);
    QVERIFY(weak && strong);
    weak->cp = 100;
    strong->cp = 400;
    run.battles_arr.front()->entry_arr["坚固"] = 4;  // 120 taken off every blow
    w.s().game.open_page("page/battles/battles_page");
    w.settle();
    auto* page = w.win().page<BattlesPage>();
    QVERIFY(page);
    QCOMPARE(page->title_label()->text(), QString("关卡1"));
    QCOMPARE(page->gemstone_label()->text(), QString("5宝石"));
    QCOMPARE(page->power_label()->text(), QString("5010/5010"));
    QVERIFY(page->expansion_marks().front()->isVisible());
    QCOMPARE(page->chips().front()->text(), QString("坚固4"));
    QCOMPARE(page->soldier_buttons().size(), std::size_t{2});

    // A blow the sturdiness swallows leaves the soldier and the line as they were.
    page->soldier_buttons()[0]->click();
    w.settle();
    QCOMPARE(page->soldier_buttons().size(), std::size_t{2});
    QCOMPARE(w.s().tool_manager.module_at({0, 0}), weak);
    QCOMPARE(page->power_label()->text(), QString("5010/5010"));

    // A blow that lands spends the soldier and shows the power left.
    page->soldier_buttons()[1]->click();
    w.settle();
    QCOMPARE(page->soldier_buttons().size(), std::size_t{1});
    QVERIFY(!w.s().tool_manager.module_at({0, 1}));
    QVERIFY(page->power_label()->text().startsWith("4730"));

    // The entry chip explains itself.
    w.press(w.centre(page->chips().front()));
    QCOMPARE(error_text(w), QString("减免120的伤害"));
}

void PagesProgressTest::edict_page_for_the_tapped_mansion() {
    AppWorld w;
    w.empty_board();
    auto& run = *w.s().game.game_main_data;
    ModulePtr mansion = w.put(1, 1, "AANo1", 1);
    QVERIFY(mansion);
    mansion->up_level(2 - mansion->level);
    QCOMPARE(mansion->level, std::int64_t{2});
    run.editc->edict_unlock = true;
    run.editc->edict_num = 20;
    // Select, then tap: the mansion sends EDICT and the page opens for it.
    w.tap(w.view(1, 1));
    w.tap(w.view(1, 1));
    w.settle();
    auto* page = w.win().page<EdictPage>();
    QVERIFY(page);
    QCOMPARE(page->cost_label()->text(), QString("每道政令消耗：20"));
    QVERIFY(page->row_desc(2)->text().endsWith("士兵战力+10%"));
    QVERIFY(page->row_desc(4)->text().endsWith("招募1个Lv2精锐"));

    // Exactly the cost is not enough.
    page->row_button(1)->click();
    QCOMPARE(error_text(w), QString("资源不足"));
    QVERIFY(page->row_button(1)->isVisible());

    run.editc->edict_num = 20.5;
    page->row_button(2)->click();
    QCOMPARE(error_text(w), QString("激活成功"));
    QCOMPARE(page->header_label()->text(), QString("政令（当前政令值0.5）"));
    QVERIFY(!page->row_button(2)->isVisible());
    QVERIFY(page->row_state(2)->isVisible());
    QCOMPARE(page->row_state(2)->text(), QString("剩余10回合"));
    QVERIFY(page->row_button(1)->isVisible() && !page->row_state(1)->isVisible());
}

void PagesProgressTest::research_rows_and_level_buttons() {
    AppWorld w;
    w.empty_board();
    auto& run = *w.s().game.game_main_data;
    ModulePtr institute = w.put(0, 0, "AANo6", 1);
    QVERIFY(institute);
    institute->up_level(5 - institute->level);
    w.tap(w.view(0, 0));
    w.tap(w.view(0, 0));
    w.settle();
    auto* page = w.win().page<ResearchPage>();
    QVERIFY(page);
    QCOMPARE(page->rows().size(), std::size_t{7});
    for (std::size_t i = 0; i < 7; ++i) {
        const bool open = i < 4;
        QCOMPARE(page->rows()[i]->first_button()->isEnabled(), open);
        QCOMPARE(page->rows()[i]->second_button()->text() == "未解锁", !open);
    }
    QCOMPARE(page->rows()[1]->cost_label()->text(), QString("10高级木料10高级石料"));

    // Five presses bring a level back; the level is the construction screen's too.
    const QString before = page->second_level_button()->text();
    page->second_level_button()->click();
    QCOMPARE(run.create_two_level, std::int64_t{4});
    QCOMPARE(page->rows()[0]->second_button()->text(), QString("建造\nLV4"));
    for (int i = 0; i < 4; ++i) page->second_level_button()->click();
    QCOMPARE(page->second_level_button()->text(), before);
    QCOMPARE(run.create_two_level, std::int64_t{3});

    // Later levels change nothing until the page is opened again.
    institute->up_level(5);
    QVERIFY(!page->rows()[6]->first_button()->isEnabled());
}

void PagesProgressTest::wonder_browsing_and_choice() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    const auto& wonders = *w.s().game.spectacle_id_dic();
    QVERIFY(wonders.size() >= 2);
    w.s().game.open_page("page/Spectacle/spectacle_page");
    w.settle();
    auto* page = w.win().page<SpectaclePage>();
    QVERIFY(page);
    const SpectaclePtr first = wonders.begin()->second;
    const SpectaclePtr last = std::prev(wonders.end())->second;
    QCOMPARE(page->name_label()->text(), QString::fromStdString(first->spectacle_name));
    QCOMPARE(page->progress_label()->text(),
             QString::fromStdString(std::to_string(first->now_source_num) + "/" +
                                    std::to_string(first->needed_source_num)));
    QCOMPARE(page->locked_mark()->isVisible(), !first->unlock);

    // Left from the first wraps to the last, right comes back.
    page->left_button()->click();
    QCOMPARE(page->name_label()->text(), QString::fromStdString(last->spectacle_name));
    page->right_button()->click();
    QCOMPARE(page->name_label()->text(), QString::fromStdString(first->spectacle_name));

    // Choosing makes the shown wonder the run's, locked or not.
    page->right_button()->click();
    QVERIFY(!page->chosen_mark()->isVisible());
    page->select_button()->click();
    QVERIFY(run.now_spectacle);
    QCOMPARE(run.now_spectacle->id, std::next(wonders.begin())->second->id);
    QVERIFY(page->chosen_mark()->isVisible());
    QCOMPARE(page->progress_bar()->maximum() > 0, true);

    // The bout that ends bout 49 asks about the chosen wonder and waits for the answer.
    page->close_page();
    w.settle();
    run.now_spectacle->unlock = true;
    run.spectacle_unlock = true;
    run.set_bout(49);
    w.main()->next_bout_button()->click();
    w.settle();
    auto* ask = w.overlay<AskOverlay>();
    QVERIFY(ask);
    QCOMPARE(ask->message(), QString::fromStdString("是否将当前所有资源用来建设奇观【" +
                                                    run.now_spectacle->spectacle_name + "】"));
    QCOMPARE(run.bout(), std::int64_t{49});
    ask->no_button()->click();
    w.settle();
    QCOMPARE(run.bout(), std::int64_t{50});
}

QTEST_MAIN(PagesProgressTest)
#include "pages_progress_test.moc"
