// The window and the driver act through the same session: a run played with
// pointer events and buttons in the window ends on the record the driver
// reaches from the same seed with the matching command lines.
#include <string>
#include <vector>

#include "app/screens/pages/construction_page.h"
#include "app/screens/difficulty_page.h"
#include "app/screens/encyclopedia/encyclopedia_page.h"
#include "app/screens/intensify_page.h"
#include "app/screens/outer_pages.h"
#include "app/screens/pages/pages.h"
#include "app_fixture.h"
#include "cli/driver.h"
#include "core/history/recorder.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class CommandPathTest : public QObject {
    Q_OBJECT
  private slots:
    void window_and_driver_reach_the_same_run();
    void screens_around_the_run_and_driver_reach_the_same_meta();
    void undo_button_takes_back_a_move_or_says_why_not();
};

namespace {

std::string at(Coord c) {
    return std::to_string(c.x) + " " + std::to_string(c.y);
}

// Where two records part, with some text around it; empty when they are equal.
std::string first_difference(const std::string& a, const std::string& b) {
    if (a == b) return {};
    std::size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const std::size_t from = i < 80 ? 0 : i - 80;
    return "window: ..." + a.substr(from, 200) + "\ndriver: ..." + b.substr(from, 200);
}

// What lasts between runs: gemstones, upgrades, modules met, the other permanent values, the runs kept.
std::string meta_text(Services& s) {
    nlohmann::ordered_json j;
    j["gemstone"] = s.game.gemstone();
    for (const auto& [id, n] : s.game.intensify_id_dic()) j["intensify"].push_back({id, n});
    for (const auto& [cls, n] : s.game.met_dic()) j["met"].push_back({cls, n});
    j["need_save"] = s.game.need_save_dic();
    j["runs"] = s.run_history.data().runs.size();
    j["has_save"] = s.save_game_manager.hava_save_game();
    return j.dump();
}

// Plays `lines` through a fresh driver; every one must be accepted.
void drive(cli::Driver& driver, const std::vector<std::string>& lines) {
    driver.services().error_log.echo = false;
    for (const std::string& line : lines) {
        bool quit = false;
        const auto out = driver.run_line(line, quit);
        if (!out.value("ok", false)) QFAIL(("the driver refused '" + line + "': " + out.dump()).c_str());
    }
}

}  // namespace

void CommandPathTest::window_and_driver_reach_the_same_run() {
    std::vector<std::string> lines{"seed 7", "new 2"};
    std::string window_record;
    {
        AppWorld w;
        w.s().tool_manager.random.reseed(7);
        w.start_run(2);
        auto& run = *w.s().game.game_main_data;
        // Stores for the pages below; the driver sets the same.
        run.set_max_source(5000);
        run.set_wood(2000);
        run.set_stone(2000);
        run.set_gold(2000);
        run.set_knowledge(100);
        for (const char* line : {"set max_source 5000", "set wood 2000", "set stone 2000", "set gold 2000",
                                 "set knowledge 100"})
            lines.push_back(line);
        std::vector<Coord> free;
        for (const auto& c : run.cell_arr)
            if (!c->data) free.push_back(c->coordinate);
        QVERIFY(free.size() >= 5);
        const Coord a = free[0], b = free[1], c = free[2], d = free[3], e = free[4];
        auto put = [&](Coord p, const char* cls, std::int64_t level) {
            QVERIFY(w.put(p.x, p.y, cls, level));
            lines.push_back("put " + at(p) + " " + cls + " " + std::to_string(level));
        };

        // A merge by drag and drop.
        put(a, "PNo1", 1);
        put(b, "PNo1", 1);
        w.drop(w.view(a.x, a.y), w.centre(w.view(b.x, b.y)));
        lines.push_back("drop " + at(a) + " " + at(b));
        QVERIFY(!w.view(a.x, a.y)->cell()->data);
        QCOMPARE(w.view(b.x, b.y)->cell()->data->level, std::int64_t{2});

        // A sale on the sell zone, after its question.
        put(c, "ANo1", 1);
        w.drop(w.view(c.x, c.y), w.centre(w.main()->sell_zone()));
        lines.push_back("sell " + at(c));
        QVERIFY(w.overlay<AskOverlay>());
        w.overlay<AskOverlay>()->yes_button()->click();
        w.settle();
        lines.push_back("answer yes");
        QVERIFY(!w.view(c.x, c.y)->cell()->data);

        // Two taps on a resource token: the first selects it, the second collects it.
        put(e, "FNo1", 1);
        w.tap(w.view(e.x, e.y));
        w.settle();
        lines.push_back("tap " + at(e));
        QVERIFY(w.view(e.x, e.y)->cell()->data);
        w.tap(w.view(e.x, e.y));
        w.settle();
        lines.push_back("tap " + at(e));
        QVERIFY(!w.view(e.x, e.y)->cell()->data);

        // A move to a free cell and the next bout.
        w.drop(w.view(b.x, b.y), w.centre(w.view(d.x, d.y)));
        lines.push_back("drop " + at(b) + " " + at(d));
        QVERIFY(w.view(d.x, d.y)->cell()->data);
        const std::int64_t bout = run.bout();
        w.main()->next_bout_button()->click();
        w.settle();
        lines.push_back("bout");
        QCOMPARE(run.bout(), bout + 1);

        // A farmland from the construction page.
        w.s().game.open_page("page/Construction/construction_page");
        w.settle();
        auto* page = w.win().page<ConstructionPage>();
        QVERIFY(page);
        ConstructionRow* farm = nullptr;
        for (auto* row : page->rows())
            if (row->record()->name == "农田") farm = row;
        QVERIFY(farm);
        const std::int64_t wood = run.wood();
        farm->first_button()->click();
        w.settle();
        lines.push_back("build " + std::to_string(farm->record()->id) + " " + std::to_string(run.create_one_level));
        QVERIFY(run.wood() < wood);

        // The first level selector twice, then a farmland at that level; a category the run keeps.
        w.tap(page->level_button(0));
        w.tap(page->level_button(0));
        w.settle();
        lines.push_back("construction level 1");
        lines.push_back("construction level 1");
        QCOMPARE(run.create_one_level, std::int64_t{3});
        w.tap(farm->first_button());
        w.settle();
        lines.push_back("build " + std::to_string(farm->record()->id) + " 3");
        bool level_three = false;
        for (const auto& cell : run.cell_arr)
            level_three |= cell->data && cell->data->name == "农田" && cell->data->level == 3;
        QVERIFY(level_three);
        w.tap(page->category_button(2));
        w.settle();
        lines.push_back(std::string("construction category ") + ConstructionPage::kCategories[2]);
        QCOMPARE(run.construction_name, std::string(ConstructionPage::kCategories[2]));
        page->close();
        w.settle();

        // A knowledge draw: an option taken, then a tap on the backdrop closes the screen.
        w.s().game.open_page("page/Knowledge/knowledge_page");
        w.settle();
        lines.push_back("knowledge");
        auto* knowledge = w.win().page<pages::KnowledgePage>();
        QVERIFY(knowledge);
        w.tap(knowledge->draw_button());
        w.settle();
        lines.push_back("knowledge draw");
        QVERIFY(knowledge->option_panel(2)->isVisible());
        w.tap(knowledge->option_panel(2));
        w.settle();
        lines.push_back("knowledge take 2");
        QCOMPARE(run.history_knowledge.size(), std::size_t{1});
        const QPoint backdrop = knowledge->mapTo(&w.win(), QPoint(2, 2));
        w.press(backdrop);
        w.release(backdrop);
        w.settle();
        lines.push_back("knowledge close");
        QVERIFY(!w.win().page<pages::KnowledgePage>());

        // A purchase in the gold shop.
        w.s().game.open_page("page/shop/shop", "gold_shop");
        w.settle();
        auto* shop = w.win().page<pages::ShopPage>();
        QVERIFY(shop && !shop->price_buttons().empty());
        const std::int64_t gold = run.gold();
        w.tap(shop->price_buttons().front());
        w.settle();
        lines.push_back("buy gold 1");
        QVERIFY(run.gold() < gold);
        w.tap(shop->back_button());
        w.settle();

        // A free cell of the board as it stands, and where a module stands.
        auto free_cell = [&]() -> Coord {
            for (const auto& c : run.cell_arr)
                if (!c->data) return c->coordinate;
            return {-1, -1};
        };
        auto place_of = [&](const ModulePtr& m) { return w.s().tool_manager.select_cell(m)->coordinate; };

        // A soldier sent against the stage from the battles page.
        const Coord barracks = free_cell();
        put(barracks, "SNo1", 1);
        w.s().game.open_page("page/battles/battles_page");
        w.settle();
        auto* battles = w.win().page<pages::BattlesPage>();
        QVERIFY(battles && !battles->soldier_buttons().empty());
        const ModulePtr soldier = w.view(barracks.x, barracks.y)->cell()->data;
        QVERIFY(soldier);
        lines.push_back("attack " + at(place_of(soldier)));
        w.tap(battles->soldier_buttons().front());
        w.settle();
        if (auto* still = w.win().page<pages::BattlesPage>()) still->close();
        w.settle();

        // The research institute's level button and a wonder chosen on its page.
        const Coord lab = free_cell();
        put(lab, "AANo6", 1);
        w.s().game.open_page("page/module/research_page", std::to_string(lab.x) + "," + std::to_string(lab.y));
        w.settle();
        auto* research = w.win().page<pages::ResearchPage>();
        QVERIFY(research);
        const std::int64_t level_one = run.create_one_level;
        w.tap(research->first_level_button());
        w.settle();
        lines.push_back("research level 1");
        QVERIFY(run.create_one_level != level_one);
        research->close();
        w.s().game.open_page("page/Spectacle/spectacle_page");
        w.settle();
        auto* wonder = w.win().page<pages::SpectaclePage>();
        QVERIFY(wonder);
        w.tap(wonder->select_button());
        w.settle();
        QVERIFY(run.now_spectacle);
        lines.push_back("wonder select " + std::to_string(run.now_spectacle->id));
        wonder->close();
        w.settle();

        // The extension video watched to its end.
        const std::int64_t cells = run.wide() * run.long_();
        w.tap(w.main()->video_button());
        w.settle();
        QVERIFY(w.overlay<AskOverlay>());
        w.overlay<AskOverlay>()->yes_button()->click();
        w.settle();
        w.clock.advance(w.app->ads().length_ms + 1);
        QVERIFY(w.app->ads().current());
        w.app->ads().current()->poll();
        w.settle();
        lines.push_back("extend");
        QVERIFY(run.wide() * run.long_() > cells);

        window_record = comparable_record(run).dump();
    }

    TempDir user;
    cli::Driver driver(env_dir("FIEF_DATA_DIR", FIEF_SOURCE_DATA_DIR), user.path, 42);
    drive(driver, lines);
    QVERIFY(current_run());
    const std::string diff = first_difference(window_record, comparable_record(*current_run()).dump());
    QVERIFY2(diff.empty(), diff.c_str());
}

void CommandPathTest::screens_around_the_run_and_driver_reach_the_same_meta() {
    std::vector<std::string> lines{"seed 7", "gemstones 100"};
    std::string window_meta;
    {
        AppWorld w;
        w.s().tool_manager.random.reseed(7);
        w.s().game.set_gemstone(100);

        // An upgrade drawn and chosen on the intensify screen, one pack along.
        w.s().game.open_page("home/intensify_page");
        w.settle();
        lines.push_back("intensify open");
        auto* scr = w.win().page<IntensifyScreen>();
        QVERIFY(scr);
        w.tap(scr->right_arrow());
        w.settle();
        lines.push_back("intensify next");
        w.tap(scr->draw_button());
        w.settle();
        lines.push_back("draw");
        QVERIFY(scr->pick_panel()->isVisible() && !scr->pick_items().empty());
        const QPoint pick = w.centre(scr->pick_items()[0]);
        w.press(pick);
        w.release(pick);
        w.settle();
        lines.push_back("choose 1");
        QVERIFY(w.s().game.gemstone() < 100);
        w.tap(scr->close_button());
        w.settle();

        // A run from the difficulty screen; a selected building's encyclopedia entry.
        w.s().game.open_page("page/difficulty/difficulty_select_page");
        w.settle();
        auto* levels = w.win().page<DifficultyPage>();
        QVERIFY(levels && levels->item() && levels->item()->record());
        lines.push_back("difficulty choose " + std::to_string(levels->item()->record()->level));
        w.tap(levels->item());
        w.settle();
        QVERIFY(w.main());
        CellView* building = nullptr;
        for (CellView* v : w.main()->cells())
            if (v->cell()->data && !building) building = v;
        QVERIFY(building);
        w.tap(building);
        w.settle();
        lines.push_back("tap " + at(building->cell()->coordinate));
        w.tap(w.main()->codex_button());
        w.settle();
        lines.push_back("codex");
        QVERIFY(w.s().game.met_dic().contains(building->cell()->data->class_name()));
        QVERIFY(w.win().page<EncyclopediaPage>());

        // The run lost; the end screen's button leaves it.
        w.s().game.game_main_data->set_hp(0);
        w.settle();
        lines.push_back("set hp 0");
        auto* end = w.win().scene_as<EndPage>();
        QVERIFY(end);
        w.tap(end->back_button());
        w.settle();
        lines.push_back("restart");
        QVERIFY(w.win().scene_as<HomePage>());
        window_meta = meta_text(w.s());
    }

    TempDir user;
    cli::Driver driver(env_dir("FIEF_DATA_DIR", FIEF_SOURCE_DATA_DIR), user.path, 42);
    drive(driver, lines);
    QCOMPARE(meta_text(driver.services()), window_meta);
}

void CommandPathTest::undo_button_takes_back_a_move_or_says_why_not() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    std::vector<Coord> free;
    for (const auto& c : run.cell_arr)
        if (!c->data) free.push_back(c->coordinate);
    QVERIFY(free.size() >= 2);
    const Coord a = free[0], b = free[1];
    QVERIFY(w.put(a.x, a.y, "ANo1", 1));
    const std::string before = comparable_record(run).dump();

    // Nothing moved yet through the session: the button says so and changes nothing.
    w.main()->undo_button()->click();
    w.settle();
    QVERIFY(w.overlay<MessageOverlay>());
    QVERIFY(w.overlay<MessageOverlay>()->text_label()->text().contains("无法撤销"));
    w.overlay<MessageOverlay>()->close_button()->click();
    w.settle();

    w.drop(w.view(a.x, a.y), w.centre(w.view(b.x, b.y)));
    QVERIFY(!w.view(a.x, a.y)->cell()->data);
    w.main()->undo_button()->click();
    w.settle();
    QVERIFY(!w.overlay<MessageOverlay>());
    // The run was reloaded: the page shows the restored record's cells.
    QVERIFY(current_run());
    QCOMPARE(comparable_record(*current_run()).dump(), before);
    QVERIFY(w.view(a.x, a.y)->cell()->data);
    QVERIFY(!w.view(b.x, b.y)->cell()->data);

    // A new bout cannot be taken back, and the refusal gives the reason.
    w.main()->next_bout_button()->click();
    w.settle();
    w.main()->undo_button()->click();
    w.settle();
    QVERIFY(w.overlay<MessageOverlay>());
    QVERIFY(w.overlay<MessageOverlay>()->text_label()->text().contains("a new bout began"));
}

QTEST_MAIN(CommandPathTest)
#include "command_path_test.moc"
