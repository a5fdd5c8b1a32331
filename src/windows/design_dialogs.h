#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace ostrelta {

// Where a window asks for a file's name: the file dialog for the user, a
// prepared answer in a test.
class TFile_chooser {
public:
    virtual ~TFile_chooser() = default;
    // The name of an existing file to open, or an empty text when the user
    // changed their mind.
    virtual QString Open_path(QWidget* parent, const QString& caption, const QString& filter) = 0;
    // The name to save under, starting from `suggested`, or an empty text.
    virtual QString Save_path(QWidget* parent, const QString& caption, const QString& filter,
                              const QString& suggested) = 0;
};

// The file dialogs of Qt, modal over the parent; Qt's own dialog shows each
// column's whole title.
class TFile_dialog_chooser final : public TFile_chooser {
public:
    QString Open_path(QWidget* parent, const QString& caption, const QString& filter) override;
    QString Save_path(QWidget* parent, const QString& caption, const QString& filter,
                      const QString& suggested) override;
};

// Widens each column of the dialog's tables that is narrower than its title.
void Widen_column_titles(QWidget& dialog);

// Where a window sets up the printer before printing: the print dialog for
// the user (a printer or a PDF file), a PDF file in a test.
class TPrinter_chooser {
public:
    virtual ~TPrinter_chooser() = default;
    // Whether to print on `printer` as set up now.
    virtual bool Choose(QWidget* parent, QPrinter& printer) = 0;
};

class TPrint_dialog_chooser final : public TPrinter_chooser {
public:
    bool Choose(QWidget* parent, QPrinter& printer) override;
};

// What the user answers when a design that lives in a file has changed and is
// about to be closed or replaced.
enum class TUnsaved_answer {
    Save,     // save it to its file first
    Discard,  // go on without saving
    Cancel,   // leave everything as it is
};

// Where a window asks that question: the standard message box for the user,
// a prepared answer in a test.
class TSave_question {
public:
    virtual ~TSave_question() = default;
    // `file_name` names the file the design lives in.
    virtual TUnsaved_answer Ask(QWidget* parent, const QString& file_name) = 0;
};

// The standard question box, modal over the parent: Save, Discard and Cancel.
class TSave_question_box final : public TSave_question {
public:
    TUnsaved_answer Ask(QWidget* parent, const QString& file_name) override;
};

// The dialogs of the running application; the windows use them unless told otherwise.
TFile_chooser& Standard_file_chooser();
TPrinter_chooser& Standard_printer_chooser();
TSave_question& Standard_save_question();

}  // namespace ostrelta
