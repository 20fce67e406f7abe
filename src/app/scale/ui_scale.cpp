/*
 * Scales the interface by rewriting the pixel sizes in style sheets and the application font.
 * apply_ui_scale stores the unscaled sheet, the font size and the chosen scale as application
 * properties, then applies as much of the choice as the window has room for. An event filter does
 * the same for widgets shown later and when the window changes size. Each result is computed from
 * the unscaled values, so rounding errors do not pile up over repeated changes.
 */
#include "app/scale/ui_scale.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "app/app.h"
#include "app/app_window.h"
#include "core/game/services.h"

namespace fief::app {

namespace {

// Names of the properties that keep the unscaled values on the application and its widgets.
constexpr const char* base_style_key = "fiefBaseStyle";
constexpr const char* base_font_key = "fiefBaseFontPt";
constexpr const char* chosen_key = "fiefUiScaleChosen";
constexpr const char* scaled_at_key = "fiefScaledAt";
// The sheet this code last wrote to a widget. A different current sheet means that other code has
// set a new one.
constexpr const char* last_set_key = "fiefScaledSheet";

// Scales a widget's own style sheet the first time it shows under a scale it has not seen.
void apply_effective(double scale);

// A single instance hangs on the application and sees the events of all widgets.
class ScaleFilter : public QObject {
  public:
    explicit ScaleFilter(QObject* parent) : QObject(parent) { setObjectName("fiefScaleFilter"); }
    // The window whose size bounds the scale (a new App brings a new one).
    void set_window(QWidget* w) { window_ = w; }
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) rescale(static_cast<QWidget*>(o), current_ui_scale());
        if (e->type() == QEvent::Resize && window_ && o == window_.data()) {
            // Starts from the chosen scale, not the current one, so a window that grows again gets
            // back the scale it had lost.
            const double chosen = qApp->property(chosen_key).toDouble();
            const double now = effective_ui_scale(chosen, window_->width(), window_->height());
            // Dragging a window edge sends many resize events; restyling all widgets is worth it
            // only when the scale really changes.
            if (now != current_ui_scale()) apply_effective(now);
        }
        // The filter only watches: false lets the event go on to its receiver.
        return false;
    }
    static void rescale(QWidget* w, double scale) {
        const QString now = w->styleSheet();
        // A sheet the widget set since the last scaling is its new unscaled sheet.
        if (now != w->property(last_set_key).toString()) {
            w->setProperty(base_style_key, now);
            // An empty value reads as 0, so the check below does not skip the new sheet.
            w->setProperty(scaled_at_key, QVariant());
        }
        if (w->property(scaled_at_key).toDouble() == scale) return;
        w->setProperty(scaled_at_key, scale);
        rescale_limits(w, scale);
        const QString base = w->property(base_style_key).toString();
        if (base.isEmpty()) return;
        const QString sheet = scaled_style(base, scale);
        // Without this record a scaled sheet would pass for a new base: 10px at 1.5 gives 15px,
        // and the next scaling would start from 15 instead of 10.
        w->setProperty(last_set_key, sheet);
        if (sheet != now) w->setStyleSheet(sheet);
    }

  private:
    QPointer<QWidget> window_;
};

void apply_effective(double scale) {
    // Set first, because handlers run by the font and sheet changes below may ask for the current
    // scale.
    set_current_ui_scale(scale);
    QFont font = QApplication::font();
    font.setPointSizeF(qApp->property(base_font_key).toDouble() * scale);
    QApplication::setFont(font);
    qApp->setStyleSheet(scaled_style(qApp->property(base_style_key).toString(), scale));
    // Hidden widgets are included, so they are already right when they show again.
    for (QWidget* w : QApplication::allWidgets()) ScaleFilter::rescale(w, scale);
}

}  // namespace

double clamp_ui_scale(double scale) {
    // Clamping would let a NaN through, so it becomes 1, and so does an infinity.
    if (!std::isfinite(scale)) return 1;
    return std::clamp(scale, PlayerPrefs::min_scale, PlayerPrefs::max_scale);
}

QString scaled_style(const QString& qss, double scale) {
    // A minus sign is not part of the match, so -4px keeps its sign and only the 4 is scaled.
    static const QRegularExpression px(R"((\d+(?:\.\d+)?)px)");
    QString out;
    qsizetype last = 0;
    for (auto it = px.globalMatch(qss); it.hasNext();) {
        const auto m = it.next();
        out += qss.mid(last, m.capturedStart() - last);
        const double v = m.captured(1).toDouble();
        // 13px at 1.25 is 16.25 and becomes 16px. Zero stays zero, but any other size keeps at
        // least 1px, so thin borders do not vanish.
        const int scaled = v == 0 ? 0 : std::max(1, static_cast<int>(std::lround(v * scale)));
        out += QString::number(scaled) + "px";
        last = m.capturedEnd();
    }
    return out + qss.mid(last);
}

double effective_ui_scale(double chosen, int window_width, int window_height) {
    chosen = clamp_ui_scale(chosen);
    const double room = std::min(static_cast<double>(window_width) / ui_min_width,
                                 static_cast<double>(window_height) / ui_min_height);
    // Rounds down to steps of 0.05: room for 1.33 gives 26.6 steps, cut to 26, so 1.30. The tiny
    // addition saves a whole step that floating point left a hair too low.
    const double fits = std::floor(room * 20 + 1e-9) / 20;
    // A choice of 1.5 with room for 1.3 gives 1.3, and with room for 2 stays 1.5. The minimum
    // scale holds even where it does not fit.
    return std::clamp(std::min(chosen, fits), std::min(chosen, PlayerPrefs::min_scale), chosen);
}

void apply_ui_scale(App& app, double scale, bool save) {
    scale = clamp_ui_scale(scale);
    // Found by its object name, so later calls reuse the one filter and only hand it the current
    // window.
    auto* filter = qApp->findChild<ScaleFilter*>("fiefScaleFilter", Qt::FindDirectChildrenOnly);
    if (!filter) {
        filter = new ScaleFilter(qApp);
        qApp->installEventFilter(filter);
    }
    filter->set_window(&app.window());
    // Taken only once, before the first scaling; a later reading would take the scaled font for
    // the base. If the sheet file cannot be opened, the sheet already set serves as the base.
    if (!qApp->property(base_style_key).isValid()) {
        QFile f(QString::fromStdString(app.asset("style.qss").string()));
        const QString sheet = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : qApp->styleSheet();
        qApp->setProperty(base_style_key, sheet);
        qApp->setProperty(base_font_key, QApplication::font().pointSizeF());
    }
    qApp->setProperty(chosen_key, scale);
    apply_effective(effective_ui_scale(scale, app.window().width(), app.window().height()));

    SaveGameManager& saves = app.services().save_game_manager;
    // The setting keeps the player's choice, not the scale reduced to fit, and the file is written
    // only when the choice changed.
    if (save && saves.prefs.ui_scale != scale) {
        saves.prefs.ui_scale = scale;
        saves.save_config();
    }
}

QWidget* make_scale_row(App& app, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName("scaleRow");
    auto* outer = new QVBoxLayout(row);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* lay = new QHBoxLayout;
    outer->addLayout(lay);
    lay->addWidget(new QLabel("🔍 界面缩放", row), 1);
    auto* down = new QPushButton("－", row);
    down->setObjectName("scaleDown");
    auto* value = new QLabel(row);
    value->setObjectName("scaleValue");
    value->setAlignment(Qt::AlignCenter);
    // Room for three digits, so the buttons do not shift as the number changes.
    value->setMinimumWidth(value->fontMetrics().horizontalAdvance("200%") + 8);
    auto* up = new QPushButton("＋", row);
    up->setObjectName("scaleUp");
    for (QWidget* w : {static_cast<QWidget*>(down), static_cast<QWidget*>(value), static_cast<QWidget*>(up)})
        lay->addWidget(w);
    // Says so when the window has no room for the choice.
    auto* note = new QLabel(row);
    note->setObjectName("scaleNote");
    note->setWordWrap(true);
    outer->addWidget(note);
    // Reads the scale in force to decide on the note, so apply_ui_scale must run before it. With
    // 150% chosen and 130% in force, the label says 150% and the note 130%.
    auto show = [value, down, up, note](double chosen) {
        value->setText(QString("%1%").arg(std::lround(chosen * 100)));
        down->setEnabled(chosen > PlayerPrefs::min_scale);
        up->setEnabled(chosen < PlayerPrefs::max_scale);
        const double now = current_ui_scale();
        note->setText(QString("窗口太小，当前为%1%").arg(std::lround(now * 100)));
        note->setVisible(now < chosen);
    };
    show(app.services().save_game_manager.prefs.ui_scale);
    // Steps from the saved choice, not the scale in force. The reference to app is kept by the
    // buttons, so app must outlive the row.
    auto step = [&app, show, row](double by) {
        const double next = clamp_ui_scale(app.services().save_game_manager.prefs.ui_scale + by);
        apply_ui_scale(app, next);
        show(next);
        // The panel around the row keeps its fixed width in step.
        for (QWidget* p = row->parentWidget(); p; p = p->parentWidget())
            if (const QVariant base = p->property("fiefBaseFixedWidth"); base.isValid())
                scaled_fixed_width(p, base.toInt());
    };
    // With the row as context, the connection ends when the row is destroyed.
    QObject::connect(down, &QPushButton::clicked, row, [step] { step(-ui_scale_step); });
    QObject::connect(up, &QPushButton::clicked, row, [step] { step(ui_scale_step); });
    return row;
}

}  // namespace fief::app
