#pragma once

#include <QFont>
#include <QString>

#include <string_view>

class QDialog;
class QWidget;

namespace ostrelta {

// The face of every window: Liberation Sans at 11 pixels, which keeps the
// longest caption of a row clear of the value column.
QFont Classic_font();

// Moves a window that is being shown to the centre of the desktop.
void Centre_on_desktop(QWidget& window);

// Centres the window on the desktop when it is first shown, and never again:
// a window restored after minimising, or shown again, stays where the user
// left it.
void Centre_when_first_shown(QWidget& window);

// Lets the Esc key pass a dialog by: it does not close the window, so that a
// stray key loses nothing typed. The window's own commands, its close box,
// the system menu and Alt+F4 still close it.
void Keep_open_on_escape(QDialog& window);

// A UTF-8 text of the lower layers as a Qt string.
QString Qt_text(std::string_view text);

}  // namespace ostrelta
