// The construction screen opened from the bottom bar: categories, levels, building.
#include "app/screens/pages/construction_page.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class ConstructionTest : public QObject {
    Q_OBJECT
  private slots:
    void build_from_the_bottom_bar();
};

void ConstructionTest::build_from_the_bottom_bar() {
    AppWorld w;
    w.start_run();
    auto& run = *w.s().game.game_main_data;
    QPushButton* build = nullptr;
    for (auto* b : w.main()->findChildren<QPushButton*>("bottomButton"))
        if (b->text().contains("建造")) build = b;
    QVERIFY(build);
    build->click();
    auto* page = w.win().page<ConstructionPage>();
    QVERIFY(page);
    QVERIFY(!page->rows().empty());
    for (auto* row : page->rows()) QCOMPARE(row->record()->type, std::string("生产"));

    // The farmland row: its cost reads amount and name run together; building it charges and places it.
    ConstructionRow* farm = nullptr;
    for (auto* row : page->rows())
        if (row->record()->name == "农田") farm = row;
    QVERIFY(farm);
    QCOMPARE(farm->cost_label()->text(), QString::fromStdString(construction_cost_text(*farm->record())));
    const std::int64_t wood = run.wood();
    std::size_t farms = 0;
    for (const auto& c : run.cell_arr) farms += c->data && c->data->name == "农田";
    farm->first_button()->click();
    w.settle();
    std::size_t after = 0;
    for (const auto& c : run.cell_arr) after += c->data && c->data->name == "农田";
    QCOMPARE(after, farms + 1);
    QVERIFY(run.wood() < wood);

    // Level selectors wrap from 5 to 1; the category is kept with the run.
    for (int i = 0; i < 2; ++i) page->level_button(1)->click();
    QCOMPARE(run.create_two_level, std::int64_t{5});
    page->level_button(1)->click();
    QCOMPARE(run.create_two_level, std::int64_t{1});
    page->category_button(2)->click();
    QCOMPARE(run.construction_name, std::string("战斗"));
    for (auto* row : page->rows()) QCOMPARE(row->record()->type, std::string("战斗"));
}

QTEST_MAIN(ConstructionTest)
#include "construction_test.moc"
