#include "windows/calculation_window.h"

#include "design/design_report.h"
#include "input/field_texts.h"
#include "input/locale_separator.h"
#include "windows/classic_window.h"
#include "windows/command_guard.h"
#include "windows/hint_tracker.h"
#include "windows/input_group.h"
#include "windows/menu_bar_style.h"
#include "windows/message_sink.h"
#include "windows/result_group.h"
#include "windows/window_pictures.h"
#include "windows/window_texts.h"
#include "windows/window_variant.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>

#include <algorithm>

namespace ostrelta {

namespace {

constexpr int Status_bar_height = 19;

// A menu picture, `size` logical pixels square, drawn from its vector form.
QIcon Picture(const char* name, int size)
{
    return Sharp_icon(QStringLiteral(":/windows/%1.svg").arg(QLatin1String(name)), QSize(size, size));
}

QAction* Menu_action(QObject* parent, const char* name, TWindow_text caption, const QIcon& picture)
{
    auto* action = new QAction(picture, Window_text(caption), parent);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(action->text());
    return action;
}

}  // namespace

TCalculation_window::TCalculation_window(const TWindow_variant& variant, TMessage_sink& messages, QWidget* parent)
    : QDialog(parent), variant_(variant), messages_(messages), separator_(Locale_decimal_separator())
{
    Load_window_pictures();
    setObjectName(QLatin1String(variant.window_name));
    setWindowTitle(Window_text(variant.caption));
    setStatusTip(windowTitle());
    setWindowIcon(QIcon(QStringLiteral(":/windows/window_icon.svg")));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Classic_font());
    Centre_when_first_shown(*this);
    Keep_open_on_escape(*this);

    Create_menu();
    Create_client_area();
    Create_hints();
    Connect_fields();
    setFixedSize(Client_width, client_->y() + variant.client_height);
    inputs_->Edit(TInput_field::U_supply)->setFocus();
}

TCalculation_window::~TCalculation_window() = default;

void TCalculation_window::Create_menu()
{
    menu_bar_ = new QMenuBar(this);
    menu_bar_->setObjectName(variant_.Name("MainMenu", 1));
    auto* style = new TMenu_bar_style;
    style->setParent(menu_bar_);
    menu_bar_->setStyle(style);

    QAction* calculate =
        Menu_action(this, variant_.calculate_item, TWindow_text::Menu_calculate, Picture("arrow_green", 16));
    connect(calculate, &QAction::triggered, this, Guarded([this] { Calculate(); }));
    menu_bar_->addAction(calculate);

    core_kind_menu_ = new QMenu(Window_text(TWindow_text::Menu_core_kind_nontoroidal), menu_bar_);
    QAction* core_kind = core_kind_menu_->menuAction();
    core_kind->setObjectName(QLatin1String(variant_.core_kind_item));
    core_kind->setIcon(Picture("arrow_blue", 16));
    core_kind->setStatusTip(core_kind->text());
    QAction* manual = Menu_action(this, variant_.manual_item, TWindow_text::Menu_manual_entry, Picture("hammer", 16));
    connect(manual, &QAction::triggered, this, Guarded([this] { Enter_core_parameters(); }));
    QAction* cancel =
        Menu_action(this, variant_.cancel_item, TWindow_text::Menu_cancel_manual_entry, Picture("hammer", 16));
    connect(cancel, &QAction::triggered, this, Guarded([this] { Cancel_core_parameters(); }));
    core_kind_menu_->addAction(manual);
    core_kind_menu_->addAction(cancel);
    menu_bar_->addMenu(core_kind_menu_);

    QAction* clear = Menu_action(this, variant_.clear_item, TWindow_text::Menu_clear, Picture("arrow_red", 16));
    connect(clear, &QAction::triggered, this, Guarded([this] { Clear_data(); }));
    menu_bar_->addAction(clear);

    QAction* example =
        Menu_action(this, variant_.example_item, TWindow_text::Menu_example, Picture("arrow_yellow", 16));
    connect(example, &QAction::triggered, this, Guarded([this] { Fill_example(); }));
    menu_bar_->addAction(example);

    QAction* close_window = Menu_action(this, variant_.close_item, TWindow_text::Menu_close, Picture("close", 19));
    connect(close_window, &QAction::triggered, this, Guarded([this] { close(); }));
    menu_bar_->addAction(close_window);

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
    status_bar_->setGeometry(0, variant_.client_height - Status_bar_height, Client_width, Status_bar_height);
}

void TCalculation_window::Create_hints()
{
    hints_ = new THint_tracker(this, status_bar_);
    hints_->Watch(this);
    hints_->Watch_menu_bar(menu_bar_);
    hints_->Watch_menu(core_kind_menu_);
}

void TCalculation_window::Connect_fields()
{
    for (int index = 0; index < Field_count; ++index) {
        connect(inputs_->Edit(Field_at(index)), &QLineEdit::textChanged, results_, &TResult_group::Lower_curtain);
    }
}

TDesign TCalculation_window::Design() const
{
    return {variant_.topology, separator_, mode_, inputs_->Texts()};
}

void TCalculation_window::Calculate()
{
    results_->Raise_curtain();
    Present(Evaluate_design(Design()));
}

// Shows what a calculation yielded, step by step as the user sees it: a
// rejection with the curtain down; or the columns of the outputs in use, each
// warning, then the error with the curtain down or the results.
void TCalculation_window::Present(const TDesign_report& report)
{
    if (report.status == TReport_status::Rejected) {
        results_->Lower_curtain();
        messages_.Show_message(this, QString::fromStdString(report.rejection));
        return;
    }
    if (report.status == TReport_status::Silent) {
        // Both core descriptions hold values: nothing to calculate. The
        // window's commands keep the hidden set at "0", so this does not arise here.
        return;
    }
    if (const auto active = report.Active_outputs()) {
        results_->Show_outputs(*active);
    }
    for (TCalculation_message warning : report.outcome->warnings) {
        messages_.Show_message(this, Qt_text(Message_text(warning)));
    }
    if (report.outcome->error) {
        results_->Lower_curtain();
        messages_.Show_message(this, Qt_text(Message_text(*report.outcome->error)));
        return;
    }
    results_->Write(*report.texts);
}

void TCalculation_window::Enter_core_parameters()
{
    const bool focus_in_hidden_set = Has_focus(Toroid_fields);
    for (TInput_field field : Toroid_fields) {
        inputs_->Edit(field)->hide();
    }
    for (TInput_field field : Toroid_fields) {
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
    const QWidget* focus = QApplication::focusWidget();
    return std::any_of(core_set.begin(), core_set.end(),
                       [&](TInput_field field) { return focus != nullptr && focus == inputs_->Edit(field); });
}

void TCalculation_window::Clear_data()
{
    inputs_->Write_texts(Initial_field_texts());
    results_->Lower_curtain();
}

void TCalculation_window::Fill_example()
{
    inputs_->Write_texts(Example_field_texts(separator_));
    inputs_->Show_toroid_set(true);
    Set_core_entry_mode(TCore_entry_mode::Toroidal);
    results_->Lower_curtain();
}

// The core rows of the results and the caption of the drop-down follow the
// mode; the caption names the kind of core the drop-down switches to.
void TCalculation_window::Set_core_entry_mode(TCore_entry_mode mode)
{
    mode_ = mode;
    const bool toroidal = mode == TCore_entry_mode::Toroidal;
    results_->Show_core_rows(toroidal);
    core_kind_menu_->setTitle(
        Window_text(toroidal ? TWindow_text::Menu_core_kind_nontoroidal : TWindow_text::Menu_core_kind_toroidal));
}

}  // namespace ostrelta
