// The explorer offscreen: its run in the background streaming into the table
// and the plot, cancelling it, its filters, a candidate chosen into the
// window's fields, the frequency sweep and the exports.

#include "catalog/catalog.h"
#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/catalog_commands.h"
#include "windows/design_session.h"
#include "windows/explorer_dialog.h"
#include "windows/explorer_export.h"
#include "windows/explorer_plots.h"
#include "windows/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <tuple>

namespace ostrelta::testing {

namespace {

const TCatalog& Shipped_catalog()
{
    static const TCatalog catalog = Load_catalog(std::nullopt);
    return catalog;
}

// The worked example's design as a window holds it.
TDesign Example_design()
{
    TWindow_under_test w(TConverter_topology::Bridge);
    w.Window().Fill_example();
    return w.Window().Design();
}

// Runs the dialog's filters to the end.
void Run_to_end(TExplorer_dialog& dialog)
{
    dialog.Start();
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Running(), 20000);
}

// Every candidate the table lists has its point on the plot, at its core
// volume and total loss, and the plot has no other.
void Verify_plot_matches_table(const TExplorer_dialog& dialog)
{
    std::vector<std::size_t> listed = dialog.Listed_candidates();
    std::sort(listed.begin(), listed.end());
    auto points = dialog.Plot()->Points();
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QCOMPARE(points.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const TExplore_candidate& c = dialog.Candidates().at(listed[i]);
        QCOMPARE(points[i].first, listed[i]);
        QCOMPARE(points[i].second, QPointF(c.volume_cm3, c.total_loss_W));
    }
}

}  // namespace

class TExplorer_dialog_test : public QObject {
    Q_OBJECT

private slots:
    void init() { guard_ = std::make_unique<TModal_guard>(); }
    void cleanup() { guard_.reset(); }

    void First_results_show_soon_and_the_run_completes();
    void Plot_points_equal_the_table_rows_data();
    void Plot_points_equal_the_table_rows();
    void Cancelled_run_stops_at_once_and_stays_consistent();
    void Filters_choose_rings_ferrites_and_limit();
    void Unknown_ferrite_is_told_and_nothing_runs();
    void Sweep_recalculates_from_a_quarter_to_four_times_f();
    void Choosing_a_candidate_fills_the_fields_and_lowers_the_curtain();
    void Table_exports_as_csv_in_the_order_listed();
    void Csv_numbers_use_a_point_and_texts_are_quoted();
    void Plots_export_as_png_and_svg();

private:
    std::unique_ptr<TModal_guard> guard_;
};

void TExplorer_dialog_test::First_results_show_soon_and_the_run_completes()
{
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    dialog.show();
    // The best of three runs, so that a machine busy with other work for a
    // moment does not decide it; a slow window is slow in all three.
    double first_ms = 1e9;
    for (int run = 0; run < 3 && first_ms >= 100; ++run) {
        Run_to_end(dialog);
        QVERIFY(dialog.First_result_ms().has_value());
        qInfo("explorer: first candidate in the table after %.1f ms (ring %u of %zu); the whole run %.1f ms",
              *dialog.First_result_ms(), dialog.Candidates().front().at.ring, dialog.Request()->rings.size(),
              dialog.Run_ms().value_or(-1));
        first_ms = std::min(first_ms, *dialog.First_result_ms());
    }
    QVERIFY2(first_ms < 100, "the first results show within 100 ms");
    const TExplore_tally& tally = dialog.Tally();
    QVERIFY(!tally.cancelled);
    QCOMPARE(tally.done, tally.combinations);
    QCOMPARE(tally.combinations, dialog.Request()->Combination_count());
    QCOMPARE(dialog.Candidates().size(), tally.Count(TExplore_verdict::Candidate));
    QCOMPARE(dialog.Table()->model()->rowCount(), static_cast<int>(dialog.Candidates().size()));
    QVERIFY(!dialog.Candidates().empty());
    QCOMPARE(dialog.Progress()->value(), dialog.Progress()->maximum());
    QVERIFY(!dialog.Cancel_button()->isEnabled());
    // The same candidates, front and all, as the explorer run in one piece.
    const TExplore_result whole = Explore(*dialog.Request());
    QCOMPARE(dialog.Candidates().size(), whole.candidates.size());
    for (std::size_t i = 0; i < whole.candidates.size(); ++i) {
        QCOMPARE(dialog.Candidates()[i].at.index, whole.candidates[i].at.index);
        QCOMPARE(dialog.Candidates()[i].pareto, whole.candidates[i].pareto);
    }
}

void TExplorer_dialog_test::Plot_points_equal_the_table_rows_data()
{
    QTest::addColumn<bool>("pareto_only");
    QTest::newRow("every candidate") << false;
    QTest::newRow("the front alone") << true;
}

void TExplorer_dialog_test::Plot_points_equal_the_table_rows()
{
    QFETCH(bool, pareto_only);
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    dialog.Pareto_only()->setChecked(pareto_only);
    Run_to_end(dialog);
    Verify_plot_matches_table(dialog);
    // Sorting the table changes neither.
    dialog.Table()->sortByColumn(8, Qt::DescendingOrder);
    Verify_plot_matches_table(dialog);
    std::size_t on_front = 0;
    for (const TExplore_candidate& c : dialog.Candidates()) {
        on_front += c.pareto ? 1 : 0;
    }
    QCOMPARE(dialog.Listed_candidates().size(), pareto_only ? on_front : dialog.Candidates().size());
    // The front's line goes through its points from the smallest core up,
    // each smaller core with a larger loss.
    const std::vector<QPointF> front = dialog.Plot()->Front_points();
    QCOMPARE(front.size(), on_front);
    for (std::size_t i = 1; i < front.size(); ++i) {
        QVERIFY(front[i].x() >= front[i - 1].x());
        QVERIFY(front[i].y() <= front[i - 1].y());
    }
    // Switching the filter afterwards gives the same as before the run.
    dialog.Pareto_only()->setChecked(!pareto_only);
    Verify_plot_matches_table(dialog);
}

void TExplorer_dialog_test::Cancelled_run_stops_at_once_and_stays_consistent()
{
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    auto request = std::get<TExplore_request>(dialog.Filtered_request());
    // Long enough to be stopped halfway: the catalogue at forty frequencies.
    for (int f = 20; f < 60; ++f) {
        request.frequencies_kHz.push_back(std::to_string(f));
    }
    dialog.Start(request);
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.Candidates().empty(), 5000);
    QVERIFY(dialog.Running());
    QElapsedTimer clock;
    clock.start();
    dialog.Cancel_button()->click();
    while (dialog.Running() && clock.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    const qint64 stopped_ms = clock.elapsed();
    qInfo("explorer: stopped %lld ms after the cancel", static_cast<long long>(stopped_ms));
    QVERIFY2(stopped_ms < 50, "a cancelled run stops within 50 ms");
    const TExplore_tally& tally = dialog.Tally();
    QVERIFY(tally.cancelled);
    QVERIFY(tally.done < tally.combinations);
    // Whatever was still queued has come in: the table holds exactly the
    // candidates of the rings finished, the plot the same.
    QCoreApplication::processEvents();
    QCOMPARE(dialog.Candidates().size(), tally.Count(TExplore_verdict::Candidate));
    QCOMPARE(dialog.Table()->model()->rowCount(), static_cast<int>(dialog.Candidates().size()));
    Verify_plot_matches_table(dialog);
    QVERIFY(dialog.Status()->text().contains(QString::number(tally.done)));
    QVERIFY(!dialog.Cancel_button()->isEnabled());
    // A new run after it starts from nothing.
    Run_to_end(dialog);
    QVERIFY(!dialog.Tally().cancelled);
    QCOMPARE(dialog.Candidates().size(), dialog.Tally().Count(TExplore_verdict::Candidate));
}

void TExplorer_dialog_test::Filters_choose_rings_ferrites_and_limit()
{
    // The candidates of the whole catalogue, then those of two ferrites, a
    // range of D and a lower limit: the same pairs as the whole run's that
    // meet the three.
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    Run_to_end(dialog);
    struct TPair {
        std::string ring;
        std::string material;
        float D;
        double temperature_C;
        bool operator<(const TPair& other) const
        {
            return std::tie(ring, material) < std::tie(other.ring, other.material);
        }
    };
    const auto pairs = [&dialog] {
        std::vector<TPair> pairs;
        for (const TExplore_candidate& c : dialog.Candidates()) {
            const TCore_ring& ring = dialog.Request()->rings[c.at.ring];
            pairs.push_back(
                {ring.name, dialog.Request()->materials[c.at.material].name, ring.D_outer, c.temperature_C});
        }
        std::sort(pairs.begin(), pairs.end());
        return pairs;
    };
    const std::vector<TPair> all = pairs();
    QVERIFY(all.size() > 4);
    std::vector<double> temperatures;
    std::vector<float> diameters;
    for (const TPair& pair : all) {
        temperatures.push_back(pair.temperature_C);
        diameters.push_back(pair.D);
    }
    std::sort(temperatures.begin(), temperatures.end());
    std::sort(diameters.begin(), diameters.end());
    const double limit = std::round(temperatures[temperatures.size() * 3 / 4]);
    const double d_from = std::floor(diameters.front());
    const double d_to = std::ceil(diameters[diameters.size() / 2]);
    const std::set<std::string> materials{all.front().material, all.back().material};
    QStringList names;
    for (const std::string& name : materials) {
        names << QString::fromStdString(name).toLower();  // names are matched as the catalogue matches them
    }
    std::vector<TPair> expected;
    for (const TPair& pair : all) {
        if (materials.count(pair.material) != 0 && pair.D >= d_from && pair.D <= d_to && pair.temperature_C <= limit) {
            expected.push_back(pair);
        }
    }
    QVERIFY(!expected.empty());

    dialog.Materials()->setText(names.join(QStringLiteral(", ")));
    dialog.D_from()->setValue(d_from);
    dialog.D_to()->setValue(d_to);
    dialog.Limit()->setValue(limit);
    Run_to_end(dialog);
    QCOMPARE(dialog.Request()->materials.size(), materials.size());
    QCOMPARE(dialog.Request()->setup.temperature_limit_C, limit);
    const std::vector<TPair> filtered = pairs();
    QCOMPARE(filtered.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(filtered[i].ring, expected[i].ring);
        QCOMPARE(filtered[i].material, expected[i].material);
    }
}

void TExplorer_dialog_test::Unknown_ferrite_is_told_and_nothing_runs()
{
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    dialog.Materials()->setText(QStringLiteral("N87,Unobtainium"));
    dialog.Start_button()->click();
    QVERIFY(!dialog.Running());
    QVERIFY(dialog.Request() == nullptr);
    QCOMPARE(dialog.Status()->text(),
             Window_text(TWindow_text::Explorer_unknown_materials).arg(QStringLiteral("Unobtainium")));
    dialog.D_from()->setValue(500);
    dialog.Materials()->clear();
    dialog.Start_button()->click();
    QCOMPARE(dialog.Status()->text(), Window_text(TWindow_text::Explorer_no_rings));
}

void TExplorer_dialog_test::Sweep_recalculates_from_a_quarter_to_four_times_f()
{
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    Run_to_end(dialog);
    const TExplore_candidate& c = dialog.Candidates().front();
    const std::vector<TSweep_point> sweep = Frequency_sweep(*dialog.Request(), c);
    QCOMPARE(sweep.size(), 33u);
    const double f_kHz = c.f_Hz / 1000.0;
    QVERIFY(std::abs(sweep.front().f_kHz - f_kHz / 4) < 1e-9);
    QVERIFY(std::abs(sweep.back().f_kHz - f_kHz * 4) < 1e-9);
    // The middle point is the candidate itself.
    QVERIFY(sweep[16].figures.has_value());
    QCOMPARE(sweep[16].verdict, TExplore_verdict::Candidate);
    QCOMPARE(sweep[16].figures->core_loss_W, c.core_loss_W);
    QCOMPARE(sweep[16].figures->temperature_C, c.temperature_C);
    // The plot of the row chosen has exactly the points with figures.
    dialog.Choose_candidate(0);
    std::size_t with_figures = 0;
    for (const TSweep_point& point : sweep) {
        QCOMPARE(point.figures.has_value(), Has_figures(point.verdict));
        with_figures += point.figures ? 1 : 0;
    }
    const auto curves = dialog.Sweep()->Curves();
    QCOMPARE(curves.size(), 3u);
    for (const auto& curve : curves) {
        QCOMPARE(curve.size(), with_figures);
    }
    QCOMPARE(dialog.Plot()->Points().size(), dialog.Candidates().size());
}

void TExplorer_dialog_test::Choosing_a_candidate_fills_the_fields_and_lowers_the_curtain()
{
    guard_.reset();  // the explorer is a window-modal dialog of its own
    TWindow_under_test w(TConverter_topology::Bridge);
    w.Window().Catalog_commands()->Set_loader([] { return Shipped_catalog(); });
    w.Window().Fill_example();
    w.Window().Calculate();
    QVERIFY(!w.Curtain_down());
    const QStringList before = w.Texts();

    w.Item("Explore")->trigger();
    auto* dialog = w.Window().findChild<TExplorer_dialog*>();
    QVERIFY(dialog != nullptr);
    QVERIFY(dialog->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog->Running(), 20000);
    QVERIFY(!dialog->Choose_button()->isEnabled());
    // The largest ring on the list, so that D, d and h all change.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < dialog->Candidates().size(); ++i) {
        if (dialog->Candidates()[i].volume_cm3 > dialog->Candidates()[chosen].volume_cm3) {
            chosen = i;
        }
    }
    dialog->Choose_candidate(chosen);
    QVERIFY(dialog->Choose_button()->isEnabled());
    const TExplore_candidate c = dialog->Candidates()[chosen];
    const TCore_ring ring = dialog->Request()->rings[c.at.ring];
    const TFerrite_material material = dialog->Request()->materials[c.at.material];
    const std::string separator = w.Window().Design().separator;
    QTest::mouseClick(dialog->Choose_button(), Qt::LeftButton);

    const auto field = [&](TInput_field f) { return w.Texts().at(Field_index(f)); };
    const auto separated = [&](const std::string& text) {
        return QString::fromStdString(text).replace(QLatin1Char('.'), QString::fromStdString(separator));
    };
    QCOMPARE(field(TInput_field::D_outer), separated(ring.D_outer_text));
    QCOMPARE(field(TInput_field::d_inner), separated(ring.d_inner_text));
    QCOMPARE(field(TInput_field::h_height), separated(ring.h_height_text));
    // A value the catalogue does not give leaves its field as it was.
    QCOMPARE(field(TInput_field::B_sat),
             material.Has_B_sat() ? separated(material.B_sat_text) : before.at(Field_index(TInput_field::B_sat)));
    QCOMPARE(field(TInput_field::mu_eff), material.Has_mu_initial() ? separated(material.mu_initial_text)
                                                                    : before.at(Field_index(TInput_field::mu_eff)));
    QCOMPARE(field(TInput_field::U_supply), before.at(Field_index(TInput_field::U_supply)));
    QVERIFY(w.Curtain_down());
    // The build setup now names the ferrite, and keeps the rest.
    QCOMPARE(w.Window().Document().Build_setup().material, std::optional<std::string>(material.name));
    QTRY_VERIFY(w.Window().findChild<TExplorer_dialog*>() == nullptr);
}

void TExplorer_dialog_test::Table_exports_as_csv_in_the_order_listed()
{
    const TLanguage_scope russian(TLanguage::Russian);
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    Run_to_end(dialog);
    dialog.Table()->sortByColumn(9, Qt::AscendingOrder);  // coolest first
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("candidates.csv"));
    QVERIFY(dialog.Save_table(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), static_cast<qsizetype>(dialog.Candidates().size() + 2));  // header, rows, end
    QCOMPARE(lines.front(), QByteArray("ring,material,f_kHz,volume_cm3,power_margin_pct,w1,core_loss_W,"
                                       "copper_loss_W,total_loss_W,temperature_C,efficiency_pct,pareto"));
    QVERIFY(lines.back().isEmpty());
    double last_temperature = -1000;
    const std::vector<std::size_t> listed = dialog.Listed_candidates();
    for (std::size_t row = 0; row < listed.size(); ++row) {
        const TExplore_candidate& c = dialog.Candidates()[listed[row]];
        const QList<QByteArray> cells = lines.at(static_cast<qsizetype>(row + 1)).split(',');
        QCOMPARE(cells.size(), 12);
        QCOMPARE(QString::fromUtf8(cells[0]), QString::fromStdString(dialog.Request()->rings[c.at.ring].name));
        QCOMPARE(cells[9].toDouble(), c.temperature_C);
        QVERIFY(cells[9].toDouble() >= last_temperature);
        last_temperature = cells[9].toDouble();
        QCOMPARE(cells[11], QByteArray(c.pareto ? "1" : "0"));
    }
}

void TExplorer_dialog_test::Csv_numbers_use_a_point_and_texts_are_quoted()
{
    TExplore_request request;
    request.design.separator = ",";
    request.rings = {TCore_ring{"К40×25×11", {}, 40, 25, 11, "40", "25", "11", "ГОСТ"},
                     TCore_ring{"Ring \"A\", big", {}, 60, 30, 20, "60", "30", "20", "user"}};
    request.materials = {TFerrite_material{}};
    request.materials[0].name = "N87";
    TExplore_candidate a;
    a.at.ring = 0;
    a.f_Hz = 50000;
    a.volume_cm3 = 8.25;
    a.power_margin_pct = 120.5;
    a.w1 = 12.5F;
    a.core_loss_W = 0.125;
    a.copper_loss_W = 0.5;
    a.total_loss_W = 0.625;
    a.temperature_C = 61.25;
    a.efficiency_pct = 99.5;
    a.pareto = true;
    TExplore_candidate b = a;
    b.at.ring = 1;
    b.pareto = false;
    const std::vector<TExplore_candidate> candidates{a, b};
    const std::vector<std::size_t> rows{1, 0};
    QCOMPARE(QString::fromStdString(Explorer_csv(request, candidates, rows)),
             QString::fromUtf8("ring,material,f_kHz,volume_cm3,power_margin_pct,w1,core_loss_W,copper_loss_W,"
                               "total_loss_W,temperature_C,efficiency_pct,pareto\n"
                               "\"Ring \"\"A\"\", big\",N87,50,8.25,120.5,12.5,0.125,0.5,0.625,61.25,99.5,0\n"
                               "К40×25×11,N87,50,8.25,120.5,12.5,0.125,0.5,0.625,61.25,99.5,1\n"));
}

void TExplorer_dialog_test::Plots_export_as_png_and_svg()
{
    TExplorer_dialog dialog(Shipped_catalog(), Example_design(), TBuild_setup{}, nullptr);
    dialog.show();
    Run_to_end(dialog);
    QTemporaryDir folder;
    const QString png = folder.filePath(QStringLiteral("plot.png"));
    const QString svg = folder.filePath(QStringLiteral("plot.svg"));
    QVERIFY(dialog.Save_plot(png));
    QVERIFY(dialog.Save_plot(svg));
    const QImage image(png);
    QVERIFY(!image.isNull());
    QVERIFY(image.width() >= dialog.Plot()->width());
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<svg"));
    QVERIFY(text.contains("</svg>"));
    QVERIFY(!dialog.Save_plot(folder.filePath(QStringLiteral("missing/plot.png"))));
}

int Run_explorer_dialog_test(int argc, char** argv)
{
    TExplorer_dialog_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "explorer_dialog_test.moc"
