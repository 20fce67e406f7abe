// Nothing a player must read or press is cut off: every screen and panel, at
// the default window and at the smallest supported one.
#include <QAbstractScrollArea>
#include <QScrollArea>
#include <QScrollBar>

#include "app/screens/intensify_page.h"
#include "app/screens/outer_pages.h"
#include "app/screens/pages/construction_page.h"
#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {
QString describe(QWidget* w) {
    return QString("%1 '%2'").arg(w->objectName(), w->property("text").toString());
}

// Visible labels and buttons squeezed below the height their text needs, or
// sticking out of a visible ancestor (scrolled contents excepted: they are
// meant to run past their viewport).
QStringList clipped(QWidget* root) {
    QStringList out;
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || (!qobject_cast<QLabel*>(w) && !qobject_cast<QPushButton*>(w))) continue;
        const int need =
            w->hasHeightForWidth() ? w->heightForWidth(w->width()) : w->minimumSizeHint().height();
        if (w->height() < need && w->maximumHeight() >= need) {
            out << describe(w) + QString(" squeezed to %1 of %2").arg(w->height()).arg(need);
            continue;
        }
        for (QWidget* up = w->parentWidget(); up && up != root->parentWidget(); up = up->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(up->parentWidget());
            if (area && area->viewport() == up) break;
            const QRect r(w->mapTo(up, QPoint(0, 0)), w->size());
            if (!up->rect().contains(r)) {
                out << describe(w) + " out of " + up->objectName();
                break;
            }
        }
    }
    return out;
}
}  // namespace

class LayoutTest : public QObject {
    Q_OBJECT
  private slots:
    // Sizes come from the real fonts and style sheet, as the game sets them up.
    void initTestCase() {
        install_fonts();
        install_style(FIEF_SOURCE_ASSETS_DIR);
    }
    void screens_fit_data();
    void screens_fit();
};

void LayoutTest::screens_fit_data() {
    QTest::addColumn<QSize>("size");
    QTest::newRow("default") << QSize(450, 800);
    QTest::newRow("smallest") << QSize(360, 640);
    QTest::newRow("large landscape") << QSize(1200, 1000);
}

void LayoutTest::screens_fit() {
    QFETCH(QSize, size);
    AppWorld w;
    w.win().resize(size);
    w.settle();
    auto check = [&](const char* where) {
        w.settle();
        const QStringList bad = clipped(&w.win());
        if (!bad.isEmpty()) QFAIL(qPrintable(QString("%1: %2").arg(where, bad.join("; "))));
    };
    check("home");
    w.s().game.open_page("home/achievements");
    check("achievements");
    w.win().page<AchievementsPage>()->deleteLater();
    w.s().game.open_page("music/setting_ui");
    check("settings");
    w.win().page<SettingPage>()->deleteLater();
    w.s().game.open_page("home/intensify_page");
    check("intensify");
    {
        // The cards fill the strip's width in whole columns; a drag scrolls it, no bar shows.
        auto* screen = w.win().page<IntensifyScreen>();
        w.settle();
        const QWidget* strip = screen->strip()->viewport();
        QVERIFY(!screen->strip()->horizontalScrollBar()->isVisible());
        QVERIFY(!screen->items().empty());
        for (IntensifyItem* item : screen->items()) {
            const QRect r(item->mapTo(strip, QPoint(0, 0)), item->size());
            if (r.left() < strip->width())
                QVERIFY2(r.right() < strip->width(), qPrintable(item->label() + " cut at the strip's edge"));
        }
    }
    w.win().page<IntensifyScreen>()->deleteLater();
    w.settle();

    w.start_run(7);
    check("main");
    // A wide window keeps the screen a centred column.
    const QRect column = w.main()->geometry();
    QVERIFY(column.width() <= AppWindow::kMaxContentWidth);
    QCOMPARE(column.center().x(), w.win().rect().center().x());
    w.s().game.ask("检测到有存档，是否加载存档", [](bool) {});
    check("question");
    w.overlay<AskOverlay>()->answer(false);
    w.s().game.show_message_box(MainPage::attributes_text(*w.s().game.game_main_data), "属性");
    check("message");
    w.overlay<MessageOverlay>()->close_button()->click();
    w.s().game.open_page("page/Construction/construction_page");
    check("construction");
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
