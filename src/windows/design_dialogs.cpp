#include "windows/design_dialogs.h"

#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace ostrelta {

QString TFile_dialog_chooser::Open_path(QWidget* parent, const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString TFile_dialog_chooser::Save_path(QWidget* parent, const QString& caption, const QString& filter,
                                        const QString& suggested)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

bool TPrint_dialog_chooser::Choose(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

TFile_chooser& Standard_file_chooser()
{
    static TFile_dialog_chooser chooser;
    return chooser;
}

TPrinter_chooser& Standard_printer_chooser()
{
    static TPrint_dialog_chooser chooser;
    return chooser;
}

}  // namespace ostrelta
