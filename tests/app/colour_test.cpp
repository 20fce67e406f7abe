// Readable without colour: every status icon differs from every other in shape and
// mark when drawn in grey, and the colour-blind-safe palette keeps the families
// apart for the common kinds of colour blindness, switched live from the settings.
// And never a box: the game's own face, with fallbacks that cover every text.
#include <QFontDatabase>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <set>

#include "app/screens/encyclopedia/encyclopedia_page.h"
#include "app/screens/outer_pages.h"
#include "app/widgets/module_art.h"
#include "app_fixture.h"
#include "core/codex/encyclopedia.h"
#include "core/modules/registry.h"
#include "core/save/atomic_file.h"

using namespace fief;
using namespace fief::app;
using namespace fief::app::test;

namespace {
// The icon drawn at `px` and turned to grey: what a player who sees no colour sees.
QImage grey_icon(const std::string& icon, int px) {
    QImage img(px, px, QImage::Format_ARGB32);
    img.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&img);
    paint_status_icon(p, QRectF(0, 0, px, px), icon);
    p.end();
    return img.convertToFormat(QImage::Format_Grayscale8);
}

// The share of pixels whose grey differs by more than a third of the range.
double differing(const QImage& a, const QImage& b) {
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 85) ++n;
    return static_cast<double>(n) / (a.width() * a.height());
}

double linear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// A colour as a viewer with deuteranopia or protanopia sees it (Viénot, Brettel and
// Mollon's matrices over linear RGB), in CIELAB.
std::array<double, 3> seen(QColor c, bool protan) {
    const double r = linear(c.redF()), g = linear(c.greenF()), b = linear(c.blueF());
    const double k = protan ? 0.11238 : 0.29275;
    const double rg = k * r + (1 - k) * g;
    const double bl = protan ? 0.00401 * r - 0.00401 * g + b : -0.02234 * r + 0.02234 * g + b;
    const double x = 0.4124 * rg + 0.3576 * rg + 0.1805 * bl, y = 0.2126 * rg + 0.7152 * rg + 0.0722 * bl,
                 z = 0.0193 * rg + 0.1192 * rg + 0.9505 * bl;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    const double fx = f(x / 0.9505), fy = f(y), fz = f(z / 1.089);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The colour difference (CIE76) between two tints as such a viewer sees them.
double apart(QColor a, QColor b, bool protan) {
    const auto x = seen(a, protan), y = seen(b, protan);
    return std::hypot(x[0] - y[0], x[1] - y[1], x[2] - y[2]);
}

double white_on(QColor c) {
    const double l = 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
    return 1.05 / (l + 0.05);
}

struct Family : Module {
    FIEF_MODULE_CLASS(TestFamily)
};
ModulePtr of_type(const char* type) {
    auto m = std::make_shared<Family>();
    m->type = type;
    return m;
}
}  // namespace

class ColourTest : public QObject {
    Q_OBJECT
  private slots:
    void every_status_has_its_own_shape_and_mark();
    void the_safe_palette_keeps_families_apart();
    void the_palette_switches_live_and_is_kept();
    void every_game_text_has_a_face();
};

void ColourTest::every_status_has_its_own_shape_and_mark() {
    std::set<int> shapes;
    std::set<QString> marks;
    for (const CodexStatus& st : codex_statuses()) {
        const auto look = status_look(st.icon);
        QVERIFY2(look, st.name.c_str());
        // The mark is the status's own first character.
        QCOMPARE(look->mark, QString::fromStdString(st.name).left(1));
        shapes.insert(static_cast<int>(look->shape));
        marks.insert(look->mark);
    }
    const std::vector<std::string> names = status_icon_names();
    QCOMPARE(shapes.size(), names.size());
    QCOMPARE(marks.size(), names.size());
    QVERIFY(!status_look("NO_SUCH_ICON"));

    // In grey, at the size a phone's cell gives them, in both palettes, any two differ
    // in a good part of their pixels.
    for (bool safe : {false, true}) {
        set_colour_safe_palette(safe);
        std::vector<QImage> icons;
        for (const std::string& n : names) icons.push_back(grey_icon(n, 24));
        for (std::size_t i = 0; i < icons.size(); ++i)
            for (std::size_t j = i + 1; j < icons.size(); ++j)
                QVERIFY2(
                    differing(icons[i], icons[j]) > 0.08,
                    qPrintable(QString("%1 and %2 look alike in grey (%3)")
                                   .arg(QString::fromStdString(names[i]), QString::fromStdString(names[j]))
                                   .arg(differing(icons[i], icons[j]))));
    }
    set_colour_safe_palette(false);
}

void ColourTest::the_safe_palette_keeps_families_apart() {
    const char* types[] = {"敌人", "部队", "建筑", "资源", "珍贵资源", "杂物"};
    auto worst = [&](bool safe) {
        set_colour_safe_palette(safe);
        double least = 1000;
        for (std::size_t i = 0; i < std::size(types); ++i)
            for (std::size_t j = i + 1; j < std::size(types); ++j)
                for (bool protan : {false, true})
                    least = std::min(least, apart(family_tint(*of_type(types[i])),
                                                  family_tint(*of_type(types[j])), protan));
        return least;
    };
    const double standard = worst(false), safe = worst(true);
    // Some standard tints all but merge for these viewers; the safe ones stay clearly apart.
    QVERIFY2(standard < 5, qPrintable(QString::number(standard)));
    QVERIFY2(safe > 15, qPrintable(QString("safe %1, standard %2").arg(safe).arg(standard)));
    // And the cells' white texts stay readable on every safe tint.
    for (const char* t : types) QVERIFY2(white_on(family_tint(*of_type(t))) >= 4.5, t);
    set_colour_safe_palette(false);
}

void ColourTest::the_palette_switches_live_and_is_kept() {
    AppWorld w;
    MainPage* main = w.empty_board();
    QVERIFY(main);
    w.put(0, 0, "ENo1", 1);
    w.settle();
    CellView* cell = w.view(0, 0);
    QVERIFY(cell);
    auto corner = [cell] { return cell->grab().toImage().pixelColor(cell->width() / 2, cell->height() - 6); };
    const QColor before = corner();

    w.s().game.open_page("music/setting_ui");
    auto* set = w.win().page<SettingPage>();
    QVERIFY(set);
    auto* button = set->findChild<QPushButton*>("paletteButton");
    QVERIFY(button);
    QCOMPARE(button->text(), QString("🎨 配色：标准"));
    button->click();
    w.settle();
    QVERIFY(colour_safe_palette());
    QCOMPARE(button->text(), QString("🎨 配色：色弱友好"));
    QVERIFY2(corner() != before, "the cell kept its old tint");
    QVERIFY(read_file(w.s().save_game_manager.config_path()).value_or("").find("ColourSafe=1") !=
            std::string::npos);
    {
        AppWorld again("home/home", w.temp.path);
        QVERIFY(colour_safe_palette());
        QVERIFY(again.s().save_game_manager.prefs.colour_safe);
    }
    button->click();
    w.settle();
    QVERIFY(!colour_safe_palette());
    QCOMPARE(corner(), before);
}

// Every character of every module's name, type, descriptions and level table, of the
// statuses, and of the module pictures, is in one of the application font's faces.
void ColourTest::every_game_text_has_a_face() {
    QVERIFY2(install_fonts(), "no CJK face on this machine (the setup script installs one)");
    const QStringList families = QApplication::font().families();
    if (QFontDatabase::families().contains("WenQuanYi Micro Hei"))
        QCOMPARE(families.front(), QString("WenQuanYi Micro Hei"));
    std::vector<QFontMetrics> faces;
    for (const QString& f : families) faces.emplace_back(QFont(f));

    AppWorld w;
    QString text;
    for (const CodexFamily& fam : codex_families())
        for (const CodexEntry& e : fam.entries) {
            text += QString::fromStdString(e.name + e.type + e.family + e.build_desc);
            for (const std::string& c : e.columns) text += QString::fromStdString(c);
            for (const CodexLevel& l : e.levels) {
                text += QString::fromStdString(l.desc);
                for (const std::string& v : l.values) text += QString::fromStdString(v);
            }
            if (ModulePtr m = module_registry().make(e.class_name)) text += module_picture(*m);
        }
    for (const CodexStatus& st : codex_statuses())
        text += QString::fromStdString(st.name + st.bearer + st.meaning);
    QVERIFY(text.size() > 1000);
    std::set<char32_t> missing;
    for (char32_t c : text.toUcs4()) {
        // Joiners and variation selectors shape emoji and are drawn by none.
        if (c < 0x20 || c == 0x200d || (c >= 0xfe00 && c <= 0xfe0f) || QChar::isSpace(c)) continue;
        if (std::none_of(faces.begin(), faces.end(),
                         [c](const QFontMetrics& fm) { return fm.inFontUcs4(c); }))
            missing.insert(c);
    }
    QString list;
    for (char32_t c : missing)
        list += QString::fromUcs4(&c, 1) + QString(" U+%1 ").arg(static_cast<uint>(c), 4, 16, QChar('0'));
    QVERIFY2(missing.empty(), qPrintable("no face for: " + list));
}

QTEST_MAIN(ColourTest)
#include "colour_test.moc"
