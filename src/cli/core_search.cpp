#include "cli/core_search.h"

#include "calc/calculation_message.h"
#include "calc/format_fixed.h"
#include "catalog/report_wires.h"
#include "cli/catalog_listing.h"
#include "cli/cli_texts.h"
#include "cli/json_report.h"
#include "cli/json_writer.h"
#include "cli/plain_report.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <string>

namespace ostrelta {

namespace {

std::string Text(TCli_text id)
{
    return std::string(Cli_text(id));
}

// The overall power's margin over the used power, in whole per cent.
std::string Margin_text(const TDesign_results& results, std::string_view separator)
{
    if (!(results.P_used > 0) || !std::isfinite(results.P_overall)) {
        return Text(TCli_text::Not_given);
    }
    const double margin = (static_cast<double>(results.P_overall) / results.P_used - 1) * 100;
    return Format_fixed(static_cast<float>(margin), 10, 0, separator);
}

std::string Wire_text(float diameter, std::string_view separator)
{
    const std::optional<TReport_wire> wire = Report_wire_for(diameter);
    if (!wire) {
        return Text(TCli_text::Standard_wire_none);
    }
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), wire->iec_mm);
    const std::string iec =
        With_decimal_separator(error == std::errc() ? std::string_view(digits.data(), end) : "", separator);
    if (!wire->awg) {
        return Cli_text_with(TCli_text::Standard_wire_iec_only, iec);
    }
    return Cli_text_with(TCli_text::Standard_wire_iec_and_awg, iec, *wire->awg);
}

std::string Size_text(const TDesign& design)
{
    const auto text = [&](TInput_field field) { return design.texts[static_cast<std::size_t>(Field_index(field))]; };
    return text(TInput_field::D_outer) + " × " + text(TInput_field::d_inner) + " × " + text(TInput_field::h_height);
}

// The row of a candidate in the table; its warnings are numbered in
// `numbered`, each once in the order first raised.
std::vector<std::string> Candidate_row(const TRing_trial& trial, std::vector<TCalculation_message>& numbered)
{
    const TDesign_results& results = trial.report.outcome->results;
    const TResult_texts& texts = *trial.report.texts;
    const std::string& separator = trial.design.separator;
    std::string raised;
    for (const TCalculation_message warning : trial.report.outcome->warnings) {
        auto seen = std::find(numbered.begin(), numbered.end(), warning);
        if (seen == numbered.end()) {
            numbered.push_back(warning);
            seen = std::prev(numbered.end());
        }
        raised += raised.empty() ? "" : ", ";
        raised += std::to_string(seen - numbered.begin() + 1);
    }
    return {trial.core->name,
            Size_text(trial.design),
            texts.Text(TResult_row::P_overall),
            Margin_text(results, separator),
            texts.Text(TResult_row::w1),
            texts.Text(TResult_row::d1),
            Wire_text(results.d1, separator),
            raised.empty() ? Text(TCli_text::Not_given) : raised};
}

}  // namespace

std::optional<TDesign_report> Write_core_search(std::ostream& out, const TDesign& design,
                                                const std::vector<TCore_ring>& rings)
{
    const std::vector<std::string> heading{Text(TCli_text::Name_column),          Text(TCli_text::Size_column),
                                           Text(TCli_text::Overall_power_column), Text(TCli_text::Margin_column),
                                           Text(TCli_text::Turns_column),         Text(TCli_text::Primary_wire_column),
                                           Text(TCli_text::Standard_wire_column), Text(TCli_text::Warnings_column)};
    // The first run measures the columns, the second writes the rows: the
    // calculation is the same both times, and holding every row instead
    // would let the memory grow with the catalogue.
    TColumn_widths widths;
    widths.Measure(heading);
    std::vector<TCalculation_message> numbered;
    TCore_search search;
    Try_cores(design, rings, nullptr, [&](TRing_trial&& trial) {
        if (trial.verdict == TRing_verdict::Candidate) {
            widths.Measure(Candidate_row(trial, numbered));
        }
        search.Tally(trial);
    });
    if (search.rejected_on_every_ring) {
        Write_plain_report(out, *search.rejected_on_every_ring);
        return std::move(search.rejected_on_every_ring);
    }
    if (search.Count(TRing_verdict::Candidate) == 0) {
        out << Cli_text(TCli_text::No_ring_works) << '\n';
        return std::nullopt;
    }
    widths.Write(out, heading);
    numbered.clear();
    Try_cores(design, rings, nullptr, [&](TRing_trial&& trial) {
        if (trial.verdict == TRing_verdict::Candidate) {
            widths.Write(out, Candidate_row(trial, numbered));
        }
    });
    if (numbered.empty()) {
        return std::nullopt;
    }
    out << '\n' << Cli_text(TCli_text::Search_warnings_heading) << '\n';
    for (std::size_t i = 0; i < numbered.size(); ++i) {
        out << i + 1 << ". " << Message_text(numbered[i]) << '\n';
    }
    return std::nullopt;
}

std::optional<TDesign_report> Write_json_core_search(std::ostream& out, const TDesign& design,
                                                     const std::vector<TCore_ring>& rings)
{
    std::string text;
    TJson_writer writer(text, 2);
    // The text written so far goes out after each ring, so that only one
    // ring's entry is held at a time.
    const auto pass_on = [&] {
        writer.Flush();
        out << text;
        text.clear();
    };
    writer.Begin_object();
    writer.Key("candidates");
    writer.Begin_array();
    TCore_search search;
    Try_cores(design, rings, nullptr, [&](TRing_trial&& trial) {
        if (trial.verdict == TRing_verdict::Candidate) {
            writer.Begin_object();
            writer.Key("core");
            Write_json_value(writer, Json_core(*trial.core));
            writer.Key("fields");
            writer.Begin_object();
            for (const TInput_field field : Toroid_fields) {
                writer.Key(Field_name(field));
                writer.String(trial.design.texts[static_cast<std::size_t>(Field_index(field))]);
            }
            writer.End_object();
            writer.Key("report");
            Write_json_report(writer, trial.report);
            writer.End_object();
            pass_on();
        }
        search.Tally(trial);
    });
    writer.End_array();
    if (search.rejected_on_every_ring) {
        writer.Key("rejection");
        writer.String(search.rejected_on_every_ring->rejection);
    }
    writer.End_object();
    pass_on();
    out << '\n';
    return std::move(search.rejected_on_every_ring);
}

}  // namespace ostrelta
