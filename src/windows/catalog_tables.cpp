/*
 * Builds the listings of the catalogue dialogs (materials, rings and core candidates) as headers,
 * rows of cells, and one note per row naming its source. Rows and notes are pushed in step, so
 * notes[i] belongs to rows[i]. Each cell carries the text shown, a sort value and a hint. Numbers
 * show the window's separator but sort by their value; texts sort as texts. A value the catalogue
 * lacks shows the missing-value text and sorts as -1. Only the ring table fills the entries, which
 * lead each row back to the catalogue's order.
 */
#include "windows/catalog_tables.h"

#include "calc/calculation_message.h"
#include "calc/format_fixed.h"
#include "catalog/ring_figures.h"
#include "catalog/standard_wire.h"
#include "windows/classic_window.h"
#include "windows/window_texts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace ostrelta {

namespace {

using TCell = TCatalog_listing::TCell;

// A catalogue text (written with a point) with the window's separator.
QString Number_text(const std::string& text, const std::string& separator)
{
    // Every point is replaced, not only the first, so "0.56" with "," becomes "0,56"; the digits
    // stay those the source wrote.
    return QString::fromStdString(text).replace(QLatin1Char('.'), QString::fromStdString(separator));
}

TCell Text_cell(const std::string& text)
{
    const QString shown = QString::fromStdString(text);
    return {shown, shown, {}};
}

TCell Number_cell(const QString& text, double value)
{
    return {text, value, {}};
}

QStringList Headers(std::initializer_list<TWindow_text> columns)
{
    QStringList headers;
    for (TWindow_text column : columns) {
        headers << Window_text(column);
    }
    return headers;
}

TCell Missing_cell()
{
    // The sort value -1 puts a missing value below every non-negative figure of its column, so the
    // dashes gather at one end when sorted.
    return {Window_text(TWindow_text::Value_missing), -1.0, {}};
}

// A value the catalogue gives with its text; a dash where the source gives none.
TCell Catalog_value_cell(const std::string& text, float value, const std::string& separator)
{
    // An empty catalogue text counts as missing even when `value` holds a number; otherwise the
    // source's own text is shown and `value` sorts.
    return text.empty() ? Missing_cell() : Number_cell(Number_text(text, separator), value);
}

TCell Optional_cell(const std::optional<float>& value, const std::string& separator)
{
    if (!value) {
        return Missing_cell();
    }
    // Four significant digits in general notation: 0.39 stays "0.39" and 230 stays "230", while
    // 12345 would come out in exponent form.
    return Number_cell(Number_text(QString::number(*value, 'g', 4).toStdString(), separator), *value);
}

TCell Loss_data_cell(TLoss_data status)
{
    const TWindow_text id = status == TLoss_data::Checked     ? TWindow_text::Loss_data_checked
                            : status == TLoss_data::Unchecked ? TWindow_text::Loss_data_unchecked
                            : status == TLoss_data::Disputed  ? TWindow_text::Loss_data_disputed
                                                              : TWindow_text::Loss_data_none;
    const QString text = Window_text(id);
    return {text, text, {}};
}

// A figure with `digits` significant digits, in fixed notation, with the separator.
TCell Significant_cell(double value, int digits, const std::string& separator)
{
    // Worked: 0.0456 with three digits gives floor(log10) = -2 and 3 - 1 + 2 = 4 decimals,
    // "0.0456"; 123.4 gives magnitude 2 and no decimals, "123". Decimals never go below 0, so
    // 12345 shows whole. Zero or a negative value takes magnitude 0, which keeps the logarithm
    // away from it.
    const int magnitude = value > 0 ? static_cast<int>(std::floor(std::log10(value))) : 0;
    const int decimals = std::max(0, digits - 1 - magnitude);
    return Number_cell(Number_text(QString::number(value, 'f', decimals).toStdString(), separator), value);
}

QString Source_note(const std::string& source)
{
    return Window_text(TWindow_text::Catalog_source_line).arg(QString::fromStdString(source));
}

QString Dimensions(const TCore_ring& ring, const std::string& separator)
{
    return Window_text(TWindow_text::Dimensions_text)
        .arg(Number_text(ring.D_outer_text, separator), Number_text(ring.d_inner_text, separator),
             Number_text(ring.h_height_text, separator));
}

// The margin of the overall power over the power used, in per cent.
double Margin_pct(const TDesign_results& results)
{
    // Worked: P_overall 120 over P_used 100 gives (1.2 - 1) × 100 = 20 per cent; a negative result
    // means the overall power falls short of the power used.
    return (static_cast<double>(results.P_overall) / static_cast<double>(results.P_used) - 1.0) * 100.0;
}

// d1 to three decimals, rounded up: d1 is the least diameter the wire may
// have, so the text shown is never below it, and the standard wire beside it
// (the thinnest at or above d1) is the thinnest at or above the text. The
// thousandth of a thousandth taken off keeps a diameter that is a decimal
// of three places in float (0.56 is 0.560000002) at its own text.
TCell Diameter_cell(float d1, const std::string& separator)
{
    // Worked: d1 = 0.5601 gives ceil(560.1 - 0.001) = 561, shown "0.561"; d1 = 0.56f gives
    // ceil(560.000002 - 0.001) = 560, shown "0.560". The cell sorts by d1 itself.
    const double rounded_up = std::ceil(static_cast<double>(d1) * 1000 - 1e-3) / 1000;
    return Number_cell(Number_text(QString::number(rounded_up, 'f', 3).toStdString(), separator), d1);
}

TCell Standard_wire_cell(float d1, const std::string& separator)
{
    const auto wire = Standard_wire_for(d1);
    // With no standard wire for this d1, the cell shows the same dash and -1 sort value as a
    // missing catalogue value.
    if (!wire) {
        return {Window_text(TWindow_text::Value_missing), -1.0, {}};
    }
    const QString diameter = Number_text(wire->iec_text, separator);
    // The IEC diameter is shown with the AWG number when the wire has one, and the cell sorts by
    // the IEC diameter rather than by d1.
    const QString text = wire->awg ? Window_text(TWindow_text::Standard_wire_with_awg).arg(diameter).arg(*wire->awg)
                                   : Window_text(TWindow_text::Standard_wire_without_awg).arg(diameter);
    return Number_cell(text, static_cast<double>(wire->iec_diameter));
}

// The gist of a warning, for a cell of the table; the message itself is its hint.
QString Short_warning(TCalculation_message warning)
{
    // Only two warnings have short texts of their own; any other shows its full message in the
    // cell as well as in the hint.
    switch (warning) {
    case TCalculation_message::Overall_margin_low: return Window_text(TWindow_text::Warning_margin_low);
    case TCalculation_message::Triangular_current_high: return Window_text(TWindow_text::Warning_triangular_current);
    default: return Qt_text(Message_text(warning));
    }
}

TCell Warnings_cell(const std::vector<TCalculation_message>& warnings)
{
    QStringList gists;
    QStringList messages;
    for (TCalculation_message warning : warnings) {
        gists << Short_warning(warning);
        messages << Qt_text(Message_text(warning));
    }
    // The cell sorts by the number of warnings, so rows with none come first in ascending order
    // and show an empty text.
    return {gists.join(QStringLiteral("; ")), static_cast<int>(warnings.size()), messages.join(QLatin1Char('\n'))};
}

}  // namespace

TCatalog_listing Material_table(const std::vector<TFerrite_material>& materials, const std::string& separator)
{
    TCatalog_listing table{
        QStringLiteral("Material_dialog"),
        Window_text(TWindow_text::Material_dialog_title),
        Headers({TWindow_text::Column_maker, TWindow_text::Column_name, TWindow_text::Column_B_sat_25,
                 TWindow_text::Column_B_sat_100, TWindow_text::Column_mu, TWindow_text::Column_curie,
                 TWindow_text::Column_loss_data}),
        {},
        {},
        {}};
    for (const TFerrite_material& material : materials) {
        table.rows.push_back({Text_cell(material.maker), Text_cell(material.name),
                              Optional_cell(material.B_sat_25C, separator),
                              Catalog_value_cell(material.B_sat_text, material.B_sat, separator),
                              Catalog_value_cell(material.mu_initial_text, material.mu_initial, separator),
                              Optional_cell(material.curie_C, separator), Loss_data_cell(material.loss_data)});
        // The note is pushed together with its row, which keeps their indices equal.
        table.notes.push_back(Source_note(material.source));
    }
    return table;
}

// Sc, So and lср to three significant digits, Ve too; AL to the nH.
TCatalog_listing Core_table(const std::vector<TCore_ring>& cores, const std::string& separator,
                            std::optional<double> mu)
{
    TCatalog_listing table{
        QStringLiteral("Core_dialog"),
        Window_text(TWindow_text::Core_dialog_title),
        Headers({TWindow_text::Column_name, TWindow_text::Column_dimensions, TWindow_text::Column_S_core,
                 TWindow_text::Column_S_window, TWindow_text::Column_l_mean, TWindow_text::Column_V_e}),
        {},
        {},
        {}};
    // Without mu the table keeps six columns, and no row gets an AL cell, so headers and rows stay
    // the same width.
    if (mu) {
        table.headers << Window_text(TWindow_text::Column_AL)
                             .arg(Number_text(QString::number(*mu, 'g', 6).toStdString(), separator));
    }
    // entries[rank] is the catalogue index of the ring shown at row rank; the rows are built in
    // this size order.
    table.entries = Rings_by_size(cores);
    for (std::size_t rank = 0; rank < table.entries.size(); ++rank) {
        const TCore_ring& ring = cores[table.entries[rank]];
        TCell name = Text_cell(ring.name);
        // The hint gives the name and then each alias after ", "; a ring without aliases shows
        // just its name.
        name.tip = name.text;
        for (const std::string& alias : ring.aliases) {
            name.tip += QStringLiteral(", ") + QString::fromStdString(alias);
        }
        const TRing_figures figures = Ring_figures(ring);
        std::vector<TCell> row = {
            name,
            // The dimensions sort as the rows first come: by D, d, then h.
            Number_cell(Dimensions(ring, separator), static_cast<double>(rank)),
            Significant_cell(figures.S_core_cm2, 3, separator), Significant_cell(figures.S_window_cm2, 3, separator),
            Significant_cell(figures.l_mean_cm, 3, separator), Significant_cell(figures.V_e_cm3, 3, separator)};
        if (mu) {
            const double factor = Inductance_factor_nH(figures, *mu);
            row.push_back(Number_cell(QString::number(factor, 'f', 0), factor));
        }
        table.rows.push_back(std::move(row));
        table.notes.push_back(Source_note(ring.source));
    }
    return table;
}

TCatalog_listing Candidate_table(const std::vector<TCore_candidate>& candidates, const std::string& separator)
{
    TCatalog_listing table{
        QStringLiteral("Finder_dialog"),
        Window_text(TWindow_text::Finder_dialog_title),
        Headers({TWindow_text::Column_name, TWindow_text::Column_dimensions, TWindow_text::Column_V_e,
                 TWindow_text::Column_P_overall, TWindow_text::Column_margin, TWindow_text::Column_w1,
                 TWindow_text::Column_d1, TWindow_text::Column_standard_wire, TWindow_text::Column_warnings}),
        {},
        {},
        {}};
    for (const TCore_candidate& candidate : candidates) {
        // Each candidate's report must hold an outcome and texts, both used here without a check.
        const TDesign_results& results = candidate.report.outcome->results;
        const TResult_texts& texts = *candidate.report.texts;
        const double margin = Margin_pct(results);
        // The overall power and w1 show the report's own texts but sort by their values in the
        // results.
        const auto text = [&](TResult_row row) { return QString::fromStdString(texts.Text(row)); };
        table.rows.push_back(
            {Text_cell(candidate.core.name),
             Number_cell(Dimensions(candidate.core, separator), candidate.core.Volume()),
             Significant_cell(Ring_figures(candidate.core).V_e_cm3, 3, separator),
             Number_cell(text(TResult_row::P_overall), results.P_overall),
             Number_cell(QString::fromStdString(Format_fixed(static_cast<float>(margin), 10, 1, separator)), margin),
             Number_cell(text(TResult_row::w1), results.w1), Diameter_cell(results.d1, separator),
             Standard_wire_cell(results.d1, separator), Warnings_cell(candidate.report.outcome->warnings)});
        table.notes.push_back(Source_note(candidate.core.source));
    }
    return table;
}

}  // namespace ostrelta
