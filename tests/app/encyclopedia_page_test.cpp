// The encyclopedia in the window: from the home screen, met classes open and
// unmet ones only counted, never revealed by a search, the level table on a tap,
// and the selected module's book button that opens at its own entry.
#include "app/screens/encyclopedia/encyclopedia_page.h"

#include <QLineEdit>

#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

class EncyclopediaPageTest : public QObject {
    Q_OBJECT
  private slots:
    void home_opens_with_met_and_locked_cards();
    void search_hides_misses_and_never_reveals_a_locked_card();
    void selected_module_opens_its_entry();
};

void EncyclopediaPageTest::home_opens_with_met_and_locked_cards() {
    AppWorld w;
    w.s().game.note_met({"PNo1"});
    auto* b = w.win().scene()->findChild<QPushButton*>("encyclopediaButton");
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    w.settle();
    auto* page = w.win().page<EncyclopediaPage>();
    QVERIFY(page);
    CodexCard* farm = page->card("PNo1");
    QVERIFY(farm);
    QVERIFY(farm->name_label()->text().contains("农田"));
    QVERIFY(!farm->expanded());
    QTest::mouseClick(farm, Qt::LeftButton);
    QVERIFY(farm->expanded());
    // The table carries the build cost the rules charge at level 2.
    QVERIFY2(farm->table_label()->text().contains("木头16、石头16"), qPrintable(farm->table_label()->text()));

    QTest::mouseClick(farm, Qt::LeftButton);
    QVERIFY(!farm->expanded());
    // Only the one met class has a card; the rest are counted per family.
    QCOMPARE(page->cards().size(), std::size_t{1});
    QVERIFY(!page->card("SNo12"));
    QVERIFY(!page->locked_rows().empty());
    bool counted = false;
    for (QLabel* row : page->locked_rows()) counted = counted || row->text().contains("尚未遇到");
    QVERIFY(counted);
    // The statuses, difficulties and stages are open to everyone.
    QVERIFY(!page->info_rows().empty());

    page->close_button()->click();
    w.settle();
    QVERIFY(!w.win().page<EncyclopediaPage>());
}

void EncyclopediaPageTest::search_hides_misses_and_never_reveals_a_locked_card() {
    AppWorld w;
    w.s().game.note_met({"PNo1", "SNo1"});
    w.s().game.open_page("home/encyclopedia");
    w.settle();
    auto* page = w.win().page<EncyclopediaPage>();
    QVERIFY(page);
    page->search_box()->setText("农田");
    QVERIFY(page->card("PNo1")->isVisibleTo(page));
    QVERIFY(!page->card("SNo1")->isVisibleTo(page));
    // A search for a class not met finds nothing, and the silhouettes give no hint.
    page->search_box()->setText("SNo12");
    for (CodexCard* c : page->cards()) QVERIFY(!c->isVisibleTo(page));
    for (QLabel* row : page->locked_rows()) QVERIFY(!row->isVisibleTo(page));
    // A status is found by its name.
    page->search_box()->setText("圣盾");
    bool status_shown = false;
    for (QWidget* row : page->info_rows()) status_shown = status_shown || row->isVisibleTo(page);
    QVERIFY(status_shown);
    page->search_box()->clear();
    for (CodexCard* c : page->cards()) QVERIFY(c->isVisibleTo(page));
}

void EncyclopediaPageTest::selected_module_opens_its_entry() {
    AppWorld w;
    MainPage* main = w.empty_board();
    QVERIFY(main);
    w.put(2, 2, "SNo1", 1);
    w.settle();
    QVERIFY(main->codex_button()->isHidden());
    w.tap(w.view(2, 2));
    w.settle();
    QVERIFY(main->codex_button()->isVisible());
    QTest::mouseClick(main->codex_button(), Qt::LeftButton);
    w.settle();
    auto* page = w.win().page<EncyclopediaPage>();
    QVERIFY(page);
    CodexCard* soldier = page->card("SNo1");
    QVERIFY(soldier);
    QVERIFY(soldier->expanded());
    // The run goes on underneath.
    page->close_button()->click();
    w.settle();
    QCOMPARE(w.main(), main);
}

QTEST_MAIN(EncyclopediaPageTest)
#include "encyclopedia_page_test.moc"
