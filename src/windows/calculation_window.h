#pragma once

#include "calc/core_entry_mode.h"
#include "design/report_facts.h"
#include "evaluation/design.h"
#include "input/input_field.h"

#include <QDialog>

#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <string>
#include <utility>

class QAction;
class QCloseEvent;
class QContextMenuEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMimeData;
class QStatusBar;
class QToolButton;

namespace ostrelta {

struct TDesign_report;
struct TWindow_variant;
class TBuild_window;
class TCatalog_commands;
class TDesign_session;
class TFile_chooser;
class THint_tracker;
class TInput_group;
class TMessage_sink;
class TPrinter_chooser;
class TResult_group;
class TSave_question;

// A calculation window: the input fields of one transformer design, the
// results with their curtain, a status bar and the five menu commands. The
// three converters share this window; the variant names the converter. The
// menu commands have keys too (F9 or Ctrl+Return calculates), which their
// hints name.
//
// The design commands (open and save a design file, copy the results, print
// the report or save it as HTML) have their standard shortcuts and are
// offered in the window's context menu and below each edit box's own; a
// design file dropped on the window opens. The catalogue's commands (a
// ferrite or a ring from the catalogue, and the rings on which the design
// works) have small buttons right of the fields they fill and follow the
// design commands in those menus.
class TCalculation_window : public QDialog {
    Q_OBJECT

public:
    TCalculation_window(const TWindow_variant& variant, TMessage_sink& messages, QWidget* parent = nullptr);
    ~TCalculation_window() override;

    // The commands of the menu.
    void Calculate();
    void Enter_core_parameters();
    void Cancel_core_parameters();
    void Clear_data();
    void Fill_example();

    // The design commands.
    void Open_design();
    void Save_design();
    void Copy_results();
    void Print_report();
    void Save_report();
    // What a report of this window says beside the design: the date, the
    // version, the standard wires, the build check with the design's setup
    // and the parts picked.
    TReport_facts Report_facts(const TDesign_report& report);
    // Opens the window of the build check beside this one (Ctrl+B, the
    // small button right of the first results, the context menu).
    void Open_build_window();

    // Reads the design file and shows its design, or shows the file's
    // message and leaves the window as it was. A changed design that lives
    // in a file is first saved or given up, as the user says.
    void Open_design_file(const QString& path);
    // Shows the design with the curtain down, its texts written with the
    // window's separator and its core description open for typing; it lives
    // in `file` when one is named. A design of another converter goes to the
    // opener of other converters instead.
    void Show_design(const TDesign& design, const QString& file = QString());

    // Where the window asks for file names and sets up the printer; the
    // standard dialogs unless set.
    void Set_file_chooser(TFile_chooser& files) { files_ = &files; }
    void Set_printer_chooser(TPrinter_chooser& printers) { printers_ = &printers; }
    // Where the window asks whether to save a changed design before it is
    // closed or replaced; the standard question box unless set.
    void Set_save_question(TSave_question& question) { save_question_ = &question; }
    // Who shows a design of another converter, read from `file`: the window
    // cannot open another window itself. Without one such a design is not opened.
    void Set_other_converter_opener(std::function<void(const TDesign& design, const QString& file)> opener)
    {
        open_other_converter_ = std::move(opener);
    }
    // Told the full name of each design file opened or saved.
    void Set_design_file_listener(std::function<void(const QString&)> listener)
    {
        design_file_listener_ = std::move(listener);
    }

    // The design commands in the order of the context menu.
    const QList<QAction*>& Design_actions() const { return design_actions_; }
    // The catalogue's commands and buttons, which follow the design commands
    // in the context menus.
    TCatalog_commands* Catalog_commands() const { return catalog_; }
    // The command and the button that open the build window, and the window
    // once opened (null before).
    QAction* Build_action() const { return build_action_; }
    QToolButton* Build_button() const { return build_button_; }
    TBuild_window* Build_window() const { return build_window_; }

    // The design the window presents and edits, with its file and the report
    // of its last calculation; windows that show more of the same design
    // observe it.
    TDesign_session& Document() const { return *document_; }
    TCore_entry_mode Core_entry_mode() const;
    // The design in the window as it stands: its converter, the locale's
    // decimal separator, the core entry mode and the texts of the fields.
    TDesign Design() const;
    TInput_group* Inputs() const { return inputs_; }
    TResult_group* Results() const { return results_; }
    QStatusBar* Status_bar() const { return status_bar_; }
    THint_tracker* Hints() const { return hints_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Create_design_actions();
    void Show_edit_menu(QLineEdit* edit, const QPoint& position);
    // Whether the key pressed is one of the menu commands' keys.
    bool Is_window_key(const QKeyEvent* event) const;
    // Takes a drag or a drop when it carries one design file.
    bool Take_drop(QEvent* event);
    void Open_file(const QString& path);
    // Writes the design to the file and tells the listener; or shows why it
    // could not and returns false.
    bool Save_to(const QString& path);
    // Tells the listener of the design file opened or saved.
    void Note_design_file(const QString& path);
    // Whether the design may be closed or replaced: one that lives in a file
    // and changed is saved or given up first, as the user answers.
    bool Settle_changes();
    // The title names the design file, with the mark of a change.
    void Show_file_state();
    void Create_menu();
    void Create_client_area();
    void Create_document();
    void Create_catalog_commands();
    void Create_build_command();
    // The window's hint names the parts picked from the catalogue.
    void Show_parts();
    // A design shown from a file brings the build setup and the parts' names
    // the file keeps for it.
    void Take_saved_extras(const TDesign& design, const QString& file);
    void Create_hints();
    void Connect_fields();
    void Set_core_entry_mode(TCore_entry_mode mode);
    void Present(const TDesign_report& report);
    // Writes the texts of a design that a catalogue command filled in, as if
    // typed, and switches to its core entry mode.
    void Take_design(const TDesign& design);
    // Whether the focus is in one of the boxes of a core set, which a core
    // entry command is about to hide: the focus then goes to the set shown.
    bool Has_focus(const std::array<TInput_field, 3>& core_set) const;

    const TWindow_variant& variant_;
    TMessage_sink& messages_;
    const std::string separator_;
    TDesign_session* document_ = nullptr;

    QMenuBar* menu_bar_ = nullptr;
    QMenu* core_kind_menu_ = nullptr;
    QWidget* client_ = nullptr;
    TInput_group* inputs_ = nullptr;
    TResult_group* results_ = nullptr;
    QStatusBar* status_bar_ = nullptr;
    THint_tracker* hints_ = nullptr;
    TCatalog_commands* catalog_ = nullptr;
    QAction* build_action_ = nullptr;
    QToolButton* build_button_ = nullptr;
    TBuild_window* build_window_ = nullptr;
    QList<QAction*> design_actions_;
    QMenu* context_menu_ = nullptr;
    TFile_chooser* files_;
    TPrinter_chooser* printers_;
    TSave_question* save_question_;
    // Set while the window closes for a design of another converter, the
    // changes of its own design already settled.
    bool changes_settled_ = false;
    std::function<void(const TDesign&, const QString&)> open_other_converter_;
    std::function<void(const QString&)> design_file_listener_;
};

}  // namespace ostrelta
