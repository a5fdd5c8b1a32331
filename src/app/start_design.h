#pragma once

#include <QStringList>

namespace ostrelta {

class TVariants_calculation;

// `ostrelta FILE`: once the event loop runs, the main window opens the design
// file named by the first argument after the program's name, if any.
void Open_start_design(TVariants_calculation& window, const QStringList& arguments);

}  // namespace ostrelta
