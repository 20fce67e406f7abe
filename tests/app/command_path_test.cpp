// The window and the driver act through the same session: a run played with
// pointer events and buttons in the window ends on the record the driver
// reaches from the same seed with the matching command lines.
#include <string>
#include <vector>

#include "app/screens/pages/construction_page.h"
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

}  // namespace

void CommandPathTest::window_and_driver_reach_the_same_run() {
    std::vector<std::string> lines{"seed 7", "new"};
    std::string window_record;
    {
        AppWorld w;
        w.s().tool_manager.random.reseed(7);
        w.start_run();
        auto& run = *w.s().game.game_main_data;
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

        window_record = comparable_record(run).dump();
    }

    TempDir user;
    cli::Driver driver(env_dir("FIEF_DATA_DIR", FIEF_SOURCE_DATA_DIR), user.path, 42);
    driver.services().error_log.echo = false;
    for (const std::string& line : lines) {
        bool quit = false;
        const auto out = driver.run_line(line, quit);
        if (!out.value("ok", false)) QFAIL(("the driver refused '" + line + "': " + out.dump()).c_str());
    }
    QVERIFY(current_run());
    const std::string diff = first_difference(window_record, comparable_record(*current_run()).dump());
    QVERIFY2(diff.empty(), diff.c_str());
}

QTEST_MAIN(CommandPathTest)
#include "command_path_test.moc"
