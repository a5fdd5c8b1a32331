// The catalogue's commands in the calculation windows offscreen: a ferrite
// and a ring picked into the fields, the finder's table and its messages, the
// report of what was skipped in the user's files, and the hints of the
// buttons. The dialogs are answered by a fake chooser.

#include "catalog/catalog.h"
#include "catalog/core_finder.h"
#include "catalog/standard_wire.h"
#include "input/design_fields_reader.h"
#include "input/locale_separator.h"
#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/catalog_chooser.h"
#include "windows/catalog_commands.h"
#include "windows/command_guard.h"
#include "windows/window_texts.h"
#include "windows/window_variant.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <variant>

// Drives the catalogue commands of a real calculation window through a fake chooser. The fake
// stands in for the row-picking dialog, records every table it is offered and returns a scripted
// row. Each test builds a TCatalog_window, usually fills the example fields, triggers a menu
// action or clicks a catalogue button, then compares the field texts, the curtain, the status bar,
// the window's messages and the recorded tables. The loader handed to the window decides which
// catalogue the commands see: a small hand-made one, the shipped one, or one that reports problems
// or throws. Registering the entry-mode enum as a metatype lets the data-driven tests carry it in
// a QTest column.
Q_DECLARE_METATYPE(ostrelta::TCore_entry_mode)

namespace ostrelta::testing {

namespace {

// Records each table a command offers and answers with `answer`: the row
// to choose, or none as when the user cancels.
class TFake_chooser final : public TCatalog_chooser {
public:
    // Stores a copy of the table before answering, so tests can inspect every offered table after
    // the command has returned.
    std::optional<int> Choose(QWidget* /*parent*/, const TCatalog_listing& table) override
    {
        tables.push_back(table);
        // An unset answer behaves as a cancelled dialog, which is the default for any test that
        // never assigns one.
        return answer ? answer(table) : std::nullopt;
    }

    std::function<std::optional<int>(const TCatalog_listing&)> answer;
    std::vector<TCatalog_listing> tables;
};

// The column headed `header`.
qsizetype Column(const TCatalog_listing& table, TWindow_text header)
{
    // indexOf yields -1 when no header matches, so callers rely on the header being present.
    return table.headers.indexOf(Window_text(header));
}

// The row whose name reads `name`.
std::optional<int> Row_named(const TCatalog_listing& table, const QString& name)
{
    // Looks the name up by its header rather than a fixed index, because the material and ring
    // tables put the name in different columns.
    const auto column = static_cast<std::size_t>(Column(table, TWindow_text::Column_name));
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
        // The first row whose name cell matches wins; with no match the result is nullopt, which
        // the fake chooser treats as a cancel.
        if (table.rows[row].at(column).text == name) {
            return static_cast<int>(row);
        }
    }
    return std::nullopt;
}

// Turns an expectation written with decimal commas into the current locale's form, so "0,39" still
// matches the window's text when the separator is a point.
QString Separated(const char* text)
{
    return QString::fromUtf8(text).replace(QLatin1Char(','), QString::fromStdString(Locale_decimal_separator()));
}

// Three ferrites, one without its permeability, and three rings, one of
// them too small for any design here.
TCatalog Small_catalog()
{
    // Each material's printed texts differ from its floats only where a value is absent, so the
    // field receives the text and the table shows a dash for the missing float.
    TCatalog catalog;
    catalog.materials = {
        {"N87", "TDK", 0.39F, 0.49F, 2200, "0.39", "2200", "pdf-n87", 210.0F, TLoss_data::Checked, {}},
        {"2000НМ", "", 0.25F, std::nullopt, 2000, "0.25", "2000", "ГОСТ", std::nullopt, TLoss_data::None, {}},
        {"DMR95", "DMEGC", 0.419F, 0.546F, 0, "0.419", "", "MAS", 215.0F, TLoss_data::Unchecked, {}},
    };
    // Deliberately out of size order: К40×25×11 sits between the two T rings, so sorting by size
    // and choosing by name are both tested.
    catalog.cores = {
        {"T 2.5/1.5/1", {}, 2.5F, 1.5F, 1, "2.5", "1.5", "1", "MAS"},
        {"К40×25×11", {"K40x25x11"}, 40, 25, 11, "40", "25", "11", "ГОСТ"},
        {"T 20/10/7.5", {}, 20, 10, 7.5F, "20", "10", "7.5", "MAS"},
    };
    return catalog;
}

TCatalog Shipped_catalog()
{
    // The function-local static loads the shipped catalogue once for the whole run; each call
    // still returns its own copy by value.
    static const TCatalog catalog = Load_catalog(std::nullopt);
    return catalog;
}

struct TCatalog_window {
    // The window is built first, then the commands get the fake chooser and the loader, so every
    // later command reads its catalogue through `loader`.
    explicit TCatalog_window(TConverter_topology topology, std::function<TCatalog()> loader = Small_catalog)
        : w(topology)
    {
        // Passes the member chooser, whose `answer` the test sets after construction and before
        // triggering.
        Commands().Set_chooser(chooser);
        Commands().Set_loader(std::move(loader));
    }
    // Dereferences the window's catalogue commands directly, so it assumes the window always has
    // them.
    TCatalog_commands& Commands() const { return *w.Window().Catalog_commands(); }
    QAction* Action(const char* name) const { return w.Item(name); }

    TWindow_under_test w;
    TFake_chooser chooser;
};

// Separators carry no object name, so they are dropped to compare a menu's real entries only.
QStringList Action_names(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions) {
        if (!action->isSeparator()) {
            names << action->objectName();
        }
    }
    return names;
}

}  // namespace

class TCatalog_commands_test : public QObject {
    Q_OBJECT

private slots:
    // A fresh modal guard for each test function, released again in cleanup so it never outlives
    // one test.
    void init() { guard_ = std::make_unique<TModal_guard>(); }
    void cleanup() { guard_.reset(); }

    // Takes its rows from Add_topologies, which supplies the `topology` column fetched by the test
    // below; the finder's data function does the same.
    void Material_fills_its_two_fields_and_lowers_the_curtain_data() { Add_topologies(); }
    void Material_fills_its_two_fields_and_lowers_the_curtain();
    void Material_table_lists_each_ferrite();
    void Ferrite_without_a_value_fills_the_other_and_says_so();
    void Cancelled_pick_changes_nothing();
    void Ring_fills_the_dimensions_in_toroidal_entry_data();
    void Ring_fills_the_dimensions_in_toroidal_entry();
    void Ring_table_lists_the_rings_by_size_with_their_figures_data();
    void Ring_table_lists_the_rings_by_size_with_their_figures();
    void Finder_lists_the_rings_smallest_first_data() { Add_topologies(); }
    void Finder_lists_the_rings_smallest_first();
    void Finder_tells_a_rejected_field_data();
    void Finder_tells_a_rejected_field();
    void Finder_tells_when_no_ring_works_data();
    void Finder_tells_when_no_ring_works();
    void Catalog_problems_are_told_once();
    void Core_button_opens_the_ring_menu();
    void Buttons_and_commands_have_hints();
    void Failing_catalog_is_reported_and_the_window_goes_on();

private:
    std::unique_ptr<TModal_guard> guard_;
};

void TCatalog_commands_test::Material_fills_its_two_fields_and_lowers_the_curtain()
{
    // Calculating first lifts the curtain, so the test can see the pick lower it again.
    QFETCH(TConverter_topology, topology);
    TCatalog_window c(topology);
    c.w.Window().Fill_example();
    c.w.Window().Calculate();
    QVERIFY(!c.w.Curtain_down());
    const QStringList before = c.w.Texts();
    // Chooses N87 by name instead of by index, so the test does not depend on the row order in the
    // table.
    c.chooser.answer = [](const TCatalog_listing& table) { return Row_named(table, QStringLiteral("N87")); };

    // Clicking the material button, like the Pick_material action in other tests, opens exactly
    // one table.
    c.w.Window().Catalog_commands()->Material_button()->click();

    QCOMPARE(c.chooser.tables.size(), 1u);
    QStringList expected = before;
    // Text index 2 gets N87's 100 °C saturation (0.39), not the 25 °C value of 0.49 that the table
    // also shows; index 3 gets µi.
    expected[2] = Separated("0,39");
    expected[3] = QStringLiteral("2200");
    QCOMPARE(c.w.Texts(), expected);
    QVERIFY(c.w.Curtain_down());
    // A material pick also leaves the window in toroidal core entry.
    QCOMPARE(c.w.Window().Core_entry_mode(), TCore_entry_mode::Toroidal);
}

void TCatalog_commands_test::Material_table_lists_each_ferrite()
{
    TCatalog_window c(TConverter_topology::Bridge);
    c.Action("Pick_material")->trigger();
    QCOMPARE(c.chooser.tables.size(), 1u);
    const TCatalog_listing& table = c.chooser.tables.front();
    // Maker, name, Bнас at 25 and 100 °C, µi, Curie point, loss data; the source is each row's note.
    QCOMPARE(table.headers,
             (QStringList{Window_text(TWindow_text::Column_maker), Window_text(TWindow_text::Column_name),
                          Window_text(TWindow_text::Column_B_sat_25), Window_text(TWindow_text::Column_B_sat_100),
                          Window_text(TWindow_text::Column_mu), Window_text(TWindow_text::Column_curie),
                          Window_text(TWindow_text::Column_loss_data)}));
    // One row per ferrite in the catalogue's order: N87, 2000НМ, DMR95.
    QCOMPARE(table.rows.size(), 3u);
    const auto& n87 = table.rows[0];
    QCOMPARE(n87[0].text, QStringLiteral("TDK"));
    QCOMPARE(n87[1].text, QStringLiteral("N87"));
    QCOMPARE(n87[2].text, Separated("0,49"));
    QCOMPARE(n87[3].text, Separated("0,39"));
    QCOMPARE(n87[4].text, QStringLiteral("2200"));
    QCOMPARE(n87[5].text, QStringLiteral("210"));
    QCOMPARE(n87[6].text, Window_text(TWindow_text::Loss_data_checked));
    // One note per row, taken from the row's source field.
    QCOMPARE(table.notes.size(), 3u);
    QCOMPARE(table.Note(0), Window_text(TWindow_text::Catalog_source_line).arg(QStringLiteral("pdf-n87")));
    QCOMPARE(table.Note(1), Window_text(TWindow_text::Catalog_source_line).arg(QStringLiteral("ГОСТ")));
    // Numbers sort as numbers; a value the source does not give shows a dash.
    QCOMPARE(n87[4].sort_key.toDouble(), 2200.0);
    // 2000НМ has no 25 °C saturation and no Curie point, and loss data None renders as its own
    // text.
    QCOMPARE(table.rows[1][2].text, Window_text(TWindow_text::Value_missing));
    QCOMPARE(table.rows[1][5].text, Window_text(TWindow_text::Value_missing));
    QCOMPARE(table.rows[1][6].text, Window_text(TWindow_text::Loss_data_none));
    // DMR95's µi is zero with an empty text, and it is shown as missing, not as 0.
    QCOMPARE(table.rows[2][4].text, Window_text(TWindow_text::Value_missing));
}

void TCatalog_commands_test::Ferrite_without_a_value_fills_the_other_and_says_so()
{
    TCatalog_window c(TConverter_topology::Bridge);
    c.w.Window().Fill_example();
    const QStringList before = c.w.Texts();
    // DMR95 has no µi, so only the saturation field should change.
    c.chooser.answer = [](const TCatalog_listing& table) { return Row_named(table, QStringLiteral("DMR95")); };

    c.Action("Pick_material")->trigger();

    QStringList expected = before;
    // Text index 3, the µ field, keeps the example's value.
    expected[2] = Separated("0,419");
    QCOMPARE(c.w.Texts(), expected);
    // The status bar names the ferrite whose µ was left alone.
    QCOMPARE(c.w.Window().Status_bar()->currentMessage(),
             Window_text(TWindow_text::Material_without_mu).arg(QStringLiteral("DMR95")));
}

void TCatalog_commands_test::Cancelled_pick_changes_nothing()
{
    // No answer is set, so every command below is cancelled.
    TCatalog_window c(TConverter_topology::Bridge_floor);
    c.w.Window().Fill_example();
    c.w.Window().Calculate();
    const QStringList before = c.w.Texts();
    // The finder also opens its table on the example fields of this topology, which is why three
    // tables are recorded.
    for (const char* command : {"Pick_material", "Pick_core", "Find_core"}) {
        c.Action(command)->trigger();
        // A cancel must leave both the texts and the shown results untouched.
        QCOMPARE(c.w.Texts(), before);
        QVERIFY2(!c.w.Curtain_down(), command);
    }
    QCOMPARE(c.chooser.tables.size(), 3u);
    // The same values picked again leave the results standing: they still belong to the fields.
    c.chooser.answer = [](const TCatalog_listing& table) { return Row_named(table, QStringLiteral("К40×25×11")); };
    // The example already holds К40×25×11's dimensions, as the unchanged texts show, so this pick
    // writes the same values.
    c.Action("Pick_core")->trigger();
    QCOMPARE(c.w.Texts(), before);
    QVERIFY(!c.w.Curtain_down());
}

void TCatalog_commands_test::Ring_fills_the_dimensions_in_toroidal_entry_data()
{
    // Each row gives the entry mode to start from, the ring to choose, and the three dimensions it
    // should write.
    QTest::addColumn<TCore_entry_mode>("mode");
    QTest::addColumn<QString>("ring");
    QTest::addColumn<QStringList>("dimensions");
    QTest::newRow("from the toroid") << TCore_entry_mode::Toroidal << QStringLiteral("T 20/10/7.5")
                                     << QStringList{QStringLiteral("20"), QStringLiteral("10"), Separated("7,5")};
    QTest::newRow("from core parameters")
        << TCore_entry_mode::Manual << QStringLiteral("К40×25×11")
        << QStringList{QStringLiteral("40"), QStringLiteral("25"), QStringLiteral("11")};
}

void TCatalog_commands_test::Ring_fills_the_dimensions_in_toroidal_entry()
{
    QFETCH(TCore_entry_mode, mode);
    QFETCH(QString, ring);
    QFETCH(QStringList, dimensions);
    TCatalog_window c(TConverter_topology::With_average_conclusion);
    c.w.Window().Fill_example();
    // In manual entry, fields 19 to 21 are given values first, so the test can see them cleared by
    // the pick.
    if (mode == TCore_entry_mode::Manual) {
        c.w.Window().Enter_core_parameters();
        c.w.Edit(19)->setText(QStringLiteral("2"));
        c.w.Edit(20)->setText(QStringLiteral("1"));
        c.w.Edit(21)->setText(QStringLiteral("5"));
    }
    // The window has to be active for the focus set next to count as the application's focus
    // widget.
    c.w.Window().activateWindow();
    // Focus goes to field 20 in manual entry and to field 17 in toroidal entry, each inside the
    // core's row.
    c.w.Edit(mode == TCore_entry_mode::Manual ? 20 : 17)->setFocus();
    c.w.Window().Calculate();
    QVERIFY(!c.w.Curtain_down());
    const QStringList before = c.w.Texts();
    c.chooser.answer = [&](const TCatalog_listing& table) { return Row_named(table, ring); };

    c.Action("Pick_core")->trigger();

    QStringList expected = before;
    // Text indexes 15 to 17 are fields 16 to 18, the ring's dimensions, and indexes 18 to 20 are
    // fields 19 to 21, which read 0 after a pick in both rows.
    for (int i = 0; i < 3; ++i) {
        expected[15 + i] = dimensions[i];
        expected[18 + i] = QStringLiteral("0");
    }
    QCOMPARE(c.w.Texts(), expected);
    QCOMPARE(c.w.Window().Core_entry_mode(), TCore_entry_mode::Toroidal);
    // Fields 16 to 18 are shown and fields 19 to 21 hidden: the toroidal set replaces the manual
    // one.
    for (int field = 16; field <= 21; ++field) {
        QCOMPARE(c.w.Edit(field)->isHidden(), field >= 19);
    }
    // The core-kind menu item now offers the nontoroidal kind, since the window has switched to
    // toroidal entry.
    QCOMPARE(c.w.Item(Window_variant(TConverter_topology::With_average_conclusion).core_kind_item)->text(),
             Window_text(TWindow_text::Menu_core_kind_nontoroidal));
    QVERIFY(!c.w.Label(QStringLiteral("So"))->isHidden());
    QVERIFY(c.w.Curtain_down());
    // The focus stays in the core's row, in the set now shown.
    QCOMPARE(QApplication::focusWidget(), c.w.Edit(mode == TCore_entry_mode::Manual ? 16 : 17));
}

void TCatalog_commands_test::Ring_table_lists_the_rings_by_size_with_their_figures_data()
{
    QTest::addColumn<QString>("mu");
    // An empty `al` means the table should have no AL column at all.
    QTest::addColumn<QString>("al");  // AL of К40×25×11, none without a permeability
    // AL = 4π · µ · Sc / lср = 4π · 2000 · 0.825 cm² / 10.21 cm = 2031 nH.
    QTest::newRow("µ typed") << QStringLiteral("2000") << QStringLiteral("2031");
    // Half the permeability halves the inductance factor: 2031 / 2 ≈ 1015.
    QTest::newRow("µ of another ferrite") << QStringLiteral("1000") << QStringLiteral("1015");
    QTest::newRow("no µ") << QString() << QString();
    // Text that is not a number counts as no permeability.
    QTest::newRow("µ not a number") << QStringLiteral("abc") << QString();
}

void TCatalog_commands_test::Ring_table_lists_the_rings_by_size_with_their_figures()
{
    QFETCH(QString, mu);
    QFETCH(QString, al);
    TCatalog_window c(TConverter_topology::Bridge);
    c.w.Window().Fill_example();
    // Field 4 is the µ field that the ring table reads for its AL column.
    c.w.Edit(4)->setText(mu);
    c.chooser.answer = [](const TCatalog_listing& table) { return Row_named(table, QStringLiteral("К40×25×11")); };

    c.Action("Pick_core")->trigger();

    QCOMPARE(c.chooser.tables.size(), 1u);
    const TCatalog_listing& table = c.chooser.tables.front();
    QStringList headers{Window_text(TWindow_text::Column_name),   Window_text(TWindow_text::Column_dimensions),
                        Window_text(TWindow_text::Column_S_core), Window_text(TWindow_text::Column_S_window),
                        Window_text(TWindow_text::Column_l_mean), Window_text(TWindow_text::Column_V_e)};
    if (!al.isEmpty()) {
        // The AL header carries the typed µ, so the reader can see which permeability the figures
        // assume.
        headers << Window_text(TWindow_text::Column_AL).arg(mu);
    }
    QCOMPARE(table.headers, headers);
    // By size, not in the catalogue's order; each row's source is its note.
    QStringList names;
    for (const auto& row : table.rows) {
        // The name is the first cell of each ring row.
        names << row.front().text;
    }
    QCOMPARE(names,
             (QStringList{QStringLiteral("T 2.5/1.5/1"), QStringLiteral("T 20/10/7.5"), QStringLiteral("К40×25×11")}));
    // Notes follow the sorted rows: К40×25×11, last by size, carries the ГОСТ source, and the
    // smallest T ring carries MAS.
    QCOMPARE(table.Note(2), Window_text(TWindow_text::Catalog_source_line).arg(QStringLiteral("ГОСТ")));
    QCOMPARE(table.Note(0), Window_text(TWindow_text::Catalog_source_line).arg(QStringLiteral("MAS")));
    // Sc = 7.5 · 11 mm², So = π · 25²/4 mm², lср = π · 32.5 mm, Ve = Sc · lср.
    QStringList k40;
    // Takes the cell texts of the third sorted row, which is К40×25×11.
    for (const auto& cell : table.rows[2]) {
        k40 << cell.text;
    }
    QStringList expected{
        QStringLiteral("К40×25×11"), Window_text(TWindow_text::Dimensions_text).arg(40).arg(25).arg(11),
        Separated("0,825"),          Separated("4,91"),
        Separated("10,2"),           Separated("8,42")};
    if (!al.isEmpty()) {
        expected << al;
    }
    QCOMPARE(k40, expected);
    // The row chosen is the ring of that name, wherever the catalogue holds it.
    QCOMPARE(c.w.Edit(16)->text(), QStringLiteral("40"));
    QCOMPARE(c.w.Edit(17)->text(), QStringLiteral("25"));
    QCOMPARE(c.w.Edit(18)->text(), QStringLiteral("11"));
}

void TCatalog_commands_test::Finder_lists_the_rings_smallest_first()
{
    QFETCH(TConverter_topology, topology);
    // Runs on the shipped catalogue, so it checks properties that hold for every row instead of
    // fixed figures.
    TCatalog_window c(topology, Shipped_catalog);
    c.w.Window().Fill_example();
    // Always takes the first row, which should be the smallest fitting ring.
    c.chooser.answer = [](const TCatalog_listing& /*table*/) { return 0; };

    c.Action("Find_core")->trigger();

    // The example fields must be accepted, so no message is shown before the table.
    QVERIFY(c.w.Messages().empty());
    QCOMPARE(c.chooser.tables.size(), 1u);
    const TCatalog_listing& table = c.chooser.tables.front();
    // Nine columns, with the volume in column 2; columns 3 to 7 hold Pгаб, margin, w1, d1 and the
    // standard wire.
    QCOMPARE(table.headers.size(), 9);
    QCOMPARE(table.headers[2], Window_text(TWindow_text::Column_V_e));
    QVERIFY(table.rows.size() > 1);
    QCOMPARE(table.notes.size(), table.rows.size());
    const TCatalog catalog = Shipped_catalog();
    double volume = 0;
    const QString separator = QString::fromStdString(Locale_decimal_separator());
    for (const auto& row : table.rows) {
        // The row's name is looked up again in the catalogue to get the ring's own volume.
        const TCore_ring* ring = catalog.Core(row.front().text.toStdString());
        QVERIFY2(ring != nullptr, qPrintable(row.front().text));
        // Non-decreasing volume is the smallest-first order; equal volumes may sit side by side.
        QVERIFY2(ring->Volume() >= volume, qPrintable(row.front().text));
        // Volume() is in mm³ here, which is why it is divided by 1000 before comparing with the
        // cm³ shown.
        volume = ring->Volume();
        // The volume in cm³, to three significant digits.
        QVERIFY2(std::abs(QString(row[2].text).replace(separator, QStringLiteral(".")).toDouble() / (volume / 1000) -
                          1) < 0.01,
                 qPrintable(row[2].text));
        // Each ring has room to spare over the power used, and the standard
        // wire is no thinner than the one calculated.
        QVERIFY2(row[4].sort_key.toDouble() >= 0, qPrintable(row[4].text));
        QVERIFY2(row[7].sort_key.toDouble() >= row[6].sort_key.toDouble(), qPrintable(row[7].text));
        // d1 is shown to three decimals, never below its value, and the
        // standard wire beside it is the one for the d1 shown: they cannot
        // look contradictory.
        const QString d1 = QString(row[6].text).replace(separator, QStringLiteral("."));
        // Exactly three digits after the point: "0.457" has length 5 with the point at index 1,
        // giving 4.
        QCOMPARE(d1.size() - d1.indexOf(QLatin1Char('.')), 4);
        // The shown d1 is rounded up, so it never falls below the calculated sort key, allowing
        // for float noise.
        QVERIFY2(d1.toDouble() >= row[6].sort_key.toDouble() - 1e-6, qPrintable(d1));
        // Looks up the standard wire for the d1 as shown, not as calculated, and expects column
        // 7's diameter.
        const auto wire = Standard_wire_for(d1.toFloat());
        QVERIFY2(wire && std::abs(wire->iec_diameter - row[7].sort_key.toDouble()) < 1e-6, qPrintable(row[7].text));
    }

    // The first ring went into the fields, and the window calculates on it
    // what its row said.
    const TCore_ring* first = catalog.Core(table.rows.front().front().text.toStdString());
    // Rebuilds the expected field texts by applying the first ring to the example design in
    // toroidal entry.
    const TDesign filled = With_core(TDesign{topology, Locale_decimal_separator(), TCore_entry_mode::Toroidal,
                                             Example_field_texts(Locale_decimal_separator())},
                                     *first);
    for (int field = 16; field <= 18; ++field) {
        // Field numbers start at 1 and text indexes at 0, hence `field - 1`.
        QCOMPARE(c.w.Edit(field)->text(), QString::fromStdString(filled.texts[static_cast<std::size_t>(field - 1)]));
    }
    // Putting the ring in lowers the curtain until the next calculation.
    QVERIFY(c.w.Curtain_down());
    c.w.Window().Calculate();
    QVERIFY(!c.w.Curtain_down());
    QCOMPARE(c.w.Label(24)->text(), table.rows.front()[3].text);  // Pгаб
    QCOMPARE(c.w.Label(30)->text(), table.rows.front()[5].text);  // w1
    const auto number = [&](int label) {
        return c.w.Label(label)
            ->text()
            .replace(QString::fromStdString(Locale_decimal_separator()), QStringLiteral("."))
            .toDouble();
    };
    // The margin is Pгаб over Pисп in percent: for labels reading 120 and 100 it is (120 / 100 −
    // 1) × 100 = 20.
    const double margin = (number(24) / number(23) - 1) * 100;  // Pгаб over Pисп
    QVERIFY2(std::abs(table.rows.front()[4].sort_key.toDouble() - margin) < 0.5,
             qPrintable(table.rows.front()[4].text));
    // The window's d1, to two decimals, is the table's to three.
    QVERIFY(std::abs(number(32) - table.rows.front()[6].sort_key.toDouble()) <= 0.005);
}

void TCatalog_commands_test::Finder_tells_a_rejected_field_data()
{
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    // Field 1 is left empty, field 5 gets a frequency just over 500, and field 11 gets letters.
    QTest::newRow("empty supply") << 1 << QString();
    QTest::newRow("frequency too big") << 5 << QStringLiteral("501");
    QTest::newRow("letters in a load") << 11 << QStringLiteral("abc");
}

void TCatalog_commands_test::Finder_tells_a_rejected_field()
{
    QFETCH(int, field);
    QFETCH(QString, text);
    TCatalog_window c(TConverter_topology::Bridge_floor);
    c.w.Window().Fill_example();
    c.w.Edit(field)->setText(text);
    const QStringList typed = c.w.Texts();

    c.Action("Find_core")->trigger();

    // The finder reads the fields with a ring in place, so the expected message comes from reading
    // the same texts with the catalogue's first ring filled in.
    const TDesign on_first_ring = With_core(c.w.Window().Design(), Small_catalog().cores.front());
    const auto expected =
        std::get<TInput_rejection>(Read_design_fields(on_first_ring.texts, Locale_decimal_separator()));
    QCOMPARE(c.w.Messages().size(), 1u);
    QCOMPARE(c.w.Messages()[0].text, QString::fromStdString(expected.message));
    // A rejected field stops the finder before any table is offered, and the typed texts stay as
    // they were.
    QVERIFY(c.chooser.tables.empty());
    QCOMPARE(c.w.Texts(), typed);
}

void TCatalog_commands_test::Finder_tells_when_no_ring_works_data()
{
    QTest::addColumn<bool>("rings");
    QTest::newRow("rings too small") << true;
    QTest::newRow("no rings at all") << false;
}

void TCatalog_commands_test::Finder_tells_when_no_ring_works()
{
    QFETCH(bool, rings);
    TCatalog_window c(TConverter_topology::Bridge, [rings] {
        TCatalog catalog = Small_catalog();
        // resize(1) keeps only the first ring, T 2.5/1.5/1.
        catalog.cores.resize(rings ? 1 : 0);  // the 2.5 mm ring alone, or none
        return catalog;
    });
    c.w.Window().Fill_example();
    const QStringList typed = c.w.Texts();

    c.Action("Find_core")->trigger();

    QCOMPARE(c.w.Messages().size(), 1u);
    // Both cases give the same single message, and no table is offered.
    QCOMPARE(c.w.Messages()[0].text, Window_text(TWindow_text::Finder_found_nothing));
    QVERIFY(c.chooser.tables.empty());
    QCOMPARE(c.w.Texts(), typed);
}

void TCatalog_commands_test::Catalog_problems_are_told_once()
{
    const std::vector<TCatalog_problem> problems = {
        {"/home/u/.local/share/ostrelta/cores.csv", 7, "нет высоты"},
        {"/home/u/.local/share/ostrelta/materials.csv", 0, "файл не читается"},
    };
    // Counts the loader calls, to show that the catalogue is read once and then reused across
    // commands.
    int loads = 0;
    TCatalog_window c(TConverter_topology::Bridge_floor, [&] {
        ++loads;
        TCatalog catalog = Small_catalog();
        catalog.problems = problems;
        return catalog;
    });
    // Three commands run in a row: the ring table, the material table, and the material button.
    c.Action("Pick_core")->trigger();
    c.Action("Pick_material")->trigger();
    c.Commands().Material_button()->click();

    // One load and one message show that the problems were reported once, not once per command.
    QCOMPARE(loads, 1);
    QCOMPARE(c.w.Messages().size(), 1u);
    // The message is a heading line followed by each problem's own Message(), in catalogue order.
    const QStringList lines = c.w.Messages()[0].text.split(QLatin1Char('\n'));
    QCOMPARE(lines,
             (QStringList{Window_text(TWindow_text::Catalog_problems), QString::fromStdString(problems[0].Message()),
                          QString::fromStdString(problems[1].Message())}));
    // The dialogs still opened, with the good rows.
    QCOMPARE(c.chooser.tables.size(), 3u);
    // Table 0 is the ring table and table 1 the material table, each with all three good rows.
    QCOMPARE(c.chooser.tables[0].rows.size(), 3u);
    QCOMPARE(c.chooser.tables[1].rows.size(), 3u);
}

void TCatalog_commands_test::Core_button_opens_the_ring_menu()
{
    TCatalog_window c(TConverter_topology::Bridge);
    QTest::mouseClick(c.Commands().Core_button(), Qt::LeftButton);
    // Processing events lets the button's popup open before the active popup is asked for.
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu, c.Commands().Core_menu());
    QCOMPARE(Action_names(menu->actions()),
             (QStringList{QStringLiteral("Core_menu_pick"), QStringLiteral("Find_core"), QStringLiteral("Explore")}));
    QCOMPARE(menu->actions()[0]->text(), Window_text(TWindow_text::Core_menu_pick));
    QCOMPARE(menu->actions()[1]->text(), Window_text(TWindow_text::Command_find_core));
    QCOMPARE(menu->actions()[2]->text(), Window_text(TWindow_text::Command_explore));
    // Under the button.
    QCOMPARE(menu->pos().y(),
             c.Commands().Core_button()->mapToGlobal(QPoint(0, 0)).y() + c.Commands().Core_button()->height());
    // Highlighted, an entry's hint shows in the status bar.
    menu->setActiveAction(menu->actions()[0]);
    // A highlighted entry puts its status tip in the status bar, and it equals the entry's text.
    QCOMPARE(c.w.Window().Status_bar()->currentMessage(), Window_text(TWindow_text::Core_menu_pick));
    menu->actions()[0]->trigger();
    menu->close();
    QCOMPARE(c.chooser.tables.size(), 1u);
    // Triggering the pick entry opens the ring table, which the chooser sees under the name
    // Core_dialog.
    QCOMPARE(c.chooser.tables[0].name, QStringLiteral("Core_dialog"));
}

void TCatalog_commands_test::Buttons_and_commands_have_hints()
{
    TCatalog_window c(TConverter_topology::With_average_conclusion);
    QStatusBar* bar = c.w.Window().Status_bar();
    const auto hover = [&](QWidget* widget) {
        // Moving first to the window's bottom-left corner makes the next move a fresh entry into
        // the widget, so its hint is shown again.
        QTest::mouseMove(&c.w.Window(), QPoint(1, c.w.Window().height() - 1));
        QTest::mouseMove(widget, QPoint(2, 2));
        QApplication::processEvents();
        return bar->currentMessage();
    };
    const std::pair<QToolButton*, TWindow_text> buttons[] = {
        {c.Commands().Material_button(), TWindow_text::Material_button_hint},
        {c.Commands().Core_button(), TWindow_text::Core_button_hint},
    };
    for (const auto& [button, hint] : buttons) {
        QCOMPARE(hover(button), Window_text(hint));
        QCOMPARE(button->toolTip(), Window_text(hint));
        QCOMPARE(button->accessibleName(), Window_text(hint));
        QCOMPARE(button->text(), Window_text(TWindow_text::Catalog_button));
        // Tab focus only: the buttons can be reached by keyboard but do not take focus on a click.
        QCOMPARE(button->focusPolicy(), Qt::TabFocus);
    }
    const std::pair<const char*, TWindow_text> commands[] = {
        {"Pick_material", TWindow_text::Command_pick_material},
        {"Pick_core", TWindow_text::Command_pick_core},
        {"Find_core", TWindow_text::Command_find_core},
    };
    for (const auto& [name, caption] : commands) {
        QCOMPARE(c.Action(name)->text(), Window_text(caption));
        // Each command's status tip is its own caption.
        QCOMPARE(c.Action(name)->statusTip(), Window_text(caption));
    }
}

namespace {

// Captures reported errors while it exists, so a test can read what the window reported.
class TRecorded_errors final : public TError_reporter {
public:
    // Registers itself on construction and unregisters on destruction, so its lifetime is exactly
    // the test's scope.
    TRecorded_errors() { Set_error_reporter(this); }
    ~TRecorded_errors() override { Set_error_reporter(nullptr); }
    // Copying is deleted because a copy would register and unregister the same reporter a second
    // time.
    TRecorded_errors(const TRecorded_errors&) = delete;
    TRecorded_errors& operator=(const TRecorded_errors&) = delete;

    void Report(const QString& text) override { texts << text; }
    QStringList texts;
};

}  // namespace

void TCatalog_commands_test::Failing_catalog_is_reported_and_the_window_goes_on()
{
    TRecorded_errors errors;
    bool fail = true;
    // The loader throws while `fail` is set; the lambda holds a reference, so flipping the flag
    // later changes its behaviour.
    TCatalog_window c(TConverter_topology::Bridge_floor, [&fail] {
        if (fail) {
            throw std::runtime_error("Нет памяти");
        }
        return Small_catalog();
    });
    c.Commands().Material_button()->click();
    // The exception's text is reported once, with a full stop added.
    QCOMPARE(errors.texts, QStringList{QStringLiteral("Нет памяти.")});
    // A failed load opens no table.
    QVERIFY(c.chooser.tables.empty());

    // The next command reads the catalogue afresh.
    fail = false;
    // Since the failed load was not kept, this command calls the loader again and now gets the
    // small catalogue.
    c.Action("Pick_material")->trigger();
    QCOMPARE(c.chooser.tables.size(), 1u);
    // The successful load adds no new error.
    QCOMPARE(errors.texts.size(), 1);
}

// Runs every slot of the test object with the given command-line arguments and returns QTest's
// exit code.
int Run_catalog_commands_test(int argc, char** argv)
{
    TCatalog_commands_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "catalog_commands_test.moc"
