// Every dialog, overlay and page is readable: each text it shows stands out from
// what is drawn behind it by at least the 4.5:1 contrast of WCAG AA.
#include <QHash>
#include <QMessageBox>
#include <QRegularExpression>
#include <cmath>

#include "app_fixture.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {
double luminance(QColor c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrast(QColor a, QColor b) {
    double la = luminance(a), lb = luminance(b);
    if (la < lb) std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// What stands behind a text: inside its box (a button's border left out) the shade
// most of it is painted in; a gradient counts by its bands.
QColor backdrop(const QImage& image, QRect box) {
    box = box.adjusted(3, 3, -3, -3).intersected(image.rect());
    struct Band {
        int n = 0;
        long r = 0, g = 0, b = 0;
    };
    QHash<int, Band> bands;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            Band& band = bands[(c.red() >> 4) << 8 | (c.green() >> 4) << 4 | (c.blue() >> 4)];
            ++band.n;
            band.r += c.red();
            band.g += c.green();
            band.b += c.blue();
        }
    Band best;
    for (const Band& band : bands)
        if (band.n > best.n) best = band;
    if (best.n == 0) return Qt::black;
    return QColor(static_cast<int>(best.r / best.n), static_cast<int>(best.g / best.n),
                  static_cast<int>(best.b / best.n));
}

QColor farthest(const QImage& image, QRect box, QColor from) {
    box = box.adjusted(3, 3, -3, -3).intersected(image.rect());
    QColor best = from;
    double most = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (const QColor c = image.pixelColor(x, y); contrast(c, from) > most) {
                most = contrast(c, from);
                best = c;
            }
    return best;
}

// The readable texts under `root` whose colour stands too close to their backdrop, in an
// image of `painted` (the window, or a dialog of its own).
QStringList unreadable(QWidget* root, QWidget* painted, const QString& where) {
    const QImage image = painted->grab().toImage();
    static const QRegularExpression letters("[\\p{L}\\p{N}]");
    QStringList out;
    QList<QWidget*> texts = root->findChildren<QWidget*>();
    texts.prepend(root);
    for (QWidget* w : texts) {
        if (!w->isVisible() || !w->isEnabled() || w->width() < 4 || w->height() < 4) continue;
        QString text;
        if (auto* l = qobject_cast<QLabel*>(w))
            text = l->text();
        else if (auto* b = qobject_cast<QPushButton*>(w))
            text = b->text();
        else
            continue;
        text.remove(QRegularExpression("<[^>]*>"));
        if (!text.contains(letters)) continue;
        w->ensurePolished();
        // Only what is on screen: cards scrolled out of a strip are not read.
        const QRect seen = w->visibleRegion().boundingRect();
        if (seen.width() < 8 || seen.height() < 8) continue;
        const QRect box(w->mapTo(painted, seen.topLeft()), seen.size());
        const QColor ground = backdrop(image, box);
        QColor ink = w->palette().color(w->foregroundRole());
        // A checked button is painted in its :checked colours, which the palette does not hold:
        // its ink is read from the picture, the pixel that stands out most.
        if (auto* b = qobject_cast<QPushButton*>(w); b && b->isChecked()) ink = farthest(image, box, ground);
        const double ratio = contrast(ink, ground);
        if (ratio < 4.5)
            out << QString("%1: %2 '%3' %4 on %5 = %6")
                       .arg(where, w->objectName(), text.left(16), ink.name(), ground.name())
                       .arg(ratio, 0, 'f', 2);
    }
    return out;
}

QWidget* topmost_overlay(AppWindow& win) {
    const QObjectList kids = win.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto* w = qobject_cast<QWidget*>(*it); w && w != win.scene() && !w->isWindow() && w->isVisible())
            return w;
    return nullptr;
}
}  // namespace

class ContrastTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        install_fonts();
        install_style(FIEF_SOURCE_ASSETS_DIR);
    }
    void overlays_are_readable_data();
    void overlays_are_readable();
    void the_exit_dialog_is_readable();
};

void ContrastTest::overlays_are_readable_data() {
    QTest::addColumn<double>("scale");
    QTest::newRow("default") << 1.0;
    QTest::newRow("large window") << 2.0;
}

void ContrastTest::overlays_are_readable() {
    QFETCH(double, scale);
    AppWorld w;
    w.win().resize(static_cast<int>(450 * scale), static_cast<int>(800 * scale));
    w.settle();
    QStringList bad;
    auto check = [&](const QString& where) {
        // Twice: what a page lays out once it knows its size shows a turn later.
        w.settle();
        w.settle();
        QWidget* top = topmost_overlay(w.win());
        if (!top) {
            bad << where + ": nothing shown";
            return;
        }
        bad << unreadable(top, &w.win(), where);
        top->hide();
        top->deleteLater();
        w.settle();
    };
    w.s().game.show_error_message("存档失败：savegame: rename: Is a directory");
    check("error notice");
    w.s().game.show_message_box("第一行\n第二行", "属性");
    check("message");
    w.s().game.ask("是否删除农田", [](bool) {});
    check("question");
    for (const char* page : {"home/achievements", "music/setting_ui", "home/intensify_page",
                             "page/difficulty/difficulty_select_page"}) {
        w.s().game.open_page(page);
        check(page);
    }
    w.start_run(7);
    for (const auto& [name, factory] : w.win().page_factories) {
        // The run's books are checked where they are made.
        if (name == "home/history" || name == "home/encyclopedia") continue;
        w.s().game.open_page(name, name == "page/shop/shop" ? "gold_shop" : "");
        check(QString::fromStdString(name));
    }
    w.app->ads().show_video("test", 1, [](const std::string&) {});
    check("video");
    if (!bad.isEmpty()) QFAIL(qPrintable(bad.join("\n")));
}

void ContrastTest::the_exit_dialog_is_readable() {
    AppWorld w;
    w.start_run();
    QVERIFY(!w.win().close());
    auto* box = w.win().findChild<QMessageBox*>("quitDialog");
    QVERIFY(box);
    w.settle();
    const QStringList bad = unreadable(box, box, "exit dialog");
    if (!bad.isEmpty()) QFAIL(qPrintable(bad.join("\n")));
    box->button(QMessageBox::Cancel)->click();
}

QTEST_MAIN(ContrastTest)
#include "contrast_test.moc"
