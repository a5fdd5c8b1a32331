// The catalogue dialog offscreen: sorting by a column (numbers as numbers),
// the filter, and which row of the table given is chosen when the rows shown
// are sorted or filtered.

#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/catalog_chooser.h"
#include "windows/catalog_table_dialog.h"
#include "windows/window_texts.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace ostrelta::testing {

namespace {

// Builds a text cell: the same string is both the text shown and the second member, so its column
// sorts as text. The third member stays empty.
TCatalog_listing::TCell Text(const char* text)
{
    const QString shown = QString::fromUtf8(text);
    return {shown, shown, {}};
}

// Builds a number cell that shows the given text but carries a double as its second member. That
// double is what lets the D column sort 9, 10, 100 rather than as strings.
TCatalog_listing::TCell Number(const char* text, double value)
{
    return {QString::fromUtf8(text), value, {}};
}

// Three rings, not in the order of any column.
TCatalog_listing Rings()
{
    // Members in order: object name, window title, headers, rows, then two empty members (the note
    // test fills notes). D runs 10, 100, 9 as given, which is also its order as text, so only a
    // numeric sort moves the rows. The middle row's third member adds the alias "R 100/60/15",
    // which the filter can find.
    return {
        QStringLiteral("Core_dialog"),
        QStringLiteral("Кольца"),
        {QStringLiteral("Название"), QStringLiteral("D, мм"), QStringLiteral("Источник")},
        {{Text("К10×6×3"), Number("10", 10), Text("ГОСТ")},
         {{QStringLiteral("T 100/60/15"), QStringLiteral("T 100/60/15"), QStringLiteral("T 100/60/15, R 100/60/15")},
          Number("100", 100),
          Text("TDK")},
         {Text("К9×5×2"), Number("9", 9), Text("ГОСТ")}},
        {},
        {}};
}

// The first column of the rows shown, top to bottom.
QStringList Shown_names(const TCatalog_table_dialog& dialog)
{
    // Reads the view's own model rather than the listing, so the names come in the order shown
    // after any sort or filter. Rows the filter hides are not counted.
    const QAbstractItemModel* model = dialog.Table()->model();
    QStringList names;
    for (int row = 0; row < model->rowCount(); ++row) {
        names << model->index(row, 0).data().toString();
    }
    return names;
}

void Click_header(const TCatalog_table_dialog& dialog, int column)
{
    QHeaderView* header = dialog.Table()->horizontalHeader();
    // Aims at the middle of the section in viewport coordinates. sectionViewportPosition allows
    // for scrolling, but the header must already be laid out, which is why callers process events
    // after show() before clicking.
    const QPoint place(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, place);
}

QPushButton* Choose_button(const TCatalog_table_dialog& dialog)
{
    // The choose button is the box's Ok button; its text is the Catalog_choose text, checked in
    // the first test.
    return dialog.Buttons()->button(QDialogButtonBox::Ok);
}

}  // namespace

class TCatalog_table_dialog_test : public QObject {
    Q_OBJECT

private slots:
    // A fresh guard is held for each test function and dropped after it; the chooser test drops it
    // early because it answers its modal dialog itself.
    void init() { guard_ = std::make_unique<TModal_guard>(); }
    void cleanup() { guard_.reset(); }

    void Rows_come_in_the_given_order_with_the_texts();
    void Header_click_sorts_numbers_as_numbers();
    void Filter_keeps_rows_with_the_text_in_any_column_data();
    void Filter_keeps_rows_with_the_text_in_any_column();
    void Chosen_row_is_the_row_given_data();
    void Chosen_row_is_the_row_given();
    void Note_of_the_row_chosen_stands_below_the_table();
    void Dialog_fits_the_screen_with_long_texts_cut_short();
    void Standard_chooser_answers_with_the_row_chosen_data();
    void Standard_chooser_answers_with_the_row_chosen();

private:
    std::unique_ptr<TModal_guard> guard_;
};

void TCatalog_table_dialog_test::Rows_come_in_the_given_order_with_the_texts()
{
    TCatalog_table_dialog dialog(Rings(), nullptr);
    dialog.show();
    QCOMPARE(dialog.objectName(), QStringLiteral("Core_dialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Кольца"));
    QCOMPARE(Shown_names(dialog),
             (QStringList{QStringLiteral("К10×6×3"), QStringLiteral("T 100/60/15"), QStringLiteral("К9×5×2")}));
    QCOMPARE(dialog.Table()->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("D, мм"));
    QCOMPARE(Choose_button(dialog)->text(), Window_text(TWindow_text::Catalog_choose));
    QCOMPARE(dialog.Buttons()->button(QDialogButtonBox::Cancel)->text(), Window_text(TWindow_text::Catalog_cancel));
    QCOMPARE(dialog.Filter()->objectName(), QStringLiteral("Catalog_filter"));
    QCOMPARE(dialog.Filter()->accessibleName(), Window_text(TWindow_text::Catalog_filter_hint));
    QCOMPARE(dialog.Table()->objectName(), QStringLiteral("Catalog_table"));
    QVERIFY(!dialog.Table()->accessibleName().isEmpty());
    // Nothing is chosen until a row is.
    QVERIFY(!dialog.Chosen_row());
    QVERIFY(!Choose_button(dialog)->isEnabled());
}

void TCatalog_table_dialog_test::Header_click_sorts_numbers_as_numbers()
{
    TCatalog_table_dialog dialog(Rings(), nullptr);
    dialog.show();
    QApplication::processEvents();
    // The first click on D sorts ascending (9, 10, 100) and the second click reverses it.
    Click_header(dialog, 1);
    QCOMPARE(Shown_names(dialog),
             (QStringList{QStringLiteral("К9×5×2"), QStringLiteral("К10×6×3"), QStringLiteral("T 100/60/15")}));
    Click_header(dialog, 1);
    QCOMPARE(Shown_names(dialog),
             (QStringList{QStringLiteral("T 100/60/15"), QStringLiteral("К10×6×3"), QStringLiteral("К9×5×2")}));
    Click_header(dialog, 2);
    // Only the first name is checked, since the two ГОСТ rows tie in the source column.
    QCOMPARE(Shown_names(dialog).first(), QStringLiteral("T 100/60/15"));
}

void TCatalog_table_dialog_test::Filter_keeps_rows_with_the_text_in_any_column_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("name") << QStringLiteral("к9") << QStringList{QStringLiteral("К9×5×2")};
    // The filter is given Latin "k" and "x" and still finds the Cyrillic "К" and the "×" sign.
    QTest::newRow("Latin look-alikes") << QStringLiteral("k9x5") << QStringList{QStringLiteral("К9×5×2")};
    QTest::newRow("an alias in the hint") << QStringLiteral("r 100") << QStringList{QStringLiteral("T 100/60/15")};
    // "2гост" would only match by joining the end of "К9×5×2" to the next cell's "ГОСТ", so no row
    // is kept.
    QTest::newRow("not across two cells") << QStringLiteral("2гост") << QStringList{};
    QTest::newRow("source, any case") << QStringLiteral("tdk") << QStringList{QStringLiteral("T 100/60/15")};
    // "10" matches the shown text "10" and also "100", so two rows are kept.
    QTest::newRow("number") << QStringLiteral("10")
                            << QStringList{QStringLiteral("К10×6×3"), QStringLiteral("T 100/60/15")};
    QTest::newRow("nothing") << QStringLiteral("феррит") << QStringList{};
}

void TCatalog_table_dialog_test::Filter_keeps_rows_with_the_text_in_any_column()
{
    QFETCH(QString, filter);
    QFETCH(QStringList, shown);
    TCatalog_table_dialog dialog(Rings(), nullptr);
    dialog.show();
    dialog.Filter()->setText(filter);
    QCOMPARE(Shown_names(dialog), shown);
    dialog.Filter()->clear();
    // Clearing the filter brings back all three rows.
    QCOMPARE(Shown_names(dialog).size(), 3);
}

void TCatalog_table_dialog_test::Chosen_row_is_the_row_given_data()
{
    QTest::addColumn<int>("sort_column");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("shown_row");
    QTest::addColumn<int>("chosen");
    // Columns are the sort column (-1 for none), the filter, the row clicked in the view, and the
    // given row expected. Sorted by D, shown row 0 is К9, given row 2. Filtered by ГОСТ, the rows
    // kept are given rows 0 and 2, so shown row 1 is given row 2. Sorted and filtered, the order
    // is К9 then К10, so shown row 1 is given row 0.
    QTest::newRow("as given") << -1 << QString() << 1 << 1;
    QTest::newRow("sorted by D") << 1 << QString() << 0 << 2;
    QTest::newRow("filtered") << -1 << QStringLiteral("гост") << 1 << 2;
    QTest::newRow("sorted and filtered") << 1 << QStringLiteral("гост") << 1 << 0;
}

// A double click on a row shown chooses the row of the table given.
void TCatalog_table_dialog_test::Chosen_row_is_the_row_given()
{
    QFETCH(int, sort_column);
    QFETCH(QString, filter);
    QFETCH(int, shown_row);
    QFETCH(int, chosen);
    TCatalog_table_dialog dialog(Rings(), nullptr);
    dialog.show();
    QApplication::processEvents();
    if (sort_column >= 0) {
        // A single click sorts ascending, as the header test shows.
        Click_header(dialog, sort_column);
    }
    dialog.Filter()->setText(filter);
    QTableView* view = dialog.Table();
    const QRect cell = view->visualRect(view->model()->index(shown_row, 0));
    // The single click makes the row current and enables Ok; the double click that follows accepts
    // the dialog.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(Choose_button(dialog)->isEnabled());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(dialog.result(), static_cast<int>(QDialog::Accepted));
    QCOMPARE(dialog.Chosen_row(), std::optional<int>(chosen));
}

void TCatalog_table_dialog_test::Standard_chooser_answers_with_the_row_chosen_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TCatalog_table_dialog_test::Standard_chooser_answers_with_the_row_chosen()
{
    QFETCH(bool, choose);
    // Without the guard, the modal dialog opened by Choose is left for the timer below to answer.
    guard_.reset();  // this test answers the real dialog itself
    bool saw_dialog = false;
    QTimer dialog_answer;
    dialog_answer.setSingleShot(true);
    // Runs inside the modal loop that Choose starts. It makes given row 2 current, with no sort
    // applied, then presses Ok or Cancel. A failing QVERIFY here returns only from the lambda, so
    // saw_dialog is checked again afterwards.
    QObject::connect(&dialog_answer, &QTimer::timeout, [&] {
        auto* dialog = dynamic_cast<TCatalog_table_dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        saw_dialog = true;
        dialog->Table()->setCurrentIndex(dialog->Table()->model()->index(2, 0));
        const auto button = choose ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel;
        QTest::mouseClick(dialog->Buttons()->button(button), Qt::LeftButton);
    });
    // A zero-interval single shot fires only once an event loop runs, which here is the dialog's
    // own modal loop.
    dialog_answer.start(0);
    const std::optional<int> answer = TCatalog_dialog_chooser().Choose(nullptr, Rings());
    QVERIFY(saw_dialog);
    // Ok answers with the given row index 2; Cancel answers with an empty optional.
    QCOMPARE(answer, choose ? std::optional<int>(2) : std::nullopt);
}

// The note of the row chosen, here its source, stands whole below the table
// (cut short to the line, whole in its hint); the filter finds its text.
void TCatalog_table_dialog_test::Note_of_the_row_chosen_stands_below_the_table()
{
    TCatalog_listing rings = Rings();
    // The forty repeated letters make the note far wider than a 300-pixel dialog, so it must be
    // cut short.
    const QString long_source = QStringLiteral("A data set of many rings, file cores.csv, commit ") +
                                QString(40, QLatin1Char('f')) + QStringLiteral(", table 4, page 17");
    // One note for each given row, in the given order.
    rings.notes = {QStringLiteral("ГОСТ 14208"), long_source, QStringLiteral("ГОСТ 14208")};
    TCatalog_table_dialog dialog(rings, nullptr);
    dialog.resize(300, dialog.height());
    dialog.show();
    QApplication::processEvents();
    // The note has no hint until some row is current.
    QVERIFY(dialog.Note()->toolTip().isEmpty());
    dialog.Table()->setCurrentIndex(dialog.Table()->model()->index(1, 0));
    QCOMPARE(dialog.Note()->toolTip(), long_source);
    // The shown note carries the ellipsis mark and fits within the label's width, while the hint
    // keeps the whole text.
    QVERIFY(dialog.Note()->text().contains(QChar(0x2026)));
    QVERIFY(dialog.Note()->fontMetrics().horizontalAdvance(dialog.Note()->text()) <= dialog.Note()->width());
    dialog.Table()->setCurrentIndex(dialog.Table()->model()->index(0, 0));
    QCOMPARE(dialog.Note()->text(), QStringLiteral("ГОСТ 14208"));
    // "page 17" occurs only in row 1's note, so a match there shows that the filter searches notes
    // as well as cells.
    dialog.Filter()->setText(QStringLiteral("page 17"));
    QCOMPARE(Shown_names(dialog), QStringList{QStringLiteral("T 100/60/15")});
}

// A table wider and longer than any screen: the dialog stays inside the
// screen's free area (at 2× too, where the screen has half the room), and a
// cell too long for its column is cut short, whole in its hint.
void TCatalog_table_dialog_test::Dialog_fits_the_screen_with_long_texts_cut_short()
{
    // Headers and rows start empty and are filled below: 12 columns by 200 rows, each cell holding
    // the long text with its row number as the second member.
    TCatalog_listing wide{QStringLiteral("Finder_dialog"), QStringLiteral("Кольца"), {}, {}, {}, {}};
    const QString long_text = QStringLiteral("Запас над Pисп мал; ток треугольной составляющей велик; ") +
                              QStringLiteral("и ещё одно предупреждение, длиннее любой строки экрана");
    for (int column = 0; column < 12; ++column) {
        wide.headers << QStringLiteral("Столбец с длинным заголовком %1").arg(column);
    }
    for (int row = 0; row < 200; ++row) {
        std::vector<TCatalog_listing::TCell> cells;
        for (int column = 0; column < 12; ++column) {
            cells.push_back({long_text, row, {}});
        }
        wide.rows.push_back(cells);
    }
    TCatalog_table_dialog dialog(wide, nullptr);
    dialog.show();
    QApplication::processEvents();
    // availableGeometry is the screen minus the areas the desktop reserves, so the check covers
    // the frame as well as the contents.
    const QRect available = dialog.screen()->availableGeometry();
    QVERIFY2(dialog.frameGeometry().width() <= available.width(),
             qPrintable(QStringLiteral("%1 > %2").arg(dialog.frameGeometry().width()).arg(available.width())));
    QVERIFY2(dialog.frameGeometry().height() <= available.height(),
             qPrintable(QStringLiteral("%1 > %2").arg(dialog.frameGeometry().height()).arg(available.height())));
    const QModelIndex cell = dialog.Table()->model()->index(0, 0);
    // Column 0 ends up narrower than its text, yet the cell's ToolTipRole still returns the full
    // text, and header 3 offers its own full title as a hint.
    QVERIFY(dialog.Table()->columnWidth(0) < dialog.Table()->fontMetrics().horizontalAdvance(long_text));
    QCOMPARE(cell.data(Qt::ToolTipRole).toString(), long_text);
    QCOMPARE(dialog.Table()->model()->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(), wide.headers[3]);
}

// Runs every test slot of the class through QTest::qExec with the given command-line arguments and
// returns its result, which is zero when all pass.
int Run_catalog_table_dialog_test(int argc, char** argv)
{
    TCatalog_table_dialog_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "catalog_table_dialog_test.moc"
