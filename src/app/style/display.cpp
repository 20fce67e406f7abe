/*
 * Keeps the UI scale and the palette choice as dynamic properties on the application object, and
 * each widget's limits at 100 % as properties on that widget. A limit is stored unscaled before it
 * is applied, so a later change of scale works from the base and rounding does not build up.
 * Setting the scale only stores the number: existing widgets change when rescale_limits is called
 * on them. Switching the palette, by contrast, asks for the repaint itself.
 */
#include "app/style/display.h"

#include <QApplication>
#include <QVariant>
#include <QWidget>
#include <cmath>
#include <iterator>

namespace fief::app {

namespace {

// Names of the properties that keep the values in force on the application, and the
// unscaled limits on each widget.
constexpr const char* scale_key = "fiefUiScale";
constexpr const char* palette_key = "fiefColourSafe";
// Indexed by the value of UiLimit, so the order here must match the enumerators.
constexpr const char* limit_keys[] = {"fiefBaseFixedWidth", "fiefBaseFixedHeight", "fiefBaseMinWidth",
                                      "fiefBaseMinHeight", "fiefBaseMaxWidth"};

void set_limit(QWidget* w, UiLimit what, int px) {
    switch (what) {
        case UiLimit::fixed_width:
            w->setFixedWidth(px);
            break;
        case UiLimit::fixed_height:
            w->setFixedHeight(px);
            break;
        case UiLimit::min_width:
            w->setMinimumWidth(px);
            break;
        case UiLimit::min_height:
            w->setMinimumHeight(px);
            break;
        case UiLimit::max_width:
            w->setMaximumWidth(px);
            break;
    }
}

}  // namespace

// Falls back to 1.0 both before the application exists and before a scale has been stored.
double current_ui_scale() {
    const QVariant v = qApp ? qApp->property(scale_key) : QVariant();
    return v.isValid() ? v.toDouble() : 1.0;
}

void set_current_ui_scale(double scale) {
    if (qApp) qApp->setProperty(scale_key, scale);
}

// Rounds to the nearest pixel with halves away from zero: 15 at 1.5 is 22.5 and gives 23.
int ui_px(int base) {
    return static_cast<int>(std::lround(base * current_ui_scale()));
}

void scaled_limit(QWidget* w, UiLimit what, int base) {
    w->setProperty(limit_keys[static_cast<int>(what)], base);
    set_limit(w, what, ui_px(base));
}

void scaled_fixed_size(QWidget* w, int width, int height) {
    scaled_limit(w, UiLimit::fixed_width, width);
    scaled_limit(w, UiLimit::fixed_height, height);
}

// Uses the scale passed in, not the stored one. A limit never set through scaled_limit has no
// property and is left alone; a base of 40 at 1.25 becomes 50.
void rescale_limits(QWidget* w, double scale) {
    for (int i = 0; i < static_cast<int>(std::size(limit_keys)); ++i)
        if (const QVariant base = w->property(limit_keys[i]); base.isValid())
            set_limit(w, static_cast<UiLimit>(i), static_cast<int>(std::lround(base.toInt() * scale)));
}

bool colour_safe_palette() {
    return qApp && qApp->property(palette_key).toBool();
}

// Returns early when nothing changes, which spares a repaint of every widget.
void set_colour_safe_palette(bool on) {
    if (!qApp || colour_safe_palette() == on) return;
    qApp->setProperty(palette_key, on);
    for (QWidget* w : QApplication::allWidgets()) w->update();
}

}  // namespace fief::app
