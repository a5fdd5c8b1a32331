#pragma once

#include <QPalette>

class QApplication;

namespace ostrelta {

// The colours of the classic light desktop: grey faces, white edit boxes,
// black text, the 227 grey of the light 3D edge and a blue highlight under
// white text. Every text role reads at 4.5:1 or more on the background it is
// drawn on, in every colour group, disabled texts included.
QPalette Classic_palette();

// One look on every desktop: the application's own style (Fusion) and the
// classic palette, whatever style and colours the desktop offers; a palette
// that the desktop pushes later, when it switches to another (say, a dark)
// theme, gives way to the classic one at once. Called right after the
// application object is made, before any window; calling it again restores
// the look.
void Apply_classic_look(QApplication& application);

}  // namespace ostrelta
