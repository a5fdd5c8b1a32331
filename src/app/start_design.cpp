#include "app/start_design.h"

#include "app/variants_calculation.h"
#include "windows/command_guard.h"

#include <QTimer>

namespace ostrelta {

void Open_start_design(TVariants_calculation& window, const QStringList& arguments)
{
    if (arguments.size() < 2 || arguments.at(1).isEmpty()) {
        return;
    }
    // The window owns the timer, which goes once it has fired.
    auto* start = new QTimer(&window);
    start->setSingleShot(true);
    QObject::connect(start, &QTimer::timeout, &window,
                     Guarded([&window, path = arguments.at(1)] { window.Open_design_file(path); }));
    QObject::connect(start, &QTimer::timeout, start, &QObject::deleteLater);
    start->start(0);
}

}  // namespace ostrelta
