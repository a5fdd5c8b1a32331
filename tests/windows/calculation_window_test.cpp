// The calculation windows offscreen: the commands, the curtain, the core entry
// mode, the presentation of outcomes, the spinner, tab order and hints.

#include "calc/calc_texts.h"
#include "calc/calculation_message.h"
#include "input/design_fields_reader.h"
#include "input/field_texts.h"
#include "input/locale_separator.h"
#include "shared/worked_example.h"
#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/calculation_windows.h"
#include "windows/catalog_commands.h"
#include "windows/command_guard.h"
#include "windows/design_session.h"
#include "windows/hint_tracker.h"
#include "windows/input_group.h"
#include "windows/up_down.h"
#include "windows/window_texts.h"
#include "windows/window_variant.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <stdexcept>
#include <variant>

namespace ostrelta::testing {

namespace {

QString Text_of(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString Message(TCalculation_message message)
{
    return Text_of(Message_text(message));
}

QString Separated(const char* text)
{
    return QString::fromLatin1(text).replace(QLatin1Char(','), QString::fromStdString(Locale_decimal_separator()));
}

QStringList Example_texts()
{
    QStringList texts;
    for (const std::string& text : Example_field_texts(Locale_decimal_separator())) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

// The hidden core set holds "0" in either mode.
bool Hidden_core_set_is_zero(const TWindow_under_test& w)
{
    for (int field = 16; field <= 21; ++field) {
        if (w.Edit(field)->isHidden() && w.Edit(field)->text() != QLatin1String("0")) {
            return false;
        }
    }
    return true;
}

}  // namespace

class TCalculation_window_test : public QObject {
    Q_OBJECT

private slots:
    void init() { guard_ = std::make_unique<TModal_guard>(); }
    void cleanup() { guard_.reset(); }

    void Example_calculates_with_one_warning_data() { Add_topologies(); }
    void Example_calculates_with_one_warning();
    void Curtain_stays_down_while_a_message_is_open_data();
    void Curtain_stays_down_while_a_message_is_open();
    void Rejection_lowers_the_curtain_before_its_message_data();
    void Rejection_lowers_the_curtain_before_its_message();
    void Calculation_error_keeps_the_last_results_behind_the_curtain_data() { Add_topologies(); }
    void Calculation_error_keeps_the_last_results_behind_the_curtain();
    void Core_parameters_and_their_cancelling_data() { Add_topologies(); }
    void Core_parameters_and_their_cancelling();
    void Clearing_keeps_the_mode_data() { Add_topologies(); }
    void Clearing_keeps_the_mode();
    void Example_from_core_parameters_returns_to_the_toroid();
    void Hidden_core_set_always_holds_zero();
    void Microhenry_caption_switches_and_back();
    void Inactive_outputs_are_hidden();
    void Every_field_change_lowers_the_curtain();
    void Spinner_wraps_both_ways();
    void Tab_skips_hidden_boxes();
    void Keys_run_the_menu_commands_data();
    void Keys_run_the_menu_commands();
    void Status_bar_shows_the_hint_under_the_pointer();
    void Status_bar_shows_a_highlighted_menu_item();
    void Window_built_again_starts_afresh();
    void Layout_of_the_windows_data() { Add_topologies(); }
    void Layout_of_the_windows();
    void Captions_stay_clear_of_the_value_column_data() { Add_languages(); }
    void Captions_stay_clear_of_the_value_column();
    void Menu_items_have_names_captions_and_pictures_data() { Add_topologies(); }
    void Menu_items_have_names_captions_and_pictures();
    void Accessible_names_of_fields_and_values();
    void Message_box_has_the_application_caption_and_one_button();
    void Escape_keeps_the_window_and_what_was_typed_data() { Add_topologies(); }
    void Escape_keeps_the_window_and_what_was_typed();
    void Moved_window_stays_where_it_was();
    void Long_paste_is_kept_whole();
    void Focus_goes_to_the_core_set_shown();
    void Exception_in_a_command_is_reported_and_the_window_goes_on();

private:
    std::unique_ptr<TModal_guard> guard_;
};

void TCalculation_window_test::Example_calculates_with_one_warning()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    w.Window().Fill_example();
    w.Window().Calculate();

    QCOMPARE(w.Messages().size(), 1u);
    QCOMPARE(w.Messages()[0].text, Message(TCalculation_message::Triangular_current_high));
    QVERIFY(w.Messages()[0].curtain_down);
    QVERIFY(!w.Curtain_down());

    // Labels 22 to 45 hold the rows in order, a row of five column by column.
    QStringList expected;
    for (const std::vector<std::string>& row : Worked_example_of(topology).rows) {
        for (const std::string& text : row) {
            expected << QString::fromStdString(With_separator(text, Locale_decimal_separator()));
        }
    }
    QCOMPARE(expected.size(), 24);
    for (int number = 22; number <= 45; ++number) {
        QCOMPARE(w.Label(number)->text(), expected[number - 22]);
        QVERIFY(w.Label(number)->isVisible());
    }
    QCOMPARE(w.Label(18)->text(), Text_of(Calc_text(TCalc_text::L1_caption_mH)));
}

void TCalculation_window_test::Curtain_stays_down_while_a_message_is_open_data()
{
    QTest::addColumn<QString>("design");  // what is calculated over the worked example's results
    QTest::addColumn<int>("boxes");
    QTest::addColumn<bool>("results");  // whether the results show once the last box is closed
    QTest::newRow("the example again, one warning") << "example" << 1 << true;
    QTest::newRow("core parameters, two warnings") << "core parameters" << 2 << true;
    QTest::newRow("6000 W, an error") << "error" << 1 << false;
}

// The real message boxes, seen by the watchdog while they are open: the
// results of the design calculated before do not stand beside a warning.
void TCalculation_window_test::Curtain_stays_down_while_a_message_is_open()
{
    QFETCH(QString, design);
    QFETCH(int, boxes);
    QFETCH(bool, results);
    TMessage_box_sink message_boxes;
    TWindow_under_test w(TConverter_topology::Bridge_floor, message_boxes);
    struct TSeen {
        QString text;
        bool curtain_down;
    };
    std::vector<TSeen> seen;
    guard_->Expect_boxes([&](QWidget* box) {
        const auto* message = qobject_cast<QMessageBox*>(box);
        seen.push_back({message != nullptr ? message->text() : QString(), w.Curtain_down()});
    });
    w.Window().Fill_example();
    w.Window().Calculate();
    QVERIFY(!w.Curtain_down());
    const QString shown_before = w.Label(24)->text();
    seen.clear();

    if (design == QLatin1String("core parameters")) {
        w.Window().Enter_core_parameters();
        w.Edit(19)->setText(QStringLiteral("2"));
        w.Edit(20)->setText(QStringLiteral("1"));
        w.Edit(21)->setText(QStringLiteral("5"));
    } else if (design == QLatin1String("error")) {
        for (int field = 7; field <= 10; ++field) {
            w.Edit(field)->setText(QStringLiteral("0"));
        }
        w.Edit(6)->setText(QStringLiteral("100"));
        w.Edit(11)->setText(QStringLiteral("60"));
    }
    w.Window().Calculate();

    QCOMPARE(static_cast<int>(seen.size()), boxes);
    const TDesign_report* report = w.Window().Document().Report();
    QVERIFY(report != nullptr);
    QStringList expected;
    for (TCalculation_message warning : report->outcome->warnings) {
        expected << Message(warning);
    }
    if (report->outcome->error) {
        expected << Message(*report->outcome->error);
    }
    for (std::size_t i = 0; i < seen.size(); ++i) {
        QCOMPARE(seen[i].text, expected.at(static_cast<qsizetype>(i)));
        QVERIFY(seen[i].curtain_down);
    }
    // Then the state is the one the command always left.
    QCOMPARE(w.Curtain_down(), !results);
    QCOMPARE(w.Label(24)->text(),
             results ? QString::fromStdString(report->texts->Text(TResult_row::P_overall)) : shown_before);
}

void TCalculation_window_test::Rejection_lowers_the_curtain_before_its_message_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::newRow("empty supply") << 1 << QString();
    QTest::newRow("frequency too big") << 5 << QStringLiteral("501");
    QTest::newRow("negative height") << 18 << QStringLiteral("-1");
}

void TCalculation_window_test::Rejection_lowers_the_curtain_before_its_message()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    w.Window().Fill_example();
    w.Window().Calculate();
    w.Forget_messages();
    const QString shown_before = w.Label(26)->text();

    w.Edit(field)->setText(text);
    const QStringList typed = w.Texts();
    w.Window().Calculate();

    TField_texts texts;
    for (int i = 0; i < 21; ++i) {
        texts[static_cast<std::size_t>(i)] = typed[i].toStdString();
    }
    const auto expected = std::get<TInput_rejection>(Read_design_fields(texts, Locale_decimal_separator()));
    QCOMPARE(w.Messages().size(), 1u);
    QCOMPARE(w.Messages()[0].text, QString::fromStdString(expected.message));
    QVERIFY(w.Messages()[0].curtain_down);
    QVERIFY(w.Curtain_down());
    QCOMPARE(w.Texts(), typed);
    QCOMPARE(w.Label(26)->text(), shown_before);
}

void TCalculation_window_test::Calculation_error_keeps_the_last_results_behind_the_curtain()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    w.Window().Fill_example();
    w.Window().Calculate();
    w.Forget_messages();
    const QString shown_before = w.Label(24)->text();

    // A single 6000 W load on the example's toroid.
    for (int field = 7; field <= 10; ++field) {
        w.Edit(field)->setText(QStringLiteral("0"));
    }
    w.Edit(6)->setText(QStringLiteral("100"));
    w.Edit(11)->setText(QStringLiteral("60"));
    w.Window().Calculate();

    QCOMPARE(w.Messages().size(), 1u);
    QCOMPARE(w.Messages()[0].text, Message(TCalculation_message::Overall_below_used));
    QVERIFY(w.Messages()[0].curtain_down);
    QCOMPARE(w.Label(24)->text(), shown_before);
    // The load power was not zero, so the columns followed the outputs in use.
    QVERIFY(w.Label(33)->isVisibleTo(&w.Window()));
    QVERIFY(!w.Label(34)->isVisibleTo(&w.Window()));
}

void TCalculation_window_test::Core_parameters_and_their_cancelling()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    const TWindow_variant& variant = Window_variant(topology);
    QAction* core_kind = w.Item(variant.core_kind_item);
    w.Window().Fill_example();
    w.Window().Calculate();

    w.Item(variant.manual_item)->trigger();
    QCOMPARE(w.Window().Core_entry_mode(), TCore_entry_mode::Manual);
    for (int field = 16; field <= 18; ++field) {
        QVERIFY(w.Edit(field)->isHidden());
        QCOMPARE(w.Edit(field)->text(), QStringLiteral("0"));
    }
    for (int field = 19; field <= 21; ++field) {
        QVERIFY(w.Edit(field)->isVisible());
    }
    for (const char* row : {"So", "Sc", "Lsr_L", "43", "44", "45"}) {
        QVERIFY(w.Label(QLatin1String(row))->isHidden());
    }
    QCOMPARE(core_kind->text(), Window_text(TWindow_text::Menu_core_kind_toroidal));
    QCOMPARE(core_kind->statusTip(), Window_text(TWindow_text::Menu_core_kind_nontoroidal));
    QVERIFY(w.Curtain_down());

    // A manual core calculates, and its results have no core rows.
    w.Edit(19)->setText(QStringLiteral("2"));
    w.Edit(20)->setText(QStringLiteral("1"));
    w.Edit(21)->setText(QStringLiteral("5"));
    w.Forget_messages();
    w.Window().Calculate();
    QCOMPARE(w.Messages().size(), 2u);
    QCOMPARE(w.Messages()[0].text, Message(TCalculation_message::Overall_margin_low));
    QVERIFY(!w.Curtain_down());

    w.Item(variant.cancel_item)->trigger();
    QCOMPARE(w.Window().Core_entry_mode(), TCore_entry_mode::Toroidal);
    for (int field = 16; field <= 21; ++field) {
        QCOMPARE(w.Edit(field)->text(), QStringLiteral("0"));
        QCOMPARE(w.Edit(field)->isHidden(), field >= 19);
    }
    for (const char* row : {"So", "Sc", "Lsr_L", "43", "44", "45"}) {
        QVERIFY(!w.Label(QLatin1String(row))->isHidden());
    }
    QCOMPARE(core_kind->text(), Window_text(TWindow_text::Menu_core_kind_nontoroidal));
    QVERIFY(w.Curtain_down());
}

void TCalculation_window_test::Clearing_keeps_the_mode()
{
    QFETCH(TConverter_topology, topology);
    const TWindow_variant& variant = Window_variant(topology);
    for (bool manual : {false, true}) {
        TWindow_under_test w(topology);
        w.Window().Fill_example();
        if (manual) {
            w.Item(variant.manual_item)->trigger();
        }
        w.Window().Calculate();
        w.Item(variant.clear_item)->trigger();
        QCOMPARE(w.Edit(2)->text(), QStringLiteral("15"));
        for (int field = 1; field <= 21; ++field) {
            if (field != 2) {
                QCOMPARE(w.Edit(field)->text(), QStringLiteral("0"));
            }
        }
        QCOMPARE(w.Window().Core_entry_mode(), manual ? TCore_entry_mode::Manual : TCore_entry_mode::Toroidal);
        QCOMPARE(w.Edit(19)->isVisible(), manual);
        QCOMPARE(w.Label(QStringLiteral("So"))->isHidden(), manual);
        QVERIFY(w.Curtain_down());
    }
}

void TCalculation_window_test::Example_from_core_parameters_returns_to_the_toroid()
{
    TWindow_under_test w(TConverter_topology::Bridge);
    w.Item("N3_3")->trigger();
    w.Item("N3_6")->trigger();
    QCOMPARE(w.Window().Core_entry_mode(), TCore_entry_mode::Toroidal);
    QCOMPARE(w.Texts(), Example_texts());
    QCOMPARE(w.Edit(2)->text(), QStringLiteral("20"));
    QVERIFY(w.Edit(16)->isVisible());
    QVERIFY(w.Edit(19)->isHidden());
    QVERIFY(w.Label(QStringLiteral("So"))->isVisible());
    QCOMPARE(w.Item("N3_2")->text(), Window_text(TWindow_text::Menu_core_kind_nontoroidal));
}

void TCalculation_window_test::Hidden_core_set_always_holds_zero()
{
    TWindow_under_test w(TConverter_topology::With_average_conclusion);
    QVERIFY(Hidden_core_set_is_zero(w));
    const std::vector<std::function<void()>> steps{
        [&] { w.Window().Fill_example(); },
        [&] { w.Item("N4_3")->trigger(); },
        [&] { w.Edit(19)->setText(QStringLiteral("5")); },
        [&] { w.Item("N4_3")->trigger(); },
        [&] { w.Item("N4_5")->trigger(); },
        [&] { w.Edit(20)->setText(QStringLiteral("1")); },
        [&] { w.Item("N4_6")->trigger(); },
        [&] { w.Edit(16)->setText(QStringLiteral("33")); },
        [&] { w.Item("N4_4")->trigger(); },
        [&] { w.Item("N4_3")->trigger(); },
        [&] { w.Item("N4_4")->trigger(); },
    };
    for (const auto& step : steps) {
        step();
        QVERIFY(Hidden_core_set_is_zero(w));
    }
}

void TCalculation_window_test::Microhenry_caption_switches_and_back()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    w.Window().Fill_example();
    w.Edit(4)->setText(QStringLiteral("2"));
    w.Window().Calculate();
    const QString microhenry = Text_of(Calc_text(TCalc_text::L1_caption_uH));
    QCOMPARE(w.Label(18)->text(), microhenry);
    QCOMPARE(w.Label(18)->statusTip(), microhenry);
    QCOMPARE(w.Label(31)->statusTip(), microhenry);
    QCOMPARE(w.Label(31)->text(), Separated("4,497"));
    QCOMPARE(w.Label(27)->text(), Separated("206,15"));
    QCOMPARE(w.Label(29)->text(), Separated("205,04"));

    w.Edit(4)->setText(QStringLiteral("2000"));
    w.Window().Calculate();
    const QString millihenry = Text_of(Calc_text(TCalc_text::L1_caption_mH));
    QCOMPARE(w.Label(18)->text(), millihenry);
    QCOMPARE(w.Label(18)->statusTip(), millihenry);
    QCOMPARE(w.Label(31)->statusTip(), millihenry);
}

void TCalculation_window_test::Inactive_outputs_are_hidden()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    w.Window().Fill_example();
    w.Edit(8)->setText(QStringLiteral("0"));   // output 3: no voltage
    w.Edit(15)->setText(QStringLiteral("0"));  // output 5: no current
    w.Window().Calculate();
    for (int output = 1; output <= 5; ++output) {
        const bool active = output != 3 && output != 5;
        QCOMPARE(w.Label(32 + output)->isVisible(), active);
        QCOMPARE(w.Label(37 + output)->isVisible(), active);
    }
    // No load at all leaves the columns as they were.
    for (int field = 11; field <= 15; ++field) {
        w.Edit(field)->setText(QStringLiteral("0"));
    }
    w.Window().Calculate();
    QCOMPARE(w.Messages().back().text, Message(TCalculation_message::No_load));
    QVERIFY(w.Label(34)->isVisibleTo(&w.Window()));
    QVERIFY(!w.Label(35)->isVisibleTo(&w.Window()));
}

void TCalculation_window_test::Every_field_change_lowers_the_curtain()
{
    TWindow_under_test w(TConverter_topology::Bridge);
    QVERIFY(w.Curtain_down());
    for (int field = 1; field <= 21; ++field) {
        w.Window().Fill_example();
        w.Window().Calculate();
        QVERIFY(!w.Curtain_down());
        w.Edit(field)->setText(w.Edit(field)->text() + QLatin1Char('1'));
        QVERIFY2(w.Curtain_down(), qPrintable(w.Edit(field)->objectName()));
    }
    w.Window().Fill_example();
    w.Window().Calculate();
    QTest::keyClick(w.Edit(5), Qt::Key_Backspace);
    QVERIFY(w.Curtain_down());
}

void TCalculation_window_test::Spinner_wraps_both_ways()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    TUp_down* spinner = w.Window().Inputs()->Spinner();
    QCOMPARE(spinner->objectName(), QStringLiteral("UpDown2_1"));
    QCOMPARE(spinner->Position(), 15);

    w.Edit(2)->setText(QStringLiteral("100"));
    QTest::mouseClick(spinner->Up_button(), Qt::LeftButton);
    QCOMPARE(w.Edit(2)->text(), QStringLiteral("0"));
    QTest::mouseClick(spinner->Down_button(), Qt::LeftButton);
    QCOMPARE(w.Edit(2)->text(), QStringLiteral("100"));

    // The arrow keys in the box step too; from a text that is no whole number
    // the step goes on from the last position.
    w.Edit(2)->setText(QStringLiteral("12,5"));
    QTest::keyClick(w.Edit(2), Qt::Key_Down);
    QCOMPARE(w.Edit(2)->text(), QStringLiteral("99"));
    QTest::keyClick(w.Edit(2), Qt::Key_Up);
    QCOMPARE(w.Edit(2)->text(), QStringLiteral("100"));
    QVERIFY(w.Curtain_down());
}

// Tab goes from box to box in reading order, each "…" button right after
// the last box it fills, and passes over the hidden boxes.
void TCalculation_window_test::Tab_skips_hidden_boxes()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    QWidget* material_button = w.Window().Catalog_commands()->Material_button();
    QWidget* core_button = w.Window().Catalog_commands()->Core_button();
    w.Window().activateWindow();
    w.Edit(1)->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.Edit(1));
    QList<QWidget*> chain;
    for (int field = 2; field <= 18; ++field) {
        chain << w.Edit(field);
        if (field == 4) {
            chain << material_button;  // after µэфф
        }
    }
    chain << core_button << w.Edit(1);  // after h
    for (QWidget* next : chain) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    // Backwards too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), core_button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.Edit(18));

    w.Window().Enter_core_parameters();
    w.Edit(15)->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), core_button);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.Edit(19));
}

namespace {

// What a key does to the window, from the state given.
enum class TKey_effect { Calculates, Fills_example, Clears, Enters_core_parameters, Cancels_entry, Closes, Nothing };

}  // namespace

void TCalculation_window_test::Keys_run_the_menu_commands_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("item");  // the menu item whose hint names the key; none for a key of no command
    QTest::addColumn<int>("effect");
    const TWindow_variant& v = Window_variant(TConverter_topology::Bridge_floor);
    const auto row = [](const char* name, QKeySequence key, const char* item, TKey_effect effect) {
        QTest::newRow(name) << key << QString::fromLatin1(item) << static_cast<int>(effect);
    };
    row("F9 calculates", QKeySequence(Qt::Key_F9), v.calculate_item, TKey_effect::Calculates);
    row("Ctrl+Return calculates", QKeySequence(Qt::CTRL | Qt::Key_Return), v.calculate_item, TKey_effect::Calculates);
    row("Ctrl+E fills the example", QKeySequence(Qt::CTRL | Qt::Key_E), v.example_item, TKey_effect::Fills_example);
    row("Ctrl+Shift+Delete clears", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), v.clear_item,
        TKey_effect::Clears);
    row("Ctrl+M enters the core parameters", QKeySequence(Qt::CTRL | Qt::Key_M), v.manual_item,
        TKey_effect::Enters_core_parameters);
    row("Ctrl+Shift+M cancels their entry", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M), v.cancel_item,
        TKey_effect::Cancels_entry);
    row("Ctrl+W closes", QKeySequence(Qt::CTRL | Qt::Key_W), v.close_item, TKey_effect::Closes);
    row("Return does nothing", QKeySequence(Qt::Key_Return), "", TKey_effect::Nothing);
    row("Enter does nothing", QKeySequence(Qt::Key_Enter), "", TKey_effect::Nothing);
}

// Each key acts from an edit box, where the box would otherwise take some
// of them (Ctrl+E moves to the end of its line); its menu item's hints name
// it after the caption, and the caption has no key.
void TCalculation_window_test::Keys_run_the_menu_commands()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, item);
    QFETCH(int, effect);
    const auto expected = static_cast<TKey_effect>(effect);
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    w.Window().show();
    w.Window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.Window()));
    if (expected != TKey_effect::Fills_example) {
        w.Window().Fill_example();
    }
    if (expected == TKey_effect::Cancels_entry) {
        w.Window().Enter_core_parameters();
    }
    QLineEdit* edit = w.Edit(expected == TKey_effect::Cancels_entry ? 19 : 3);
    edit->setFocus();
    const QStringList before = w.Texts();

    QTest::keyClick(edit, key[0].key(), key[0].keyboardModifiers());

    QCOMPARE(w.Window().isVisible(), expected != TKey_effect::Closes);
    QCOMPARE(w.Curtain_down(), expected != TKey_effect::Calculates);
    const QStringList initial = [] {
        QStringList texts;
        for (const std::string& text : Initial_field_texts()) {
            texts << QString::fromStdString(text);
        }
        return texts;
    }();
    switch (expected) {
    case TKey_effect::Fills_example:
        QCOMPARE(w.Texts().at(0), QString::fromStdString(Example_field_texts(Locale_decimal_separator())[0]));
        QVERIFY(w.Texts() != before);
        break;
    case TKey_effect::Clears: QCOMPARE(w.Texts(), initial); break;
    case TKey_effect::Enters_core_parameters: QCOMPARE(w.Window().Core_entry_mode(), TCore_entry_mode::Manual); break;
    case TKey_effect::Cancels_entry: QCOMPARE(w.Window().Core_entry_mode(), TCore_entry_mode::Toroidal); break;
    default: QCOMPARE(w.Texts(), before); break;
    }
    if (expected != TKey_effect::Calculates) {
        QVERIFY(w.Messages().empty());
    }
    if (item.isEmpty()) {
        return;
    }
    const QAction* action = w.Item(item.toLatin1().constData());
    const QString caption = action->text();
    QVERIFY(action->shortcut().isEmpty());
    QVERIFY2(action->statusTip().startsWith(caption), qPrintable(action->statusTip()));
    QVERIFY2(action->statusTip().contains(key.toString(QKeySequence::NativeText)), qPrintable(action->statusTip()));
    QCOMPARE(action->toolTip(), action->statusTip());
}

void TCalculation_window_test::Status_bar_shows_the_hint_under_the_pointer()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    QStatusBar* bar = w.Window().Status_bar();
    QCOMPARE(bar->objectName(), QStringLiteral("StatusBar2_1"));
    const auto hover = [&](QWidget* widget) {
        QTest::mouseMove(&w.Window(), QPoint(1, w.Window().height() - 1));
        QTest::mouseMove(widget, QPoint(2, 2));
        QApplication::processEvents();
        return bar->currentMessage();
    };

    // The curtain covers the values: the results group's hint.
    QCOMPARE(hover(w.Label(35)), Window_text(TWindow_text::Group_results));
    w.Window().Fill_example();
    w.Window().Calculate();
    QCOMPARE(hover(w.Label(35)), Text_of(Calc_text(TCalc_text::Output_turns_3)));
    QCOMPARE(hover(w.Edit(7)), Edit_hint(TInput_field::U_load2));
    QCOMPARE(hover(w.Label(3)), Input_row_caption(3));
    QCOMPARE(hover(w.Window().Inputs()->Spinner()->Up_button()), Edit_hint(TInput_field::U_rise_pct));
    QCOMPARE(hover(w.Window().Inputs()), Window_text(TWindow_text::Group_input));
    QCOMPARE(w.Window().Hints()->Hint_over(&w.Window()), Window_text(TWindow_text::Caption_Bridge_floor));

    // Off the window there is no hint.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w.Window(), &leave);
    QVERIFY(bar->currentMessage().isEmpty());
}

void TCalculation_window_test::Status_bar_shows_a_highlighted_menu_item()
{
    TWindow_under_test w(TConverter_topology::Bridge);
    QMenuBar* menu_bar = w.Window().findChild<QMenuBar*>(QStringLiteral("MainMenu3_1"));
    QVERIFY(menu_bar != nullptr);
    QAction* example = w.Item("N3_6");
    const QPoint over_example = menu_bar->actionGeometry(example).center();
    QMouseEvent move(QEvent::MouseMove, over_example, menu_bar->mapToGlobal(over_example), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(menu_bar, &move);
    QCOMPARE(menu_bar->activeAction(), example);
    QCOMPARE(w.Window().Status_bar()->currentMessage(), example->statusTip());
    QVERIFY(example->statusTip().startsWith(Window_text(TWindow_text::Menu_example)));

    // An entry of the drop-down, while it is highlighted.
    auto* drop_down = w.Item("N3_2")->menu();
    drop_down->popup(QPoint(0, 0));
    drop_down->setActiveAction(w.Item("N3_4"));
    QCOMPARE(w.Window().Status_bar()->currentMessage(), w.Item("N3_4")->statusTip());
    QVERIFY(w.Item("N3_4")->statusTip().startsWith(Window_text(TWindow_text::Menu_cancel_manual_entry)));
    drop_down->close();
}

void TCalculation_window_test::Window_built_again_starts_afresh()
{
    {
        TWindow_under_test first(TConverter_topology::Bridge_floor);
        first.Window().Fill_example();
        first.Window().Enter_core_parameters();
        first.Window().Calculate();
    }
    TWindow_under_test second(TConverter_topology::Bridge_floor);
    QCOMPARE(second.Window().Core_entry_mode(), TCore_entry_mode::Toroidal);
    QVERIFY(second.Curtain_down());
    for (int field = 1; field <= 21; ++field) {
        QCOMPARE(second.Edit(field)->text(), field == 2 ? QStringLiteral("15") : QStringLiteral("0"));
        QCOMPARE(second.Edit(field)->isHidden(), field >= 19);
    }
    for (int number = 22; number <= 45; ++number) {
        QVERIFY(second.Label(number)->text().isEmpty());
    }
    QCOMPARE(QApplication::focusWidget(), second.Edit(1));
}

void TCalculation_window_test::Layout_of_the_windows()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    const int client_height = topology == TConverter_topology::Bridge ? 439 : 440;
    QWidget* client = w.Window().Status_bar()->parentWidget();
    QCOMPARE(client->size(), QSize(676, client_height));
    QCOMPARE(w.Window().Status_bar()->geometry(), QRect(0, client_height - 19, 676, 19));
    QCOMPARE(w.Window().size(), QSize(676, client->y() + client_height));
    QCOMPARE(w.Window().minimumSize(), w.Window().maximumSize());
    QVERIFY(!(w.Window().windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!w.Window().windowIcon().isNull());

    QCOMPARE(w.Edit(1)->geometry(), QRect(360, 15, 56, 18));
    QCOMPARE(w.Edit(2)->geometry(), QRect(360, 30, 56, 18));
    QCOMPARE(w.Edit(10)->geometry(), QRect(600, 90, 56, 17));
    QCOMPARE(w.Edit(15)->geometry(), QRect(600, 105, 56, 17));
    QCOMPARE(w.Edit(18)->geometry(), QRect(480, 120, 56, 17));
    QCOMPARE(w.Edit(21)->geometry(), QRect(480, 121, 56, 17));
    QCOMPARE(w.Window().Inputs()->Spinner()->geometry(), QRect(416, 30, 16, 18));
    QCOMPARE(w.Curtain()->geometry(), QRect(355, 8, 308, 250));
    QCOMPARE(w.Label(42)->pos(), QPoint(600, 195));
    QCOMPARE(w.Label(QStringLiteral("Lsr_L"))->pos(), QPoint(10, 240));
    QCOMPARE(w.Window().windowTitle(), w.Window().statusTip());
    QVERIFY(w.Edit(1)->toolTip() == Edit_hint(TInput_field::U_supply));
    QVERIFY(w.Label(22)->toolTip().isEmpty());
}

void TCalculation_window_test::Captions_stay_clear_of_the_value_column()
{
    QFETCH(TLanguage, language);
    const TLanguage_scope speaking(language);
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    for (QLabel* label : w.Window().findChildren<QLabel*>()) {
        if (label->x() != 10) {
            continue;
        }
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(10 + width < 355, qPrintable(label->text()));
        QVERIFY2(label->width() >= width, qPrintable(label->text()));
    }
    // Even the microhenry caption of the inductance row.
    const QLabel* inductance = w.Label(18);
    QVERIFY(10 + inductance->fontMetrics().horizontalAdvance(Text_of(Calc_text(TCalc_text::L1_caption_uH))) < 355);
}

void TCalculation_window_test::Menu_items_have_names_captions_and_pictures()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    const TWindow_variant& v = Window_variant(topology);
    const std::vector<std::pair<const char*, TWindow_text>> items{
        {v.calculate_item, TWindow_text::Menu_calculate}, {v.core_kind_item, TWindow_text::Menu_core_kind_nontoroidal},
        {v.manual_item, TWindow_text::Menu_manual_entry}, {v.cancel_item, TWindow_text::Menu_cancel_manual_entry},
        {v.clear_item, TWindow_text::Menu_clear},         {v.example_item, TWindow_text::Menu_example},
        {v.close_item, TWindow_text::Menu_close}};
    for (const auto& [name, caption] : items) {
        QAction* item = w.Item(name);
        QVERIFY2(item != nullptr, name);
        QCOMPARE(item->text(), Window_text(caption));
        // The hint is the caption, with the item's keys after it when it has any.
        QVERIFY2(item->statusTip().startsWith(Window_text(caption)), name);
        QVERIFY(!item->icon().isNull());
        QVERIFY(item->shortcut().isEmpty());
    }
    QCOMPARE(w.Item(v.close_item)->icon().availableSizes().value(0), QSize(19, 19));

    // "Закрыть" acts at once, from the menu bar.
    w.Item(v.close_item)->trigger();
    QVERIFY(!w.Window().isVisible());
}

void TCalculation_window_test::Accessible_names_of_fields_and_values()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    QCOMPARE(w.Edit(6)->accessibleName(), Edit_hint(TInput_field::U_load1));
    QCOMPARE(w.Window().Inputs()->Spinner()->Up_button()->accessibleName(), Edit_hint(TInput_field::U_rise_pct));
    w.Window().Fill_example();
    w.Window().Calculate();

    QAccessibleInterface* value = QAccessible::queryAccessibleInterface(w.Label(30));
    QVERIFY(value != nullptr);
    QCOMPARE(value->text(QAccessible::Name), Text_of(Calc_text(TCalc_text::Row_w1)));
    QCOMPARE(value->text(QAccessible::Value), QStringLiteral("47"));
    QVERIFY(!value->state().invisible);

    w.Edit(1)->setText(QStringLiteral("311"));
    QVERIFY(value->text(QAccessible::Value).isEmpty());
    QVERIFY(value->state().invisible);
}

void TCalculation_window_test::Message_box_has_the_application_caption_and_one_button()
{
    guard_.reset();  // this test opens the real box and closes it itself
    QString caption;
    QString text;
    int buttons = 0;
    QMessageBox::Icon icon = QMessageBox::Warning;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        caption = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        icon = box->icon();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    TMessage_box_sink().Show_message(nullptr, QStringLiteral("Проверка"));
    QCOMPARE(caption, QStringLiteral("Ostrelta"));
    QCOMPARE(text, QStringLiteral("Проверка"));
    QCOMPARE(buttons, 1);
    QCOMPARE(icon, QMessageBox::NoIcon);
}

void TCalculation_window_test::Escape_keeps_the_window_and_what_was_typed()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    w.Window().activateWindow();
    w.Window().Fill_example();
    w.Edit(1)->setText(QStringLiteral("311"));
    const QStringList typed = w.Texts();

    w.Edit(1)->setFocus();
    QTest::keyClick(w.Edit(1), Qt::Key_Escape);
    QTest::keyClick(&w.Window(), Qt::Key_Escape);
    QApplication::processEvents();
    QVERIFY(w.Window().isVisible());
    QCOMPARE(w.Window().result(), 0);
    QCOMPARE(w.Texts(), typed);
}

void TCalculation_window_test::Moved_window_stays_where_it_was()
{
    TWindow_under_test w(TConverter_topology::Bridge);
    const QPoint moved = w.Window().pos() + QPoint(37, 23);
    w.Window().move(moved);
    w.Window().showMinimized();
    QApplication::processEvents();
    w.Window().showNormal();
    QApplication::processEvents();
    QCOMPARE(w.Window().pos(), moved);
    w.Window().hide();
    w.Window().show();
    QApplication::processEvents();
    QCOMPARE(w.Window().pos(), moved);
}

void TCalculation_window_test::Long_paste_is_kept_whole()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    const QString text = QStringLiteral("1").repeated(100'000);
    QApplication::clipboard()->setText(text);
    w.Edit(5)->selectAll();
    w.Edit(5)->paste();
    QCOMPARE(w.Edit(5)->text().size(), text.size());
    w.Edit(6)->setText(text);
    QCOMPARE(w.Edit(6)->text(), text);
}

void TCalculation_window_test::Focus_goes_to_the_core_set_shown()
{
    TWindow_under_test w(TConverter_topology::With_average_conclusion);
    w.Window().activateWindow();
    w.Edit(17)->setFocus();
    w.Item("N4_3")->trigger();  // "Ручной ввод параметров магнитопровода"
    QCOMPARE(QApplication::focusWidget(), w.Edit(19));

    w.Edit(21)->setFocus();
    w.Item("N4_4")->trigger();  // "Отменить ручной ввод параметров"
    QCOMPARE(QApplication::focusWidget(), w.Edit(16));

    // A box outside the hidden set keeps the focus.
    w.Edit(3)->setFocus();
    w.Item("N4_3")->trigger();
    QCOMPARE(QApplication::focusWidget(), w.Edit(3));
}

namespace {

class TFailing_messages final : public TMessage_sink {
public:
    void Show_message(QWidget*, const QString&) override { throw std::runtime_error("Сбой вывода"); }
};

class TRecorded_errors final : public TError_reporter {
public:
    TRecorded_errors() { Set_error_reporter(this); }
    ~TRecorded_errors() override { Set_error_reporter(nullptr); }
    TRecorded_errors(const TRecorded_errors&) = delete;
    TRecorded_errors& operator=(const TRecorded_errors&) = delete;

    void Report(const QString& text) override { texts << text; }
    QStringList texts;
};

}  // namespace

void TCalculation_window_test::Exception_in_a_command_is_reported_and_the_window_goes_on()
{
    TRecorded_errors errors;
    TFailing_messages messages;
    TBridge_floor window(messages);
    window.show();
    window.Fill_example();
    QAction* calculate = window.findChild<QAction*>(QStringLiteral("N2_1"));
    calculate->trigger();  // the warning cannot be shown
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Сбой вывода.")});

    // The window goes on: its commands still work.
    QVERIFY(window.isVisible());
    window.findChild<QAction*>(QStringLiteral("N2_3"))->trigger();  // "Очистка данных"
    QCOMPARE(window.findChild<QLineEdit*>(QStringLiteral("Edit2_1"))->text(), QStringLiteral("0"));
    QCOMPARE(errors.texts.size(), 1);
}

int Run_calculation_window_test(int argc, char** argv)
{
    TCalculation_window_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "calculation_window_test.moc"
