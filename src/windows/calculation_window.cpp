/*
 * Builds and runs one converter's calculation dialog: a menu bar whose commands also answer to
 * keys, a client area of input fields, results and a status bar, and a design session that follows
 * every field's text. Typing lowers the results' curtain and passes the text to the session;
 * Calculate asks the session for a report, which Present turns into messages, output columns and
 * result texts. The constructor's order matters: the client area sits below the menu bar, the
 * session reads the fields, the catalogue commands use the session, the hints watch the
 * catalogue's menu, and the build command joins the context menu that the design actions create.
 * Opening, dropping, clearing and closing a design first settle unsaved changes through the save
 * question, and the build check window is created on first request.
 */
#include "windows/calculation_window.h"

#include "build/build_check.h"
#include "design/build_sheet.h"
#include "design/design_file.h"
#include "design/design_texts.h"
#include "design/report_file.h"
#include "design/same_design.h"
#include "design/separator_swap.h"
#include "evaluation/evaluate_design.h"
#include "input/field_texts.h"
#include "input/locale_separator.h"
#include "windows/build_window.h"
#include "windows/catalog_commands.h"
#include "windows/classic_window.h"
#include "windows/command_guard.h"
#include "windows/design_dialogs.h"
#include "windows/design_output.h"
#include "windows/design_session.h"
#include "windows/hint_tracker.h"
#include "windows/input_group.h"
#include "windows/menu_bar_style.h"
#include "windows/message_sink.h"
#include "windows/result_group.h"
#include "windows/window_pictures.h"
#include "windows/window_texts.h"
#include "windows/window_variant.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <filesystem>
#include <variant>

namespace ostrelta {

namespace {

// Height in pixels of the status bar, which fills the bottom strip of the client area: its top is
// client_height − 19.
constexpr int Status_bar_height = 19;

// A menu picture, `size` logical pixels square, drawn from its vector form.
QIcon Picture(const char* name, int size)
{
    // Looks up the resource ":/windows/<name>.svg", so Picture("close", 19) yields a 19×19 icon of
    // ":/windows/close.svg".
    return Sharp_icon(QStringLiteral(":/windows/%1.svg").arg(QLatin1String(name)), QSize(size, size));
}

// The status tip starts as the bare caption, so the hint tracker shows it; Add_keys later extends
// it with the key names.
QAction* Menu_action(QObject* parent, const char* name, TWindow_text caption, const QIcon& picture)
{
    auto* action = new QAction(picture, Window_text(caption), parent);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(action->text());
    return action;
}

// The keys of a menu item's command: they act as the item does, from
// anywhere in the window, and the item's hints name them after its caption;
// the caption itself stays as it is.
void Add_keys(QWidget* window, QAction* item, const QList<QKeySequence>& keys)
{
    // The shortcuts live on a separate child action added to the window, so they fire wherever the
    // focus is, while the menu item keeps no shortcut of its own. The "_keys" name suffix is what
    // Is_window_key looks for.
    auto* keyboard = new QAction(item);
    keyboard->setObjectName(item->objectName() + QLatin1String("_keys"));
    keyboard->setShortcuts(keys);
    QObject::connect(keyboard, &QAction::triggered, item, &QAction::trigger);
    window->addAction(keyboard);
    QStringList names;
    for (const QKeySequence& key : keys) {
        names << key.toString(QKeySequence::NativeText);
    }
    // The hint joins the key names with ", " after the caption, for example "F9, Ctrl+Return" for
    // the calculate item; the tooltip repeats the same text.
    item->setStatusTip(
        Window_text(TWindow_text::Shortcut_hint).arg(item->statusTip(), names.join(QLatin1String(", "))));
    item->setToolTip(item->statusTip());
}

// Dropped files are matched against this suffix case-insensitively; With_suffix appends it to a
// chosen name that has no suffix.
const QLatin1String Design_suffix("ostrelta");
const QLatin1String Report_suffix("html");

std::filesystem::path File_path(const QString& path)
{
    // Converts the Qt path to the local 8-bit file name encoding before handing it to
    // std::filesystem.
    return QFile::encodeName(path).toStdString();
}

// The name the user chose, with the suffix added when the name has none.
QString With_suffix(const QString& path, QLatin1String suffix)
{
    // "design" becomes "design.ostrelta", while "design.txt" stays as it is: any suffix at all
    // counts as present.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

// The local design file that a drag carries, alone; or an empty text.
QString Dragged_design_file(const QMimeData* data)
{
    // A drag of two or more files is refused as a whole, not narrowed down to the first.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return {};
    }
    const QUrl url = data->urls().front();
    // Remote URLs are refused; "Coil.OSTRELTA" is accepted because the comparison ignores case.
    if (!url.isLocalFile() || QFileInfo(url.fileName()).suffix().compare(Design_suffix, Qt::CaseInsensitive) != 0) {
        return {};
    }
    return url.toLocalFile();
}

}  // namespace

// The locale's decimal separator is read once and stays fixed for the window's lifetime; the three
// choosers default to the standard dialogs until a setter replaces them.
TCalculation_window::TCalculation_window(const TWindow_variant& variant, TMessage_sink& messages, QWidget* parent)
    : QDialog(parent), variant_(variant), messages_(messages), separator_(Locale_decimal_separator()),
      files_(&Standard_file_chooser()), printers_(&Standard_printer_chooser()),
      save_question_(&Standard_save_question())
{
    Load_window_pictures();
    setObjectName(QLatin1String(variant.window_name));
    setWindowTitle(Window_text(variant.caption));
    setStatusTip(windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/windows/window_icon.svg")));
    // No maximise button is requested, which suits the fixed size set at the end of the
    // constructor.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Classic_font());
    Centre_when_first_shown(*this);
    Keep_open_on_escape(*this);

    // Each step uses what the previous ones built: the client area needs the menu bar's height,
    // the session the input group, the hints the catalogue's core menu, and the build command the
    // context menu.
    Create_menu();
    Create_client_area();
    Create_document();
    Create_catalog_commands();
    Create_hints();
    Connect_fields();
    Create_design_actions();
    Create_build_command();
    setAcceptDrops(true);
    // The height is the menu bar's height, which is client_->y(), plus the variant's client
    // height, so the whole window cannot be resized.
    setFixedSize(Client_width, client_->y() + variant.client_height);
    // Typing starts in the supply voltage field.
    inputs_->Edit(TInput_field::U_supply)->setFocus();
}

TCalculation_window::~TCalculation_window() = default;

void TCalculation_window::Create_menu()
{
    // The style is parented to the menu bar so it is deleted with it; setStyle alone does not take
    // ownership.
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setObjectName(variant_.Name("MainMenu", 1));
    auto* style = new TMenu_bar_style;
    style->setParent(menu_bar_);
    menu_bar_->setStyle(style);

    QAction* calculate =
        Menu_action(this, variant_.calculate_item, TWindow_text::Menu_calculate, Picture("arrow_green", 16));
    connect(calculate, &QAction::triggered, this, Guarded([this] { Calculate(); }));
    // Two keys run the same command: F9 and Ctrl+Return.
    Add_keys(this, calculate, {Qt::Key_F9, Qt::CTRL | Qt::Key_Return});
    menu_bar_->addAction(calculate);

    // The title names the kind the drop-down switches to, and the session starts in toroidal mode,
    // so it first names the non-toroidal kind.
    core_kind_menu_ = new QMenu(Window_text(TWindow_text::Menu_core_kind_nontoroidal), menu_bar_);
    QAction* core_kind = core_kind_menu_->menuAction();
    core_kind->setObjectName(QLatin1String(variant_.core_kind_item));
    core_kind->setIcon(Picture("arrow_blue", 16));
    core_kind->setStatusTip(core_kind->text());
    QAction* manual = Menu_action(this, variant_.manual_item, TWindow_text::Menu_manual_entry, Picture("hammer", 16));
    connect(manual, &QAction::triggered, this, Guarded([this] { Enter_core_parameters(); }));
    Add_keys(this, manual, {Qt::CTRL | Qt::Key_M});
    QAction* cancel =
        Menu_action(this, variant_.cancel_item, TWindow_text::Menu_cancel_manual_entry, Picture("hammer", 16));
    connect(cancel, &QAction::triggered, this, Guarded([this] { Cancel_core_parameters(); }));
    Add_keys(this, cancel, {Qt::CTRL | Qt::SHIFT | Qt::Key_M});
    core_kind_menu_->addAction(manual);
    core_kind_menu_->addAction(cancel);
    menu_bar_->addMenu(core_kind_menu_);

    QAction* clear = Menu_action(this, variant_.clear_item, TWindow_text::Menu_clear, Picture("arrow_red", 16));
    connect(clear, &QAction::triggered, this, Guarded([this] { Clear_data(); }));
    Add_keys(this, clear, {Qt::CTRL | Qt::SHIFT | Qt::Key_Delete});
    menu_bar_->addAction(clear);

    QAction* example =
        Menu_action(this, variant_.example_item, TWindow_text::Menu_example, Picture("arrow_yellow", 16));
    connect(example, &QAction::triggered, this, Guarded([this] { Fill_example(); }));
    Add_keys(this, example, {Qt::CTRL | Qt::Key_E});
    menu_bar_->addAction(example);

    QAction* close_window = Menu_action(this, variant_.close_item, TWindow_text::Menu_close, Picture("close", 19));
    connect(close_window, &QAction::triggered, this, Guarded([this] { close(); }));
    Add_keys(this, close_window, {Qt::CTRL | Qt::Key_W});
    menu_bar_->addAction(close_window);

    // Takes the full width and its preferred height; Create_client_area then places the client
    // directly below it.
    menu_bar_->setGeometry(0, 0, Client_width, menu_bar_->sizeHint().height());
}

void TCalculation_window::Create_client_area()
{
    client_ = new QWidget(this);
    client_->setGeometry(0, menu_bar_->height(), Client_width, variant_.client_height);
    inputs_ = new TInput_group(variant_, client_);
    results_ = new TResult_group(variant_, client_);
    status_bar_ = new QStatusBar(client_);
    status_bar_->setObjectName(variant_.Name("StatusBar", 1));
    status_bar_->setSizeGripEnabled(false);
    // Pinned to the bottom edge of the client area, for example at y = client_height − 19 with a
    // height of 19.
    status_bar_->setGeometry(0, variant_.client_height - Status_bar_height, Client_width, Status_bar_height);
}

// The document starts from what the fields show and follows every change of
// their texts.
void TCalculation_window::Create_document()
{
    // The session starts in toroidal mode with the texts the fields hold right now, so it must be
    // created after the input group.
    document_ =
        new TDesign_session({variant_.topology, separator_, TCore_entry_mode::Toroidal, inputs_->Texts()}, this);
    connect(document_, &TDesign_session::File_state_changed, this, &TCalculation_window::Show_file_state);
    connect(document_, &TDesign_session::Parts_changed, this, &TCalculation_window::Show_parts);
}

void TCalculation_window::Show_parts()
{
    // With no parts picked, the tip is the bare caption; otherwise it reads "caption — parts".
    const std::string parts = Parts_line(document_->Part_names());
    const QString caption = Window_text(variant_.caption);
    setStatusTip(parts.empty() ? caption : QStringLiteral("%1 \u2014 %2").arg(caption, QString::fromStdString(parts)));
}

void TCalculation_window::Show_file_state()
{
    const QString caption = Window_text(variant_.caption);
    if (document_->File().isEmpty()) {
        setWindowModified(false);
        setWindowTitle(caption);
        return;
    }
    // "[*]" in a file's name stands for itself, not for the mark.
    QString name = QFileInfo(document_->File()).fileName();
    name.replace(QLatin1String("[*]"), QLatin1String("[*][*]"));
    // With a file open the title reads "name[*] — caption", and Qt shows the change mark in place
    // of "[*]" while the session reports it as modified.
    setWindowTitle(QStringLiteral("%1[*] \u2014 %2").arg(name, caption));
    setWindowModified(document_->Modified());
}

void TCalculation_window::Create_catalog_commands()
{
    // The catalogue reads the window's current design and writes a filled design back through
    // Take_design, so its changes arrive as if typed.
    catalog_ = new TCatalog_commands(
        this, inputs_, messages_, [this] { return Design(); }, [this](const TDesign& design) { Take_design(design); });
    // A ferrite picked is also the one the build check takes.
    catalog_->Set_pick_listener([this](bool core, const std::string& name, const std::vector<TInput_field>& fields) {
        // Every pick is recorded with the fields it filled; only a ferrite pick also changes the
        // build setup, by copying the setup and replacing its material name.
        document_->Note_picked(core ? TDesign_session::TPart::Core : TDesign_session::TPart::Material, name, fields);
        if (!core) {
            TBuild_setup setup = document_->Build_setup();
            setup.material = name;
            document_->Set_build_setup(setup);
        }
    });
    // Each "…" button follows in the Tab chain the last box it fills.
    QWidget::setTabOrder(inputs_->Edit(TInput_field::mu_eff), catalog_->Material_button());
    QWidget::setTabOrder(inputs_->Edit(TInput_field::h_height), catalog_->Core_button());
    // The catalogue reads and changes the build setup only through the session, so the session
    // remains the single holder of it.
    catalog_->Set_build_setup([this] { return document_->Build_setup(); },
                              [this](const TBuild_setup& setup) { document_->Set_build_setup(setup); });
}

// Right of the first rows of results, where only single values stand, above
// the curtain so that it opens the window whatever the curtain does.
void TCalculation_window::Create_build_command()
{
    // The command and the button share one caption, taken from the design texts' build heading.
    const QString caption = QString::fromStdString(std::string(Design_text(TDesign_text::Build_heading)));
    build_action_ = new QAction(caption, this);
    build_action_->setObjectName(QStringLiteral("Build_window"));
    build_action_->setStatusTip(Window_text(TWindow_text::Build_button_hint));
    build_action_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
    connect(build_action_, &QAction::triggered, this, Guarded([this] { Open_build_window(); }));
    // Added to the window itself, so Ctrl+B works anywhere in it; the context menu already exists
    // because Create_design_actions runs first.
    addAction(build_action_);
    context_menu_->addSeparator();
    context_menu_->addAction(build_action_);

    // A child of the result group, raised above its siblings at a fixed spot. NoFocus keeps it out
    // of the Tab chain, and its glyph is the diameter sign "⌀".
    build_button_ = new QToolButton(results_);
    build_button_->setObjectName(QStringLiteral("Build_button"));
    build_button_->setText(QStringLiteral("\u2300"));
    build_button_->setStatusTip(build_action_->statusTip());
    build_button_->setToolTip(build_action_->statusTip());
    build_button_->setAccessibleName(caption);
    build_button_->setFocusPolicy(Qt::NoFocus);
    build_button_->setGeometry(QRect(638, 15, 22, 16));
    build_button_->raise();
    connect(build_button_, &QToolButton::clicked, this, Guarded([this] { Open_build_window(); }));
}

// Starts from the window's standard facts and adds the part names picked.
TReport_facts TCalculation_window::Report_facts(const TDesign_report& report)
{
    TReport_facts facts = Window_report_facts(report);
    facts.parts = document_->Part_names();
    // The build check joins the facts only when a build design can be derived from the design and
    // this report. The material is looked up by name in the catalogue when the setup names one;
    // otherwise the check gets null.
    if (const std::optional<TBuild_design> design = Build_design_of(document_->Design(), report)) {
        const TBuild_setup& setup = document_->Build_setup();
        const TFerrite_material* material = setup.material ? catalog_->Catalog().Material(*setup.material) : nullptr;
        facts.build = TReport_build{Build_check(*design, setup, material), setup};
    }
    return facts;
}

void TCalculation_window::Open_build_window()
{
    // Created on first request and then reused. It is parented to this window, and the catalogue
    // reaches it through a callback, so it is only read when the build window asks for it.
    if (build_window_ == nullptr) {
        build_window_ = new TBuild_window(
            *document_, *results_, [this]() -> const TCatalog& { return catalog_->Catalog(); }, this);
    }
    build_window_->Present();
}

void TCalculation_window::Create_hints()
{
    // Hints appear in the status bar; the catalogue's core menu is watched here, which is why the
    // catalogue commands must exist first.
    hints_ = new THint_tracker(this, status_bar_);
    hints_->Watch(this);
    hints_->Watch_menu_bar(menu_bar_);
    hints_->Watch_menu(core_kind_menu_);
    hints_->Watch_menu(catalog_->Core_menu());
}

void TCalculation_window::Connect_fields()
{
    // For each field, the curtain slot is connected before the session's, so Qt lowers the curtain
    // before the session takes the new text.
    for (int index = 0; index < Field_count; ++index) {
        const TInput_field field = Field_at(index);
        connect(inputs_->Edit(field), &QLineEdit::textChanged, results_, &TResult_group::Lower_curtain);
        connect(inputs_->Edit(field), &QLineEdit::textChanged, document_,
                [this, field](const QString& text) { document_->Set_text(field, text.toStdString()); });
    }
}

TCore_entry_mode TCalculation_window::Core_entry_mode() const
{
    return document_->Core_entry_mode();
}

TDesign TCalculation_window::Design() const
{
    return document_->Design();
}

void TCalculation_window::Calculate()
{
    // The session computes the report from its own state, which follows the fields.
    Present(document_->Calculate());
}

// Shows what a calculation yielded, step by step as the user sees it: a
// rejection with the curtain down; or the columns of the outputs in use, each
// warning, then the error or the results. While a message is open the curtain
// stays down: no values of an earlier design stand beside it.
void TCalculation_window::Present(const TDesign_report& report)
{
    // A rejection shows its text as a message and leaves any output columns and results untouched
    // beneath the lowered curtain.
    if (report.status == TReport_status::Rejected) {
        results_->Lower_curtain();
        messages_.Show_message(this, QString::fromStdString(report.rejection));
        return;
    }
    if (report.status == TReport_status::Silent) {
        // Both core descriptions hold values: nothing to calculate. The
        // window's commands keep the hidden set at "0", so this does not arise here.
        results_->Raise_curtain();
        return;
    }
    // The curtain goes down before any message opens, so no earlier design's values stand beside
    // the message.
    if (!report.outcome->warnings.empty() || report.outcome->error) {
        results_->Lower_curtain();
    }
    // Output columns are switched only when the report names the active outputs.
    if (const auto active = report.Active_outputs()) {
        results_->Show_outputs(*active);
    }
    for (TCalculation_message warning : report.outcome->warnings) {
        messages_.Show_message(this, Qt_text(Message_text(warning)));
    }
    if (report.outcome->error) {
        messages_.Show_message(this, Qt_text(Message_text(*report.outcome->error)));
        return;
    }
    // Texts are written while the curtain is still down and only then revealed, so a half-written
    // set of results is never shown.
    results_->Write(*report.texts);
    results_->Raise_curtain();
}

void TCalculation_window::Enter_core_parameters()
{
    // The focus is checked before hiding, because hiding the focused box would move the focus
    // elsewhere.
    const bool focus_in_hidden_set = Has_focus(Toroid_fields);
    for (TInput_field field : Toroid_fields) {
        inputs_->Edit(field)->hide();
    }
    for (TInput_field field : Toroid_fields) {
        // Each "0" fires textChanged, so the session receives zeros for the hidden toroid set,
        // which keeps the Silent report from arising.
        inputs_->Edit(field)->setText(QStringLiteral("0"));
    }
    for (TInput_field field : Core_parameter_fields) {
        inputs_->Edit(field)->show();
    }
    if (focus_in_hidden_set) {
        inputs_->Edit(Core_parameter_fields.front())->setFocus();
    }
    Set_core_entry_mode(TCore_entry_mode::Manual);
    results_->Lower_curtain();
}

void TCalculation_window::Cancel_core_parameters()
{
    // Cancelling returns to the toroid set and zeroes both sets, so the user starts the core
    // description afresh.
    const bool focus_in_hidden_set = Has_focus(Core_parameter_fields);
    inputs_->Show_toroid_set(true);
    if (focus_in_hidden_set) {
        inputs_->Edit(Toroid_fields.front())->setFocus();
    }
    for (const auto& core_set : {Toroid_fields, Core_parameter_fields}) {
        for (TInput_field field : core_set) {
            inputs_->Edit(field)->setText(QStringLiteral("0"));
        }
    }
    Set_core_entry_mode(TCore_entry_mode::Toroidal);
    results_->Lower_curtain();
}

bool TCalculation_window::Has_focus(const std::array<TInput_field, 3>& core_set) const
{
    // Returns false when no widget has focus, as the null check inside the lambda shows.
    const QWidget* focus = QApplication::focusWidget();
    return std::any_of(core_set.begin(), core_set.end(),
                       [&](TInput_field field) { return focus != nullptr && focus == inputs_->Edit(field); });
}

// The cleared fields are a new design: it no longer lives in the file.
void TCalculation_window::Clear_data()
{
    // If the user cancels the save question, nothing is cleared.
    if (!Settle_changes()) {
        return;
    }
    // Writing the texts updates the session through textChanged; it leaves the file only
    // afterwards, so the cleared design is no longer tied to it.
    inputs_->Write_texts(Initial_field_texts());
    results_->Lower_curtain();
    document_->Leave_file();
}

void TCalculation_window::Fill_example()
{
    // The example texts are produced in the window's own separator, then the toroid set and mode
    // are shown to match them.
    inputs_->Write_texts(Example_field_texts(separator_));
    inputs_->Show_toroid_set(true);
    Set_core_entry_mode(TCore_entry_mode::Toroidal);
    results_->Lower_curtain();
}

// The core rows of the results and the caption of the drop-down follow the
// mode; the caption names the kind of core the drop-down switches to.
void TCalculation_window::Set_core_entry_mode(TCore_entry_mode mode)
{
    // The session takes the mode first; the core rows and the drop-down title follow it.
    document_->Set_core_entry_mode(mode);
    const bool toroidal = mode == TCore_entry_mode::Toroidal;
    results_->Show_core_rows(toroidal);
    core_kind_menu_->setTitle(
        Window_text(toroidal ? TWindow_text::Menu_core_kind_nontoroidal : TWindow_text::Menu_core_kind_toroidal));
}

void TCalculation_window::Create_design_actions()
{
    // One row per design command: object name, caption, shortcut and member to run. An empty
    // QKeySequence, as for Save_report, gives that command no key. The row order sets both
    // Design_actions and the context menu.
    const struct {
        const char* name;
        TWindow_text caption;
        QKeySequence shortcut;
        void (TCalculation_window::*command)();
    } commands[] = {
        {"Open_design", TWindow_text::Command_open_design, QKeySequence::Open, &TCalculation_window::Open_design},
        {"Save_design", TWindow_text::Command_save_design, QKeySequence::Save, &TCalculation_window::Save_design},
        {"Copy_results", TWindow_text::Command_copy_results, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
         &TCalculation_window::Copy_results},
        {"Print_report", TWindow_text::Command_print_report, QKeySequence::Print, &TCalculation_window::Print_report},
        {"Save_report", TWindow_text::Command_save_report, QKeySequence(), &TCalculation_window::Save_report},
    };
    context_menu_ = new QMenu(this);
    context_menu_->setObjectName(QStringLiteral("Design_menu"));
    for (const auto& command : commands) {
        auto* action = new QAction(Window_text(command.caption), this);
        action->setObjectName(QLatin1String(command.name));
        action->setStatusTip(action->text());
        action->setShortcut(command.shortcut);
        // The member pointer is captured by value, because the table is a local that ends with
        // this function.
        connect(action, &QAction::triggered, this, Guarded([this, run = command.command] { (this->*run)(); }));
        addAction(action);
        design_actions_.append(action);
    }
    // The menu lists design commands, then catalogue commands; Create_build_command later appends
    // the build command after another separator.
    context_menu_->addActions(design_actions_);
    context_menu_->addSeparator();
    context_menu_->addActions(catalog_->Actions());
    hints_->Watch_menu(context_menu_);

    // Each edit box gets the window's own menu on right-click, and this window as its event
    // filter, for key overrides and drops.
    for (int index = 0; index < Field_count; ++index) {
        QLineEdit* edit = inputs_->Edit(Field_at(index));
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(edit, &QLineEdit::customContextMenuRequested, this,
                [this, edit](const QPoint& position) { Run_command([&] { Show_edit_menu(edit, position); }); });
        edit->installEventFilter(this);
    }
}

void TCalculation_window::contextMenuEvent(QContextMenuEvent* event)
{
    // Accepting the event stops it from propagating to the parent widget.
    context_menu_->popup(event->globalPos());
    event->accept();
}

// An edit box offers its own commands, then the window's.
void TCalculation_window::Show_edit_menu(QLineEdit* edit, const QPoint& position)
{
    QMenu* menu = edit->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("Edit_menu"));
    // WA_DeleteOnClose deletes each menu when it closes, so repeated right-clicks do not pile
    // menus up under the edit box.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->addSeparator();
    menu->addActions(design_actions_);
    menu->addSeparator();
    menu->addActions(catalog_->Actions());
    menu->addSeparator();
    menu->addAction(build_action_);
    hints_->Watch_menu(menu);
    menu->popup(edit->mapToGlobal(position));
}

void TCalculation_window::dragEnterEvent(QDragEnterEvent* event)
{
    // Accepting on enter and move lets the cursor show that a drop is allowed; only the drop
    // itself opens the file.
    Take_drop(event);
}

void TCalculation_window::dragMoveEvent(QDragMoveEvent* event)
{
    Take_drop(event);
}

void TCalculation_window::dropEvent(QDropEvent* event)
{
    Take_drop(event);
}

// The edit boxes take dropped text; a design file dropped on one opens, as
// on the rest of the window.
bool TCalculation_window::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // An edit box would take some of the window's keys as its own (Ctrl+E
        // moves to the end of the line): the window's commands come first.
        if (Is_window_key(static_cast<QKeyEvent*>(event))) {
            // Swallowing the override keeps the edit box from claiming the key, so the window's
            // shortcut fires instead. Only the menu commands' keys are affected; other keys reach
            // the box as usual.
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        if (Take_drop(event)) {
            return true;
        }
        break;
    default: break;
    }
    return QDialog::eventFilter(watched, event);
}

bool TCalculation_window::Is_window_key(const QKeyEvent* event) const
{
    // Only actions whose names end in "_keys" are compared, so only the menu commands' keys count
    // here; the design commands and Ctrl+B are not matched.
    const QKeySequence pressed(event->keyCombination());
    for (const QAction* action : actions()) {
        if (action->objectName().endsWith(QLatin1String("_keys")) && action->shortcuts().contains(pressed)) {
            return true;
        }
    }
    return false;
}

bool TCalculation_window::Take_drop(QEvent* event)
{
    // The cast is sound for the three drag and drop event types, all of which derive from
    // QDropEvent; only those reach this method.
    auto* drop = static_cast<QDropEvent*>(event);
    const QString path = Dragged_design_file(drop->mimeData());
    if (path.isEmpty()) {
        drop->ignore();
        return false;
    }
    // A copy action is offered, so the source file is never moved.
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop) {
        Run_command([&] { Open_design_file(path); });
    }
    return true;
}

// Settling comes before the file dialog, so cancelling the save question never opens the dialog;
// an empty path means the dialog was cancelled.
void TCalculation_window::Open_design()
{
    if (!Settle_changes()) {
        return;
    }
    const QString path = files_->Open_path(this, Window_text(TWindow_text::Command_open_design),
                                           Window_text(TWindow_text::Design_file_filter));
    if (!path.isEmpty()) {
        Open_file(path);
    }
}

void TCalculation_window::Open_design_file(const QString& path)
{
    if (Settle_changes()) {
        Open_file(path);
    }
}

void TCalculation_window::Open_file(const QString& path)
{
    // The read yields either a design or a file error; on error the message is shown and the
    // window stays as it was.
    auto read = Read_design_file(File_path(path));
    if (const auto* error = std::get_if<TFile_error>(&read)) {
        messages_.Show_message(this, QString::fromStdString(error->message));
        return;
    }
    const TDesign& design = std::get<TDesign>(read);
    Note_design_file(path);
    // The flag holds true only while Show_design runs. A design of another converter may close
    // this window meanwhile, and closeEvent then skips asking again about changes already settled
    // above.
    const QScopedValueRollback settled(changes_settled_, true);
    Show_design(design, QFileInfo(path).absoluteFilePath());
}

void TCalculation_window::Show_design(const TDesign& design, const QString& file)
{
    // Nothing in this window changes for a design of another converter, and without an opener such
    // a design is dropped.
    if (design.topology != variant_.topology) {
        if (open_other_converter_) {
            open_other_converter_(design, file);
        }
        return;
    }
    // The design's texts are rewritten with the window's separator only when it was saved with
    // another one.
    const TDesign shown = design.separator == separator_ ? design : With_separator(design, separator_);
    const bool toroidal = shown.core_entry_mode == TCore_entry_mode::Toroidal;
    const bool focus_in_hidden_set = Has_focus(toroidal ? Core_parameter_fields : Toroid_fields);
    inputs_->Write_texts(shown.texts);
    inputs_->Show_toroid_set(toroidal);
    if (focus_in_hidden_set) {
        inputs_->Edit((toroidal ? Toroid_fields : Core_parameter_fields).front())->setFocus();
    }
    Set_core_entry_mode(shown.core_entry_mode);
    results_->Lower_curtain();
    // An empty name means the design is not held in any file.
    if (file.isEmpty()) {
        document_->Leave_file();
    } else {
        document_->Set_file(file);
    }
    Take_saved_extras(design, file);
}

// Whoever read the file passes on its design alone: the setup and the names
// are read from it again, and taken when it still holds that design.
void TCalculation_window::Take_saved_extras(const TDesign& design, const QString& file)
{
    // By default there is no build setup and no part names. The file is read again and its extras
    // are taken only when it still holds the same design.
    TSaved_design saved{design, {}, {}};
    if (!file.isEmpty()) {
        auto read = Read_saved_design_file(File_path(file));
        if (auto* held = std::get_if<TSaved_design>(&read); held != nullptr && Is_same_design(held->design, design)) {
            saved = std::move(*held);
        }
    }
    document_->Take_saved(saved.build, saved.parts);
}

// Only the texts that change are written, so the curtain comes down as it
// does for typing: on the first text that changes. A switch of the core
// entry mode brings it down as the menu's commands do.
void TCalculation_window::Take_design(const TDesign& design)
{
    // Only texts that differ are set, so the curtain comes down on the first real change and the
    // session receives only those texts.
    for (int index = 0; index < Field_count; ++index) {
        QLineEdit* edit = inputs_->Edit(Field_at(index));
        const QString text = QString::fromStdString(design.texts[static_cast<std::size_t>(index)]);
        if (edit->text() != text) {
            edit->setText(text);
        }
    }
    // With the mode unchanged the work is done; any changed text has already lowered the curtain.
    if (design.core_entry_mode == Core_entry_mode()) {
        return;
    }
    const bool toroidal = design.core_entry_mode == TCore_entry_mode::Toroidal;
    const bool focus_in_hidden_set = Has_focus(toroidal ? Core_parameter_fields : Toroid_fields);
    inputs_->Show_toroid_set(toroidal);
    if (focus_in_hidden_set) {
        inputs_->Edit((toroidal ? Toroid_fields : Core_parameter_fields).front())->setFocus();
    }
    Set_core_entry_mode(design.core_entry_mode);
    results_->Lower_curtain();
}

void TCalculation_window::Save_design()
{
    // The dialog starts at the design's last file.
    const QString chosen = files_->Save_path(this, Window_text(TWindow_text::Command_save_design),
                                             Window_text(TWindow_text::Design_file_filter), document_->Last_file());
    if (!chosen.isEmpty()) {
        Save_to(With_suffix(chosen, Design_suffix));
    }
}

bool TCalculation_window::Save_to(const QString& path)
{
    // The session writes the file and returns an error only on failure; the listener is told only
    // after a successful write.
    if (const auto error = document_->Save_to(path)) {
        messages_.Show_message(this, QString::fromStdString(error->message));
        return false;
    }
    Note_design_file(path);
    return true;
}

bool TCalculation_window::Settle_changes()
{
    // Nothing to ask when there is no file or nothing changed: a changed design that was never
    // saved to a file is not asked about.
    if (document_->File().isEmpty() || !document_->Modified()) {
        return true;
    }
    switch (save_question_->Ask(this, QFileInfo(document_->File()).fileName())) {
    // A failed save returns false, so the close or replacement stops and the message explains why.
    case TUnsaved_answer::Save: return Save_to(document_->File());
    case TUnsaved_answer::Discard: return true;
    case TUnsaved_answer::Cancel: break;
    }
    return false;
}

void TCalculation_window::closeEvent(QCloseEvent* event)
{
    // When the changes are already settled for a handover to another converter, the question is
    // skipped.
    bool settled = changes_settled_;
    if (!settled) {
        Run_command([&] { settled = Settle_changes(); });
    }
    if (!settled) {
        // Ignoring the close event keeps the window open with its design untouched.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void TCalculation_window::Note_design_file(const QString& path)
{
    if (design_file_listener_) {
        // The listener always receives the absolute path, even when a relative one was given.
        design_file_listener_(QFileInfo(path).absoluteFilePath());
    }
}

// Only results that belong to the fields are copied: none while the curtain
// is down. Those are the results of the report shown.
void TCalculation_window::Copy_results()
{
    // The report is null before the first calculation, and while the curtain is down the shown
    // results do not belong to the fields.
    const TDesign_report* shown = document_->Report();
    if (results_->Curtain_down() || shown == nullptr) {
        return;
    }
    // QClipboard takes ownership of the mime data, hence the release.
    QApplication::clipboard()->setMimeData(Results_mime_data(*shown).release());
}

void TCalculation_window::Print_report()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Window_text(variant_.caption));
    // The chooser may cancel, in which case nothing is printed.
    if (!printers_->Choose(this, printer)) {
        return;
    }
    // The same report feeds both the printout and its facts, so they cannot disagree.
    const TDesign_report report = document_->Current_report();
    ostrelta::Print_report(printer, document_->Design(), report, Report_facts(report));
}

void TCalculation_window::Save_report()
{
    // No starting name is suggested for a report.
    const QString chosen = files_->Save_path(this, Window_text(TWindow_text::Command_save_report),
                                             Window_text(TWindow_text::Report_file_filter), QString());
    if (chosen.isEmpty()) {
        return;
    }
    // "report" is saved as "report.html"; a name that already has a suffix keeps it.
    const QString path = With_suffix(chosen, Report_suffix);
    const TDesign_report report = document_->Current_report();
    if (const auto error = Write_report_file(File_path(path), TReport_format::Html, document_->Design(), report,
                                             Report_facts(report))) {
        messages_.Show_message(this, QString::fromStdString(error->message));
    }
}

}  // namespace ostrelta
