#include "design/report_content.h"

#include "base/language.h"
#include "calc/calc_texts.h"
#include "design/design_texts.h"
#include "design/schematic.h"
#include "design/shown_rows.h"
#include "input/input_texts.h"

#include <array>
#include <charconv>

namespace ostrelta {

namespace {

std::string Text(TDesign_text id)
{
    return std::string(Design_text(id));
}

// The report's title of each converter, in the order of Topology_records.
constexpr std::array<TDesign_text, Topology_records.size()> Converter_titles{
    TDesign_text::Converter_half_bridge,
    TDesign_text::Converter_full_bridge,
    TDesign_text::Converter_centre_tapped,
};

TDesign_text Converter_name(TConverter_topology topology)
{
    return Converter_titles[Topology_index(topology)];
}

std::vector<TReport_line> Field_lines(const TDesign& design)
{
    const bool toroidal = design.core_entry_mode == TCore_entry_mode::Toroidal;
    const std::array<TInput_field, 3>& core_fields = toroidal ? Toroid_fields : Core_parameter_fields;
    std::vector<TReport_line> lines;
    const auto add = [&](TInput_field field) {
        lines.push_back(
            {std::string(Field_title(field)), design.texts[static_cast<std::size_t>(Field_index(field))], false});
    };
    for (int i = 0; i < Field_index(TInput_field::D_outer); ++i) {
        add(Field_at(i));
    }
    for (const TInput_field field : core_fields) {
        add(field);
    }
    return lines;
}

std::vector<TReport_notice> Notices(const TDesign_report& report)
{
    std::vector<TReport_notice> notices;
    switch (report.status) {
    case TReport_status::Rejected:
        notices.push_back({Text(TDesign_text::Rejection_heading), {report.rejection}});
        break;
    case TReport_status::Silent: notices.push_back({{}, {Text(TDesign_text::Silent_end)}}); break;
    case TReport_status::Error:
    case TReport_status::Ok: break;
    }
    if (!report.outcome) {
        return notices;
    }
    if (!report.outcome->warnings.empty()) {
        TReport_notice warnings{Text(TDesign_text::Warnings_heading), {}};
        for (const TCalculation_message warning : report.outcome->warnings) {
            warnings.texts.emplace_back(Message_text(warning));
        }
        notices.push_back(std::move(warnings));
    }
    if (report.outcome->error) {
        notices.push_back({Text(TDesign_text::Error_heading), {std::string(Message_text(*report.outcome->error))}});
    }
    return notices;
}

std::vector<TReport_line> Result_lines(const TDesign_report& report)
{
    std::vector<TReport_line> lines;
    for (const TShown_row& row : Shown_rows(report)) {
        if (!row.row_spec->per_output) {
            lines.push_back({row.caption, row.values.front(), false});
            continue;
        }
        lines.push_back({row.caption, std::nullopt, false});
        // The values are those of the outputs in use, in output order.
        const auto& active = report.outcome->results.output_active;
        std::size_t value = 0;
        for (int k = 0; k < Output_count && value < row.values.size(); ++k) {
            if (active[static_cast<std::size_t>(k)]) {
                lines.push_back({std::string(Calc_text(Output_caption(*row.row_spec, k))), row.values[value++], true});
            }
        }
    }
    return lines;
}

// A wire's diameter with the fewest digits that read back to it, written
// with the design's separator: 0.71 as "0,71".
std::string Diameter_text(float diameter, std::string_view separator)
{
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), diameter);
    if (error != std::errc()) {
        return {};
    }
    std::string text;
    for (const char* at = digits.data(); at != end; ++at) {
        if (*at == '.') {
            text += separator;
        } else {
            text += *at;
        }
    }
    return text;
}

std::string Wire_text(const std::optional<TReport_wire>& wire, std::string_view separator)
{
    if (!wire) {
        return Text(TDesign_text::Standard_wire_none);
    }
    const std::string diameter = Diameter_text(wire->iec_mm, separator);
    if (!wire->awg) {
        return Design_text_with(TDesign_text::Standard_wire_iec_only, diameter);
    }
    return Design_text_with(TDesign_text::Standard_wire_iec_and_awg, diameter, *wire->awg);
}

std::vector<TReport_line> Standard_wire_lines(const TDesign& design, const TDesign_report& report,
                                              const TReport_facts& facts)
{
    std::vector<TReport_line> lines;
    const auto active = report.Active_outputs();
    if (report.status != TReport_status::Ok || !facts.standard_wires || !active) {
        return lines;
    }
    const TReport_standard_wires& wires = *facts.standard_wires;
    lines.push_back({Text(TDesign_text::Standard_wire_primary), Wire_text(wires.d1, design.separator), false});
    for (int k = 0; k < Output_count; ++k) {
        if ((*active)[static_cast<std::size_t>(k)]) {
            lines.push_back({Design_text_with(TDesign_text::Standard_wire_secondary, std::to_string(k + 1)),
                             Wire_text(wires.d2[static_cast<std::size_t>(k)], design.separator), false});
        }
    }
    return lines;
}

}  // namespace

TReport_content Report_content(const TDesign& design, const TDesign_report& report, const TReport_facts& facts)
{
    TReport_content content;
    content.language = In_current_language("ru", "en");
    content.title = Text(TDesign_text::Report_title);
    content.date_line = Design_text_with(TDesign_text::Report_date, facts.date);
    content.program_line = Design_text_with(TDesign_text::Report_program, facts.program_version);
    content.converter = Text(Converter_name(design.topology));
    content.schematic = Schematic_svg(design.topology);
    content.schematic_caption = Text(TDesign_text::Schematic_caption);
    content.inputs_heading = Text(TDesign_text::Inputs_heading);
    content.core_entry_mode_line =
        Design_text_with(TDesign_text::Core_entry_mode_label,
                         Design_text(design.core_entry_mode == TCore_entry_mode::Toroidal ? TDesign_text::Core_toroidal
                                                                                          : TDesign_text::Core_manual));
    content.parts_line = Parts_line(facts.parts);
    content.separator_line = Design_text_with(TDesign_text::Separator_label, design.separator);
    content.field_column = Text(TDesign_text::Field_column);
    content.typed_column = Text(TDesign_text::Typed_column);
    content.fields = Field_lines(design);
    content.results_heading = Text(TDesign_text::Results_heading);
    content.notices = Notices(report);
    content.quantity_column = Text(TDesign_text::Quantity_column);
    content.value_column = Text(TDesign_text::Value_column);
    content.results = Result_lines(report);
    content.standard_wires_heading = Text(TDesign_text::Standard_wires_heading);
    content.winding_column = Text(TDesign_text::Winding_column);
    content.standard_wire_column = Text(TDesign_text::Standard_wire_column);
    content.standard_wires = Standard_wire_lines(design, report, facts);
    if (facts.build && report.status == TReport_status::Ok && report.accepted) {
        content.build = Build_sheet(facts.build->report, facts.build->setup, report.accepted->input, design.separator);
    }
    return content;
}

}  // namespace ostrelta
