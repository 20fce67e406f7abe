/*
 * Turns a module into an emoji and a background colour, and a status icon name into a drawn shape
 * with one character on it. Pictures and tints come from ordered tests in which the first hit
 * decides. For an icon, status_look picks the table row and its colour, shape_path gives the
 * outline, and paint_status_icon draws both outline and mark; the pixmap and HTML forms build on
 * that. The palette is asked for on each call, so an icon painted earlier keeps its old colours
 * until it is painted again.
 */
#include "app/widgets/module_art.h"

#include <QApplication>
#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QWidget>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace fief::app {

namespace {
// First match wins: more specific words come before the general ones.
constexpr std::array<std::pair<const char*, const char*>, 62> kPictures{{
    {"农田", "🌾"},       {"伐木", "🪓"},     {"采石", "⛏️"},
    {"木料", "🪵"},    {"石头加工", "🧱"}, {"仓库", "🏚️"},
    {"医馆", "🏥"},       {"学堂", "📖"},        {"学院", "🎓"},
    {"美食", "🍜"},       {"勘探", "🧭"},     {"铁匠", "⚒️"},
    {"军营", "⛺"},       {"训练", "🥋"},     {"领主", "🏰"},
    {"商会", "🏦"},       {"研究", "🔬"},        {"冒险", "🗺️"},
    {"工坊", "🛠️"}, {"投石", "☄️"},   {"床弩", "🏹"},
    {"奇观", "🗿"},       {"图书", "📚"},        {"猎", "🦌"},
    {"牧", "🐄"},         {"渔", "🎣"},          {"矿", "💎"},
    {"兵工", "💣"},       {"城墙", "🧱"},     {"塔", "🗼"},
    {"钱袋", "💰"},       {"宝箱", "🧰"},     {"金币", "🪙"},
    {"粮", "🍞"},         {"肉", "🍖"},          {"木", "🪵"},
    {"石", "🪨"},      {"知识", "📜"},        {"金属", "🔩"},
    {"宝石", "💎"},       {"药", "🧪"},       {"剑", "🗡️"},
    {"盾", "🛡️"},   {"弓", "🏹"},       {"枪", "🔫"},
    {"骑", "🐎"},         {"法师", "🧙"},     {"牧师", "⛪"},
    {"刺客", "🥷"},    {"佣兵", "💂"},        {"民兵", "👨‍🌾"},
    {"士兵", "💂"},       {"狼", "🐺"},          {"熊", "🐻"},
    {"野猪", "🐗"},       {"强盗", "🦹"},     {"山贼", "🦹"},
    {"叛军", "🔥"},       {"龙", "🐉"},          {"骷髅", "💀"},
    {"巨人", "🗿"},       {"魔", "😈"},
}};
}  // namespace

// Looks for each word anywhere in the name, in table order, and turns to the type only when none
// is found. A name holding both "投石" and "石" stops at "投石", which stands earlier, so the place of
// a new entry matters as much as its text.
QString module_picture(const Module& m) {
    for (const auto& [word, pic] : kPictures)
        if (m.name.find(word) != std::string::npos) return QString::fromUtf8(pic);
    const std::string& t = m.type;
    if (t == "建筑") return "🏠";
    if (t == "部队") return "⚔️";
    if (t == "敌人") return "👹";
    if (t == "资源") return "📦";
    if (t == "杂物") return "🎒";
    if (t == "装备") return "🗡️";
    if (t == "战斗器械") return "🏹";
    if (t == "珍贵资源") return "💰";
    // Reached only by types not listed above: here the type outranks is_enemy(), while the tints
    // test is_enemy() first.
    if (m.is_enemy()) return "👹";
    if (m.is_soldier()) return "⚔️";
    return "❔";
}

namespace {

// Okabe and Ito's colours, darkened where white text stands on them.
QColor safe(int rgb, int darker = 100) {
    // fromRgb ignores the alpha byte, which these literals lack, so the colour is opaque. darker()
    // divides the brightness by darker/100 and keeps the hue: 100 changes nothing, and 310 takes
    // the 213 of 0xd55e00 down to about 69.
    return QColor::fromRgb(static_cast<QRgb>(rgb)).darker(darker);
}

// The darkness of each is chosen so that every pair stays apart for viewers with
// deuteranopia or protanopia (in lightness where the hue is lost) and white text
// keeps at least 4.5:1 on all of them.
QColor safe_family_tint(const Module& m) {
    const std::string& t = m.type;
    // Enemy and soldier come before the type tests, so an enemy whose type is "建筑" gets the enemy
    // tint. family_tint keeps the same order, so a module stays in one family under both palettes.
    if (m.is_enemy() || t == "敌人") return safe(0xd55e00, 310);    // vermilion
    if (m.is_soldier() || t == "部队") return safe(0x0072b2, 120);  // blue
    if (t == "建筑") return safe(0x009e73, 130);                    // bluish green
    if (t == "资源") return safe(0xe69f00, 150);                    // orange
    if (t == "装备" || t == "战斗器械" || m.is_equipment()) return QColor(0x55, 0x55, 0x55);
    if (t == "珍贵资源") return safe(0xf0e442, 270);  // yellow
    if (t == "杂物") return safe(0xcc79a7, 230);      // reddish purple
    return QColor(0x44, 0x44, 0x44);
}
}  // namespace

QString status_icon_html(const std::string& icon, int px) {
    if (!status_look(icon)) return {};
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A ratio of 2 makes a 16 px icon a 32 by 32 bitmap, which the width and height in the tag
    // bring back to 16.
    status_pixmap(icon, px, 2).toImage().save(&buffer, "PNG");
    return QString(
               "<img src='data:image/png;base64,%1' width='%2' height='%2' style='vertical-align:middle'>")
        .arg(QString::fromLatin1(png.toBase64()))
        .arg(px);
}

QColor family_tint(const Module& m) {
    if (colour_safe_palette()) return safe_family_tint(m);
    const std::string& t = m.type;
    if (m.is_enemy() || t == "敌人") return QColor(0x7a, 0x22, 0x22);
    if (m.is_soldier() || t == "部队") return QColor(0x24, 0x4a, 0x7c);
    if (t == "建筑") return QColor(0x3e, 0x5e, 0x2c);
    if (t == "资源") return QColor(0x6b, 0x55, 0x2a);
    if (t == "装备" || t == "战斗器械" || m.is_equipment()) return QColor(0x4f, 0x4f, 0x5e);
    if (t == "珍贵资源") return QColor(0x8a, 0x6d, 0x12);
    if (t == "杂物") return QColor(0x5a, 0x3d, 0x62);
    return QColor(0x44, 0x44, 0x44);
}

namespace {
struct StatusRow {
    const char* icon;
    StatusShape shape;
    const char* mark;
    QRgb standard, colour_safe;
};
// Colours: the standard ones say what a status is like (blue defence, gold holy
// shield, green poison); the safe ones are Okabe and Ito's, with the shapes and the
// marks carrying the difference where two share a colour.
constexpr StatusRow status_rows[] = {
    {"BLUE_DUN", StatusShape::shield, "防", 0x3f7fd9, 0x0072b2},
    {"YINXIN", StatusShape::ring, "隐", 0x8a8a9e, 0x999999},
    {"SHANSHUO", StatusShape::star, "闪", 0xd9b600, 0xf0e442},
    {"YELLO_DUN", StatusShape::hexagon, "圣", 0xe0a100, 0xe69f00},
    {"CHIBANG_WITER", StatusShape::triangle_up, "飞", 0x5fb8e8, 0x56b4e9},
    {"THREAT", StatusShape::cross, "重", 0xc24fd6, 0xcc79a7},
    {"FENG", StatusShape::diamond, "飓", 0x3fbfa8, 0x009e73},
    {"WEIXIE", StatusShape::triangle_down, "毒", 0x4caf50, 0x009e73},
    {"WAIJIAO", StatusShape::drop, "吸", 0xd32f2f, 0xd55e00},
    {"KILL", StatusShape::square, "封", 0x7e57c2, 0x0072b2},
    {"SUODING", StatusShape::octagon, "锁", 0xef6c00, 0xd55e00},
};

// Spaces the corners evenly on a circle of radius r, starting at the angle turn. As y grows
// downwards, -pi/2 puts the first corner at the top and 0 puts it at the right. The first point is
// not repeated at the end, so callers close the subpath to get the last edge stroked.
QPolygonF regular(const QPointF& c, double r, int corners, double turn) {
    QPolygonF poly;
    for (int i = 0; i < corners; ++i) {
        const double a = turn + 2 * std::numbers::pi * i / corners;
        poly << QPointF(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    return poly;
}

// Lengths are fractions of half the width, so b has to be square for the shape to fit. A shape
// with no case here gives an empty path, and then only the mark is painted.
QPainterPath shape_path(StatusShape shape, const QRectF& b) {
    const QPointF c = b.center();
    const double r = b.width() / 2;
    QPainterPath path;
    switch (shape) {
        case StatusShape::shield:
            path.moveTo(b.left() + r * 0.15, b.top() + r * 0.1);
            path.lineTo(b.right() - r * 0.15, b.top() + r * 0.1);
            path.lineTo(b.right() - r * 0.15, c.y());
            path.quadTo(b.right() - r * 0.2, b.bottom() - r * 0.3, c.x(), b.bottom());
            path.quadTo(b.left() + r * 0.2, b.bottom() - r * 0.3, b.left() + r * 0.15, c.y());
            path.closeSubpath();
            break;
        case StatusShape::ring:
            path.addEllipse(c, r * 0.92, r * 0.92);
            break;
        case StatusShape::cross: {
            const double a = r * 0.42;
            // The bars overlap in the middle. Winding fill counts the overlap as inside, where the
            // default odd-even rule would leave a hole, and simplified() merges the bars so that
            // the pen draws no lines across the centre.
            path.addRect(QRectF(c.x() - a, b.top(), 2 * a, b.height()));
            path.addRect(QRectF(b.left(), c.y() - a, b.width(), 2 * a));
            path.setFillRule(Qt::WindingFill);
            path = path.simplified();
            break;
        }
        case StatusShape::star: {
            QPolygonF poly;
            // Even steps give the four tips at radius r and odd steps the notches at 0.45 r; step
            // 0 points up and each step turns 45 degrees.
            for (int i = 0; i < 8; ++i) {
                const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 4;
                const double d = i % 2 ? r * 0.45 : r;
                poly << QPointF(c.x() + d * std::cos(a), c.y() + d * std::sin(a));
            }
            path.addPolygon(poly);
            path.closeSubpath();
            break;
        }
        case StatusShape::hexagon:
            path.addPolygon(regular(c, r, 6, 0));
            path.closeSubpath();
            break;
        case StatusShape::triangle_up:
            // The shift centres the triangle in its box: it reaches from 0.87 r above the centre
            // to about 0.7 r below, where without it the figures would be 1.05 r and 0.53 r.
            path.addPolygon(regular(QPointF(c.x(), c.y() + r * 0.18), r * 1.05, 3, -std::numbers::pi / 2));
            path.closeSubpath();
            break;
        case StatusShape::triangle_down:
            path.addPolygon(regular(QPointF(c.x(), c.y() - r * 0.18), r * 1.05, 3, std::numbers::pi / 2));
            path.closeSubpath();
            break;
        case StatusShape::diamond:
            path.addPolygon(regular(c, r, 4, 0));
            path.closeSubpath();
            break;
        case StatusShape::drop:
            path.moveTo(c.x(), b.top());
            path.cubicTo(b.right() + r * 0.1, c.y() + r * 0.1, b.right() - r * 0.1, b.bottom(), c.x(),
                         b.bottom());
            path.cubicTo(b.left() + r * 0.1, b.bottom(), b.left() - r * 0.1, c.y() + r * 0.1, c.x(), b.top());
            path.closeSubpath();
            break;
        case StatusShape::square:
            path.addRect(b.adjusted(r * 0.15, r * 0.15, -r * 0.15, -r * 0.15));
            break;
        case StatusShape::octagon:
            path.addPolygon(regular(c, r, 8, std::numbers::pi / 8));
            path.closeSubpath();
            break;
    }
    return path;
}
}  // namespace

std::optional<StatusLook> status_look(const std::string& icon) {
    for (const StatusRow& row : status_rows)
        if (icon == row.icon)
            return StatusLook{row.shape, QString::fromUtf8(row.mark),
                              QColor::fromRgb(colour_safe_palette() ? row.colour_safe : row.standard)};
    return std::nullopt;
}

std::vector<std::string> status_icon_names() {
    std::vector<std::string> out;
    for (const StatusRow& row : status_rows) out.emplace_back(row.icon);
    return out;
}

void paint_status_icon(QPainter& p, const QRectF& box, const std::string& icon) {
    const auto look = status_look(icon);
    if (!look) return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is centred on the outline, so half of it falls outside. A 24 px box leaves b 22 wide
    // with a line of about 1.8, and the outer 0.9 fits in this inset.
    const QRectF b = box.adjusted(1, 1, -1, -1);
    const QPainterPath path = shape_path(look->shape, b);
    const double line = std::max(1.0, b.width() / 12);
    if (look->shape == StatusShape::ring) {
        // The hidden status: a dashed outline around a dark middle.
        p.setBrush(QColor(0x1c, 0x1c, 0x24));
        QPen pen(look->fill, line * 1.6, Qt::DashLine);
        p.setPen(pen);
    } else {
        p.setBrush(look->fill);
        p.setPen(QPen(QColor(0x14, 0x14, 0x18), line));
    }
    p.drawPath(path);
    // The mark: white with a dark edge, readable on every fill.
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(std::max(6, static_cast<int>(b.height() * 0.56)));
    QPainterPath text;
    const QFontMetricsF fm(f);
    const double w = fm.horizontalAdvance(look->mark);
    // addText takes the baseline, not a top corner. With an ascent of 11 and a descent of 3 the
    // baseline goes 4 below the centre, so the text reaches 7 above it and 7 below.
    const QPointF at(b.center().x() - w / 2, b.center().y() + (fm.ascent() - fm.descent()) / 2);
    text.addText(at, f, look->mark);
    // Stroke first, fill second: the white then covers the inner half of the dark stroke and
    // leaves the outer half as an edge. The other order would eat into thin strokes of the
    // character.
    p.setPen(QPen(QColor(0x14, 0x14, 0x18), std::max(1.0, b.width() / 10), Qt::SolidLine, Qt::RoundCap,
                  Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(text);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(text);
    p.restore();
}

QPixmap status_pixmap(const std::string& icon, int px, double device_ratio) {
    QPixmap pm(QSize(px, px) * device_ratio);
    // From here the painter counts in logical pixels, so the box passed below stays px wide
    // whatever the ratio.
    pm.setDevicePixelRatio(device_ratio);
    // A new pixmap holds undefined pixels, so it is cleared before painting; an unknown icon
    // leaves it fully transparent.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setFont(QApplication::font());
    paint_status_icon(p, QRectF(0, 0, px, px), icon);
    return pm;
}

}  // namespace fief::app
