#include "app/error_report.h"

#include "app/app_texts.h"

#include <QMessageBox>

namespace ostrelta {

void TError_box_reporter::Report(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, App_text(TApp_text::Application_title), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace ostrelta
