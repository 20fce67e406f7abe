// How modules look: a picture for every kind, a tint for every family, and the
// status icons; in the standard colours or the colour-blind-safe palette.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QString>
#include <optional>
#include <vector>

#include "app/style/display.h"

class QPainter;
class QRectF;

#include "core/modules/module.h"

namespace fief::app {

// A colour emoji for the module's kind (by its shown name, then its family).
QString module_picture(const Module& m);
// The background of a cell holding the module, in the palette in force.
QColor family_tint(const Module& m);

// Every status icon is a shape of its own with the status's first character on it,
// so that no two are told apart by colour alone.
enum class StatusShape {
    shield,
    ring,
    star,
    hexagon,
    triangle_up,
    cross,
    diamond,
    triangle_down,
    drop,
    square,
    octagon
};
struct StatusLook {
    StatusShape shape;
    QString mark;  // one character
    QColor fill;   // in the palette in force
};
// The look of a status icon name; nothing for an unknown one.
std::optional<StatusLook> status_look(const std::string& icon);
// The icon names that have a look, in the order of the table.
std::vector<std::string> status_icon_names();
// Paints the icon into `box` (a square); nothing for an unknown name.
void paint_status_icon(QPainter& p, const QRectF& box, const std::string& icon);
// The icon as a picture `px` logical pixels wide, for labels.
QPixmap status_pixmap(const std::string& icon, int px, double device_ratio = 1);

// The icon as an inline image for rich text, `px` high (drawn at twice that for sharp edges).
QString status_icon_html(const std::string& icon, int px);

}  // namespace fief::app
