/*
 * Draws a line chart of several series over shared x values. set_x() and add_series() store the
 * data and ask for a repaint; paintEvent() then works out the layout from the widget's present
 * size. Values are matched to x by index. The grid and the points both take their scale from
 * axis_top(), so they agree, and since it is not cached, new data needs no further step.
 */
#include "app/widgets/line_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "app/scale/ui_scale.h"

namespace fief::app {

namespace {
// Pixels set aside around the plot for the title, the legend and the axis figures; plot_area()
// takes them off the widget's size.
constexpr int kTitleHeight = 20;
constexpr int kLegendHeight = 18;
constexpr int kLeftAxis = 40;
constexpr int kBottomAxis = 18;
constexpr int kMargin = 6;
}  // namespace

double nice_step(double top) {
    // Written as a negation so that NaN is caught along with zero and negative values, for which
    // the logarithm below has no use.
    if (!(top > 0)) return 1;
    const double raw = top / 4;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (m * power >= raw) return m * power;
    return 10 * power;
}

// The size is judged without the sign, which the printed figure keeps. 1500 gives 1.5k, 2000 gives
// 2k and 25000 gives 25k.
QString short_figure(double v) {
    const double a = std::fabs(v);
    auto trim = [](double x) {
        QString s = QString::number(x, 'f', x < 10 ? 1 : 0);
        if (s.endsWith(".0")) s.chop(2);
        return s;
    };
    if (a >= 1e6) return trim(v / 1e6) + "M";
    if (a >= 1e3) return trim(v / 1e3) + "k";
    // Small fractions keep one decimal, so 0.5 does not turn into a whole number on a low axis.
    if (a > 0 && a < 10 && std::floor(a) != a) return QString::number(v, 'f', 1);
    return QString::number(static_cast<long long>(std::llround(v)));
}

const std::vector<std::pair<QColor, Qt::PenStyle>>& chart_palette() {
    // The Okabe–Ito set, and a dash pattern each so that lines differ without colour too.
    static const std::vector<std::pair<QColor, Qt::PenStyle>> p{
        {QColor(0xd5, 0x5e, 0x00), Qt::SolidLine},      {QColor(0x00, 0x72, 0xb2), Qt::DashLine},
        {QColor(0x00, 0x9e, 0x73), Qt::DotLine},        {QColor(0xcc, 0x79, 0xa7), Qt::DashDotLine},
        {QColor(0xe6, 0x9f, 0x00), Qt::DashDotDotLine}, {QColor(0x56, 0xb4, 0xe9), Qt::SolidLine},
    };
    return p;
}

LineChart::LineChart(const QString& title, QWidget* parent) : QWidget(parent), title_(title) {
    setObjectName("lineChart");
    scaled_limit(this, UiLimit::min_height, 170);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void LineChart::set_x(std::vector<double> xs) {
    xs_ = std::move(xs);
    update();
}

void LineChart::add_series(Series s) {
    series_.push_back(std::move(s));
    update();
}

// The search starts at 0, so negative values do not count. With no positive value the top is 1,
// which keeps the division in point_at() defined. A highest value of 230 has step 100 and gives
// 300.
double LineChart::axis_top() const {
    double top = 0;
    for (const auto& s : series_)
        for (double v : s.values) top = std::max(top, v);
    if (!(top > 0)) return 1;
    const double step = nice_step(top);
    return std::ceil(top / step) * step;
}

QRectF LineChart::plot_area() const {
    // The lower bound of 10 keeps the area from turning negative in a very small widget.
    return QRectF(kLeftAxis, kTitleHeight + kLegendHeight, std::max(10, width() - kLeftAxis - kMargin),
                  std::max(10, height() - kTitleHeight - kLegendHeight - kBottomAxis));
}

QPointF LineChart::point_at(std::size_t si, std::size_t i) const {
    const QRectF area = plot_area();
    const double x0 = xs_.empty() ? 0 : xs_.front();
    const double x1 = xs_.empty() ? 1 : xs_.back();
    // Equal first and last x would make the span 0; 1 stands in to avoid dividing by it.
    const double span = x1 > x0 ? x1 - x0 : 1;
    const double x = i < xs_.size() ? xs_[i] : x0;
    const auto& vals = series_.at(si).values;
    // A missing or negative value is placed on the bottom line.
    const double v = i < vals.size() ? std::max(0.0, vals[i]) : 0;
    // A single bout sits in the middle rather than on the axis.
    const double fx = xs_.size() > 1 ? (x - x0) / span : 0.5;
    // Screen y grows downwards, so the height is taken off the bottom: with a top of 300, the
    // value 150 lies halfway up.
    return {area.left() + fx * area.width(), area.bottom() - v / axis_top() * area.height()};
}

void LineChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0xff, 0xf8, 0xe6));
    p.setPen(QColor(0xc9, 0xa2, 0x5a));
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont f = font();
    f.setPixelSize(ui_px(13));
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x5a, 0x34, 0x08));
    p.drawText(QRect(kMargin, 2, width() - 2 * kMargin, kTitleHeight), Qt::AlignLeft | Qt::AlignVCenter,
               title_);

    f.setPixelSize(ui_px(11));
    f.setBold(false);
    p.setFont(f);
    const QFontMetrics fm(f);
    // Legend: a short line in the series' colour and style, then its name.
    int lx = kMargin;
    for (const auto& s : series_) {
        // The extra 30 covers the 20 px sample line and the gaps around the name.
        const int w = fm.horizontalAdvance(s.name) + 30;
        // The legend stops at the first name that does not fit, even if a later one would. The
        // lines themselves are still drawn.
        if (lx + w > width()) break;
        p.setPen(QPen(s.color, 2.5, s.style));
        const int ly = kTitleHeight + kLegendHeight / 2;
        p.drawLine(lx, ly, lx + 20, ly);
        p.setPen(QColor(0x2a, 0x1a, 0x05));
        p.drawText(QRect(lx + 23, kTitleHeight, w, kLegendHeight), Qt::AlignLeft | Qt::AlignVCenter, s.name);
        lx += w + 6;
    }

    const QRectF area = plot_area();
    const double top = axis_top();
    const double step = nice_step(top);
    // Half a step of slack lets the top line appear even if adding up v has gathered a rounding
    // error. A top of 300 gives lines at 0, 100, 200 and 300.
    for (double v = 0; v <= top + step / 2; v += step) {
        const double y = area.bottom() - v / top * area.height();
        p.setPen(QPen(QColor(0xe0, 0xd0, 0xa8), 1));
        p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        p.setPen(QColor(0x6b, 0x44, 0x10));
        p.drawText(QRectF(0, y - 8, kLeftAxis - 4, 16), Qt::AlignRight | Qt::AlignVCenter, short_figure(v));
    }
    p.setPen(QPen(QColor(0x8c, 0x5a, 0x14), 1));
    p.drawLine(area.bottomLeft(), area.bottomRight());
    p.drawLine(area.bottomLeft(), area.topLeft());
    if (!xs_.empty()) {
        p.setPen(QColor(0x6b, 0x44, 0x10));
        const QRectF below(area.left(), area.bottom() + 1, area.width(), kBottomAxis - 1);
        p.drawText(below, Qt::AlignLeft | Qt::AlignVCenter, QString("第%1回合").arg(xs_.front()));
        if (xs_.size() > 1)
            p.drawText(below, Qt::AlignRight | Qt::AlignVCenter, QString("第%1回合").arg(xs_.back()));
    }

    for (std::size_t si = 0; si < series_.size(); ++si) {
        const auto& s = series_[si];
        // Values without an x, and x without a value, are left out.
        const std::size_t n = std::min(s.values.size(), xs_.size());
        if (n == 0) continue;
        p.setPen(QPen(s.color, 2.5, s.style, Qt::RoundCap, Qt::RoundJoin));
        // One point makes no visible line, so it is drawn as a dot.
        if (n == 1) {
            p.setBrush(s.color);
            p.drawEllipse(point_at(si, 0), 3, 3);
            p.setBrush(Qt::NoBrush);
            continue;
        }
        QPainterPath path(point_at(si, 0));
        for (std::size_t i = 1; i < n; ++i) path.lineTo(point_at(si, i));
        p.drawPath(path);
    }
}

}  // namespace fief::app
