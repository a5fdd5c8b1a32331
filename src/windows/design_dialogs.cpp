/*
 * Wraps the file, print and unsaved-changes dialogs behind chooser interfaces, each answered by
 * one function-local static instance. A file dialog gets a filter that widens its column titles
 * when it shows, then runs modally. Its first chosen path is returned, or an empty string when
 * nothing is chosen.
 */
#include "windows/design_dialogs.h"

#include "windows/window_texts.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace ostrelta {

namespace {

// Qt's own file dialog (where the desktop offers none) sizes its columns for
// English titles, which a longer title in another language overflows: each
// column is widened to its whole title once the dialog shows.
class TWhole_column_titles final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            // On each Show the titles are widened again; the filter only enlarges columns.
            Widen_column_titles(*static_cast<QWidget*>(watched));
        }
        // The base filter does not stop the event, so the dialog handles Show as usual.
        return QObject::eventFilter(watched, event);
    }
};

QString Chosen_file(QFileDialog& dialog)
{
    // Parented to the dialog, the filter is freed together with it.
    auto* titles = new TWhole_column_titles(&dialog);
    dialog.installEventFilter(titles);
    // A rejected dialog, or one accepted with no file, gives an empty string, which callers take
    // as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void Widen_column_titles(QWidget& dialog)
{
    for (QHeaderView* header : dialog.findChildren<QHeaderView*>()) {
        if (header->orientation() != Qt::Horizontal) {
            continue;
        }
        for (int section = 0; section < header->count(); ++section) {
            const int whole = header->sectionSizeHint(section);
            // Only too narrow columns change; a column already wider than its title keeps its
            // width.
            if (header->sectionSize(section) < whole) {
                header->resizeSection(section, whole);
            }
        }
    }
}

QString TFile_dialog_chooser::Open_path(QWidget* parent, const QString& caption, const QString& filter)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen_file(dialog);
}

QString TFile_dialog_chooser::Save_path(QWidget* parent, const QString& caption, const QString& filter,
                                        const QString& suggested)
{
    QFileDialog dialog(parent, caption, QString(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The suggested path is split into folder and file name; with none, the dialog opens in its
    // default directory.
    if (!suggested.isEmpty()) {
        const QFileInfo file(suggested);
        dialog.setDirectory(file.absolutePath());
        dialog.selectFile(file.fileName());
    }
    return Chosen_file(dialog);
}

bool TPrint_dialog_chooser::Choose(QWidget* parent, QPrinter& printer)
{
    QPrintDialog dialog(&printer, parent);
    return dialog.exec() == QDialog::Accepted;
}

TUnsaved_answer TSave_question_box::Ask(QWidget* parent, const QString& file_name)
{
    QMessageBox box(QMessageBox::Warning, Window_text(TWindow_text::Message_caption),
                    Window_text(TWindow_text::Unsaved_changes_question).arg(file_name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    // Plain text shows a file name exactly as typed, even one that looks like markup.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return TUnsaved_answer::Save;
    case QMessageBox::Discard: return TUnsaved_answer::Discard;
    // Any other result, including Esc (mapped to Cancel), counts as Cancel.
    default: return TUnsaved_answer::Cancel;
    }
}

TFile_chooser& Standard_file_chooser()
{
    // Created on the first call and kept for the program's life.
    static TFile_dialog_chooser chooser;
    return chooser;
}

TPrinter_chooser& Standard_printer_chooser()
{
    static TPrint_dialog_chooser chooser;
    return chooser;
}

TSave_question& Standard_save_question()
{
    static TSave_question_box question;
    return question;
}

}  // namespace ostrelta
