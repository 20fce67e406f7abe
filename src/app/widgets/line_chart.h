// A small line chart over bouts drawn with QPainter: a few series on shared
// axes, a legend, and labels big enough for a phone.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace fief::app {

class LineChart : public QWidget {
    Q_OBJECT
  public:
    struct Series {
        QString name;
        QColor color;
        Qt::PenStyle style = Qt::SolidLine;
        std::vector<double> values;
    };

    LineChart(const QString& title, QWidget* parent);
    // The x values (bouts) shared by every series; a series shorter than them stops early.
    void set_x(std::vector<double> xs);
    void add_series(Series s);

    const QString& title() const { return title_; }
    const std::vector<Series>& series() const { return series_; }
    // The top of the value axis: a round figure at or above every value (1 when all are 0).
    double axis_top() const;
    // The point of one value inside the plot area (tests and the painter share it).
    QPointF point_at(std::size_t series, std::size_t i) const;
    QRectF plot_area() const;

    QSize sizeHint() const override { return {360, 190}; }
    QSize minimumSizeHint() const override { return {240, 160}; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString title_;
    std::vector<double> xs_;
    std::vector<Series> series_;
};

// A round step for an axis that must reach `top` in about four steps: 1, 2 or 5 times a power of ten.
double nice_step(double top);
// A short figure for an axis label: 1200 → "1.2k", 3500000 → "3.5M".
QString short_figure(double v);

// Colours that stay apart for the common kinds of colour blindness, with a pen style each.
const std::vector<std::pair<QColor, Qt::PenStyle>>& chart_palette();

}  // namespace fief::app
