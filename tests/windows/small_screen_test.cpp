// The catalogue dialogs on a small screen scaled twice (run by CTest with
// QT_SCALE_FACTOR=2 on a screen of 1024 × 600 device pixels, so 512 × 300
// logical): each dialog of the shipped catalogue, the ferrites, the rings
// and the finder's rings for the worked example, stays inside the screen's
// free area.

#include "catalog/catalog.h"
#include "catalog/core_finder.h"
#include "input/field_texts.h"
#include "windows/catalog_table_dialog.h"
#include "windows/catalog_tables.h"
#include "windows/classic_look.h"

#include <QApplication>
#include <QScreen>
#include <QTest>

#include <vector>

Q_DECLARE_METATYPE(ostrelta::TCatalog_listing)

namespace ostrelta::testing {

class TSmall_screen_test : public QObject {
    Q_OBJECT

private slots:
    void Catalogue_dialogs_fit_the_screen_data();
    void Catalogue_dialogs_fit_the_screen();
};

void TSmall_screen_test::Catalogue_dialogs_fit_the_screen_data()
{
    static const TCatalog catalog = Load_catalog(std::nullopt);
    static const std::vector<TCore_candidate> candidates =
        Find_cores({TConverter_topology::Bridge, ".", TCore_entry_mode::Toroidal, Example_field_texts(".")},
                   catalog.cores)
            .candidates;
    QTest::addColumn<TCatalog_listing>("table");
    QTest::newRow("ferrites") << Material_table(catalog.materials, ".");
    QTest::newRow("rings") << Core_table(catalog.cores, ".", 2000.0);
    QTest::newRow("finder") << Candidate_table(candidates, ".");
}

void TSmall_screen_test::Catalogue_dialogs_fit_the_screen()
{
    QFETCH(TCatalog_listing, table);
    QVERIFY(!table.rows.empty());
    TCatalog_table_dialog dialog(table, nullptr);
    dialog.show();
    QApplication::processEvents();
    const QRect available = dialog.screen()->availableGeometry();
    const QString sizes = QStringLiteral("%1×%2 on %3×%4")
                              .arg(dialog.frameGeometry().width())
                              .arg(dialog.frameGeometry().height())
                              .arg(available.width())
                              .arg(available.height());
    QVERIFY2(dialog.frameGeometry().width() <= available.width(), qPrintable(sizes));
    QVERIFY2(dialog.frameGeometry().height() <= available.height(), qPrintable(sizes));
    // Nor can the user make it larger than the screen, or need to.
    QVERIFY2(dialog.minimumSizeHint().width() <= available.width(), qPrintable(sizes));
    QVERIFY2(dialog.minimumSizeHint().height() <= available.height(), qPrintable(sizes));
}

}  // namespace ostrelta::testing

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ostrelta::Apply_classic_look(application);
    ostrelta::testing::TSmall_screen_test test;
    return QTest::qExec(&test, argc, argv);
}

#include "small_screen_test.moc"
