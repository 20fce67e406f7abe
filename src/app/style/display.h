// The display settings in force across the window: the UI scale factor with the
// sizes that code sets at it, and which palette the module and status colours use.
// Widgets at every layer read these; the settings screen and the scale row set them.
#pragma once

class QWidget;

namespace fief::app {

// The scale in force (1.0 before any is applied).
double current_ui_scale();
// Makes `scale` the scale in force for ui_px and the limits below.
void set_current_ui_scale(double scale);

// `base` logical pixels at 100 %, at the scale in force (for sizes computed in code).
int ui_px(int base);

// A size limit that code sets on a widget, given at 100 % and kept at the scale in
// force whenever it changes.
enum class UiLimit { fixed_width, fixed_height, min_width, min_height, max_width };
void scaled_limit(QWidget* w, UiLimit what, int base);
// Both fixed dimensions at once.
void scaled_fixed_size(QWidget* w, int width, int height);
inline void scaled_fixed_width(QWidget* w, int base) {
    scaled_limit(w, UiLimit::fixed_width, base);
}
// Sets the limits kept on `w` again at `scale`.
void rescale_limits(QWidget* w, double scale);

// The colour-blind-safe palette (Okabe and Ito's eight colours) in place of the
// standard colours; switching it repaints every widget.
bool colour_safe_palette();
void set_colour_safe_palette(bool on);

}  // namespace fief::app
