// How modules look: a picture for every kind, a tint for every family, and the
// glyphs of the status icons.
#pragma once

#include <QColor>
#include <QString>

#include "core/modules/module.h"

namespace fief::app {

// A colour emoji for the module's kind (by its shown name, then its family).
QString module_picture(const Module& m);
// The background of a cell holding the module.
QColor family_tint(const Module& m);
// The glyph of a status icon name ("BLUE_DUN"); empty for an unknown one.
QString status_glyph(const std::string& icon);

}  // namespace fief::app
