// The UI scale setting (75 % to 200 %), applied live: the game's style sheet,
// the style sheets that screens set on their own widgets, and the application
// font grow or shrink together. The device-pixel ratio is Qt's own and is
// honoured underneath: this scale is the player's choice on top of it.
#pragma once

#include <QString>

#include "app/style/display.h"

class QWidget;

namespace fief::app {

class App;

// The steps the settings offer, and the nearest allowed value to any other.
inline constexpr double ui_scale_step = 0.25;
double clamp_ui_scale(double scale);

// `qss` with every length in px multiplied by `scale` (at least 1px where it was non-zero).
QString scaled_style(const QString& qss, double scale);

// The layout is made for a window of at least 360 × 640 at 100 %: a scale never
// shrinks the room below that, so in a small window the scale in force is less
// than the chosen one (never below 75 %, never above the choice), in steps of 5 %.
inline constexpr int ui_min_width = 360;
inline constexpr int ui_min_height = 640;
double effective_ui_scale(double chosen, int window_width, int window_height);

// Applies the chosen `scale` to the whole application at once, as far as the window
// has room, keeps it for widgets made later and follows the window's size; the
// choice is saved in the settings file when `save` is set.
void apply_ui_scale(App& app, double scale, bool save = true);
// The settings row: "界面缩放", a step down, the value in percent, a step up.
QWidget* make_scale_row(App& app, QWidget* parent);

}  // namespace fief::app
