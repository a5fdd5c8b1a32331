#include "cli/explore_output.h"

#include "build/build_report.h"
#include "calc/calculation_message.h"
#include "cli/catalog_listing.h"
#include "cli/cli_texts.h"
#include "cli/json_writer.h"

#include <cmath>
#include <string>

namespace ostrelta {

std::vector<std::size_t> Listed_candidates(const TExplore_result& result, TRank_key key, bool pareto_only)
{
    std::vector<std::size_t> listed;
    for (const std::size_t position : Ranked(result.candidates, key)) {
        if (!pareto_only || result.candidates[position].pareto) {
            listed.push_back(position);
        }
    }
    return listed;
}

namespace {

// The numbers of a set of flags, from bit 0 up.
template <typename Each>
void For_each_bit(std::uint32_t bits, Each each)
{
    for (unsigned k = 0; k < 32; ++k) {
        if ((bits & (1U << k)) != 0) {
            each(k);
        }
    }
}

void Write_candidate(TJson_writer& w, const TExplore_request& request, const TExplore_candidate& c)
{
    const TCore_ring& ring = request.rings[c.at.ring];
    w.Begin_object();
    w.Key("ring");
    w.String(ring.name);
    w.Key("D_outer");
    w.Number(ring.D_outer);
    w.Key("d_inner");
    w.Number(ring.d_inner);
    w.Key("h_height");
    w.Number(ring.h_height);
    w.Key("material");
    w.String(request.materials[c.at.material].name);
    w.Key("f_kHz");
    w.Real(static_cast<double>(c.f_Hz) / 1000);
    w.Key("volume_cm3");
    w.Real(c.volume_cm3);
    w.Key("power_margin_pct");
    w.Real(c.power_margin_pct);
    w.Key("w1");
    w.Number(c.w1);
    w.Key("windings");
    w.Begin_array();
    for (std::size_t slot = 0; slot < c.turns.size(); ++slot) {
        if (c.turns[slot] == 0) {
            continue;
        }
        w.Begin_object();
        w.Key("winding");
        w.String(slot == 0 ? std::string("primary") : "output" + std::to_string(slot));
        w.Key("turns");
        w.Integer(c.turns[slot]);
        w.Key("wire_mm");
        w.Number(c.wire_mm[slot]);
        if (slot > 0) {
            w.Key("deviation_pct");
            w.Number(c.deviation_pct[slot - 1]);
        }
        w.End_object();
    }
    w.End_array();
    w.Key("remaining_hole_mm");
    w.Real(c.remaining_hole_mm);
    w.Key("copper_fill");
    w.Real(c.copper_fill);
    w.Key("core_loss_W");
    w.Real(c.core_loss_W);
    w.Key("copper_loss_W");
    w.Real(c.copper_loss_W);
    w.Key("total_loss_W");
    w.Real(c.total_loss_W);
    w.Key("temperature_C");
    w.Real(c.temperature_C);
    w.Key("efficiency_pct");
    w.Real(c.efficiency_pct);
    w.Key("warnings");
    w.Begin_array();
    For_each_bit(c.calculation_warnings,
                 [&](unsigned k) { w.String(Message_identifier(static_cast<TCalculation_message>(k))); });
    For_each_bit(c.build_warnings, [&](unsigned k) { w.String(Build_warning_keyword(static_cast<TBuild_text>(k))); });
    w.End_array();
    w.Key("pareto");
    w.Boolean(c.pareto);
    w.End_object();
}

std::string Text(TCli_text id)
{
    return std::string(Cli_text(id));
}

}  // namespace

void Write_explore_json(std::ostream& out, const TExplore_request& request, const TExplore_result& result,
                        const std::vector<std::size_t>& listed)
{
    // Each candidate goes out as soon as it is written: the text held stays
    // one candidate long however many there are.
    std::string text;
    {
        TJson_writer w(text, 2);
        const auto send = [&] {
            out << text;
            text.clear();
        };
        w.Begin_object();
        w.Key("candidates");
        w.Begin_array();
        for (const std::size_t position : listed) {
            Write_candidate(w, request, result.candidates[position]);
            send();
        }
        w.End_array();
        w.Key("rejected");
        w.Begin_object();
        for (std::size_t i = 0; i < Explore_verdict_count; ++i) {
            const auto verdict = static_cast<TExplore_verdict>(i);
            if (verdict != TExplore_verdict::Candidate) {
                w.Key(Explore_verdict_keyword(verdict));
                w.Integer(static_cast<std::int64_t>(result.tally.Count(verdict)));
            }
        }
        w.End_object();
        w.Key("pareto");
        w.Begin_array();
        for (std::size_t i = 0; i < listed.size(); ++i) {
            if (result.candidates[listed[i]].pareto) {
                w.Integer(static_cast<std::int64_t>(i));
            }
        }
        w.End_array();
        if (result.tally.rejection) {
            w.Key("rejection");
            w.String(*result.tally.rejection);
        }
        w.End_object();
    }
    out << text << '\n';
}

void Write_explore_table(std::ostream& out, const TExplore_request& request, const TExplore_result& result,
                         const std::vector<std::size_t>& listed)
{
    const std::string& separator = request.design.separator;
    const auto number = [&](double value, int decimals) { return Build_number_text(value, decimals, separator); };
    if (listed.empty()) {
        out << Cli_text(TCli_text::Explore_no_candidate) << '\n';
    } else {
        std::vector<std::vector<std::string>> rows{
            {"№", Text(TCli_text::Name_column), Text(TCli_text::Size_column), Text(TCli_text::Material_column),
             Text(TCli_text::Frequency_column), Text(TCli_text::Volume_column), Text(TCli_text::Margin_column),
             Text(TCli_text::Turns_column), Text(TCli_text::Core_loss_column), Text(TCli_text::Copper_loss_column),
             Text(TCli_text::Total_loss_column), Text(TCli_text::Temperature_column),
             Text(TCli_text::Efficiency_column), Text(TCli_text::Pareto_column)}};
        rows.reserve(listed.size() + 1);
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const TExplore_candidate& c = result.candidates[listed[i]];
            const TCore_ring& ring = request.rings[c.at.ring];
            rows.push_back({std::to_string(i + 1), ring.name,
                            With_decimal_separator(ring.D_outer_text, separator) + " × " +
                                With_decimal_separator(ring.d_inner_text, separator) + " × " +
                                With_decimal_separator(ring.h_height_text, separator),
                            request.materials[c.at.material].name, number(c.f_Hz / 1000.0, 1), number(c.volume_cm3, 2),
                            number(c.power_margin_pct, 0), std::to_string(c.turns[0]), number(c.core_loss_W, 2),
                            number(c.copper_loss_W, 2), number(c.total_loss_W, 2), number(c.temperature_C, 1),
                            number(c.efficiency_pct, 1),
                            c.pareto ? Text(TCli_text::Pareto_mark) : Text(TCli_text::Not_given)});
        }
        Write_columns(out, rows);
    }
    out << '\n'
        << Cli_text_with(TCli_text::Explore_summary, std::to_string(result.tally.done),
                         std::to_string(result.candidates.size()))
        << '\n';
    bool heading = false;
    for (std::size_t i = 0; i < Explore_verdict_count; ++i) {
        const auto verdict = static_cast<TExplore_verdict>(i);
        const std::size_t count = result.tally.Count(verdict);
        if (verdict == TExplore_verdict::Candidate || count == 0) {
            continue;
        }
        if (!heading) {
            out << Cli_text(TCli_text::Explore_not_candidates) << '\n';
            heading = true;
        }
        out << "  " << Explore_verdict_text(verdict) << ": " << count << '\n';
    }
}

}  // namespace ostrelta
