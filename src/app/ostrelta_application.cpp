#include "app/ostrelta_application.h"

#include "app/error_report.h"

#include <exception>

namespace ostrelta {

TOstrelta_application::TOstrelta_application(int& argc, char** argv, TError_reporter& errors)
    : QApplication(argc, argv), errors_(errors)
{
    Set_error_reporter(&errors_);
}

TOstrelta_application::~TOstrelta_application()
{
    Set_error_reporter(nullptr);
}

bool TOstrelta_application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        errors_.Report(Error_box_text(error.what()));
    } catch (...) {
        // An exception of no known kind is reported with an empty message.
        errors_.Report(Error_box_text({}));
    }
    return false;
}

}  // namespace ostrelta
