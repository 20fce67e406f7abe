// Small helpers every screen uses: game texts to Qt, and the plain screen button.
#pragma once

#include <QPushButton>
#include <QString>
#include <string>

namespace fief::app {

inline QString q(const std::string& s) { return QString::fromStdString(s); }

// A button styled by its object name that never takes the keyboard focus.
inline QPushButton* page_button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

}  // namespace fief::app
