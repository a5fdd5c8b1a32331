/*
 * Turns a build report, and the setup it was made with, into the worded sheet that a report and
 * the build window show. Build_sheet returns only the heading and a not-checked notice when the
 * report was not checked. Otherwise it makes one TSheet_writer over the report, the setup and the
 * separator, and asks it for the setup line and for four groups: winding, outputs, losses, heat.
 * Warnings are worded one by one. A ring-section drawing is added only for a toroidal report whose
 * windings have layer counts. Parts_line words the catalogue names on its own.
 */
#include "design/build_sheet.h"

#include "base/text_pattern.h"
#include "build/ring_section.h"
#include "design/design_texts.h"

#include <cmath>

namespace ostrelta {

namespace {

// The stated uncertainties (README, "The build check"): the core loss from
// Steinmetz coefficients and the natural-convection temperature rule.
constexpr std::string_view Core_loss_uncertainty_pct = "30";
// Both uncertainties stay as text because Estimate puts them straight into the estimate wording,
// with no number formatting.
constexpr std::string_view Rise_uncertainty_pct = "25";

// Copies the looked-up text into a std::string so that it can be stored in sheet lines and joined
// with other text.
std::string Text(TDesign_text id)
{
    return std::string(Design_text(id));
}

// Holds references to the report and setup and a view of the separator, so it must not outlive
// them. Each group method is const and builds a fresh group from these alone, so the calls do not
// depend on each other's order.
class TSheet_writer {
public:
    TSheet_writer(const TBuild_report& report, const TBuild_setup& setup, std::string_view separator)
        : report_(report), setup_(setup), separator_(separator)
    {}

    // Every figure on the sheet passes through here, so the design's own decimal separator is used
    // throughout.
    std::string Number(double value, int decimals) const { return Build_number_text(value, decimals, separator_); }

    // Fills the estimate wording with the rounded figure and the uncertainty, which the header
    // gives as "≈ value (±uncertainty %)"; for example 1.234 with two decimals and "30" gives the
    // 1.23 figure with ±30 %.
    std::string Estimate(double value, int decimals, std::string_view uncertainty) const
    {
        return Design_text_with(TDesign_text::Build_estimate, Number(value, decimals), uncertainty);
    }

    // An absent value is one the check could not compute; it is worded as unknown rather than
    // shown as zero.
    std::string Known(const std::optional<double>& value, int decimals) const
    {
        return value ? Number(*value, decimals) : Text(TDesign_text::Build_unknown);
    }

    // Output ids count from zero but captions count from one, so output index 0 is captioned as
    // output 1. The same captions label the drawing, so text and picture name the windings alike.
    std::string Winding_caption(const TWinding_id& id) const
    {
        return id.primary ? Text(TDesign_text::Build_primary)
                          : Design_text_with(TDesign_text::Build_output_winding, std::to_string(id.output + 1));
    }

    // A material of nullopt means the material as typed is used. Ambient is shown with one
    // decimal, the temperature limit with none, and the enamel grade as the integer value of its
    // enum.
    std::string Setup_line() const
    {
        const std::string material = setup_.material ? *setup_.material : Text(TDesign_text::Build_material_typed);
        return Filled_in(Design_text(TDesign_text::Build_setup_line),
                         {material, Number(setup_.ambient_C, 1), std::to_string(static_cast<int>(setup_.grade)),
                          Number(setup_.temperature_limit_C, 0)});
    }

    // The lines on whether the windings fit and on the hole that remains appear only for a
    // toroidal core, and the fill caption switches between hole and window. Fill is stored as a
    // fraction, so 0.42 is shown as 42.
    TSheet_group Winding_group() const
    {
        TSheet_group group{Text(report_.toroidal ? TDesign_text::Build_group_ring : TDesign_text::Build_group_windings),
                           {}};
        auto& lines = group.lines;
        if (report_.toroidal) {
            lines.push_back({Text(TDesign_text::Build_fits),
                             Text(report_.fits ? TDesign_text::Build_yes : TDesign_text::Build_no)});
            lines.push_back({Text(TDesign_text::Build_remaining_hole), Number(report_.remaining_hole_mm, 2)});
        }
        lines.push_back({Text(report_.toroidal ? TDesign_text::Build_hole_fill : TDesign_text::Build_window_fill),
                         Number(report_.copper_fill * 100, 0)});
        for (const TWinding_build& winding : report_.windings) {
            lines.push_back({Winding_caption(winding.id), Winding_value(winding)});
        }
        return group;
    }

    // A winding whose wire diameter is not positive gets only the no-wire notice. Otherwise the
    // turns are worded as halves when halves is 2. Wires per layer are joined with " + ", so {12,
    // 12, 5} gives "12 + 12 + 5", and an empty list falls back to the "estimated" note. The mean
    // turn is shown in millimetres.
    std::string Winding_value(const TWinding_build& winding) const
    {
        if (winding.wire_mm <= 0) {
            return Text(TDesign_text::Build_no_wire);
        }
        const std::string turns = winding.halves == 2
                                      ? Design_text_with(TDesign_text::Build_halves, std::to_string(winding.turns))
                                      : std::to_string(winding.turns);
        std::string per_layer;
        for (const int wires : winding.wires_per_layer) {
            per_layer += (per_layer.empty() ? "" : " + ") + std::to_string(wires);
        }
        if (per_layer.empty()) {
            per_layer = Text(TDesign_text::Build_layers_estimated);
        }
        return Filled_in(Design_text(TDesign_text::Build_winding_value),
                         {turns, Number(winding.wire_mm, 3), Number(winding.wire_overall_mm, 3),
                          std::to_string(winding.layers), per_layer, Number(winding.mean_turn_m * 1000, 1),
                          Number(winding.length_m, 2), Number(winding.copper_mass_g, 1)});
    }

    TSheet_group Output_group(const std::array<float, Output_count>& U_load) const
    {
        TSheet_group group{Text(TDesign_text::Build_group_outputs), {}};
        // Index k must line up with report_.outputs, U_load and setup_.outputs alike. An output
        // with no report entry is skipped, but numbering keeps k, so output 3 stays "output 3"
        // even when output 2 is absent.
        for (std::size_t k = 0; k < report_.outputs.size(); ++k) {
            const auto& output = report_.outputs[k];
            if (!output) {
                continue;
            }
            const std::string caption =
                Design_text_with(TDesign_text::Build_output, std::to_string(k + 1), Number(U_load[k], 2));
            // Any rectifier other than Bridge is worded as centre-tap.
            const std::string rectifier =
                Text(setup_.outputs[k].rectifier == TRectifier::Bridge ? TDesign_text::Build_rectifier_bridge
                                                                       : TDesign_text::Build_rectifier_centre_tap);
            const TOutput_as_built& built = output->as_built;
            // An output that cannot be wound shows only its rectifier and the closest turn count.
            if (!output->can_be_wound) {
                group.lines.push_back({caption, Filled_in(Design_text(TDesign_text::Build_output_not_wound),
                                                          {rectifier, std::to_string(built.best_turns)})});
                continue;
            }
            // A non-negative deviation gets an explicit plus, so 2.5 reads "+2.5" and zero reads
            // "+0.0".
            const std::string deviation = (built.deviation_pct >= 0 ? "+" : "") + Number(built.deviation_pct, 1);
            group.lines.push_back(
                {caption, Filled_in(Design_text(TDesign_text::Build_output_value),
                                    {rectifier, std::to_string(built.turns), Number(built.U_nominal_supply, 2),
                                     Number(built.U_raised_supply, 2), deviation, std::to_string(built.best_turns)})});
        }
        return group;
    }

    // Per-winding losses are listed only when a total copper loss exists. The core loss is marked
    // as an estimate with its 30 % uncertainty, and the core volume is always shown.
    TSheet_group Loss_group() const
    {
        TSheet_group group{Text(TDesign_text::Build_group_losses), {}};
        if (report_.copper_loss_W) {
            for (const TWinding_build& winding : report_.windings) {
                group.lines.push_back({Winding_caption(winding.id),
                                       Filled_in(Design_text(TDesign_text::Build_winding_loss),
                                                 {Number(winding.loss_W, 3), Number(winding.I_rms_A, 3),
                                                  Number(winding.R_dc_20C_ohm, 4), Number(winding.R_ac_factor, 2)})});
            }
        }
        group.lines.push_back({Text(TDesign_text::Build_copper_loss), Known(report_.copper_loss_W, 2)});
        group.lines.push_back({Text(TDesign_text::Build_core_loss),
                               report_.core_loss_W ? Estimate(*report_.core_loss_W, 2, Core_loss_uncertainty_pct)
                                                   : Text(TDesign_text::Build_unknown)});
        group.lines.push_back({Text(TDesign_text::Build_core_volume), Number(report_.core_volume_cm3, 2)});
        return group;
    }

    TSheet_group Heat_group() const
    {
        TSheet_group group{Text(TDesign_text::Build_group_heat), {}};
        // Temperature and rise stay "not computed" unless both values exist. A thermal runaway is
        // tested first, so its wording replaces both even when numbers are present.
        std::string temperature = Text(TDesign_text::Build_not_computed);
        std::string rise = temperature;
        if (report_.runaway) {
            temperature = Text(TDesign_text::Build_runaway);
            rise = temperature;
        } else if (report_.temperature_C && report_.temperature_rise_K) {
            temperature = "≈ " + Number(*report_.temperature_C, 1);
            rise = Estimate(*report_.temperature_rise_K, 1, Rise_uncertainty_pct);
        }
        group.lines.push_back({Text(TDesign_text::Build_temperature), temperature});
        group.lines.push_back({Text(TDesign_text::Build_rise), rise});
        // A cooling surface that was not found is worded as unknown.
        group.lines.push_back({Text(TDesign_text::Build_surface), Known(report_.surface_cm2, 1)});
        group.lines.push_back({Text(TDesign_text::Build_B_sat), Number(report_.B_sat_at_temperature_T, 3)});
        group.lines.push_back({Text(TDesign_text::Build_efficiency), report_.efficiency_pct
                                                                         ? "≈ " + Number(*report_.efficiency_pct, 2)
                                                                         : Text(TDesign_text::Build_unknown)});
        return group;
    }

private:
    const TBuild_report& report_;
    const TBuild_setup& setup_;
    std::string_view separator_;
};

// Build_sheet draws the ring only when this holds, that is when at least one winding has a
// per-layer wire count.
bool Has_layers(const TBuild_report& report)
{
    for (const TWinding_build& winding : report.windings) {
        if (!winding.wires_per_layer.empty()) {
            return true;
        }
    }
    return false;
}

}  // namespace

TBuild_sheet Build_sheet(const TBuild_report& report, const TBuild_setup& setup, const TDesign_input& input,
                         std::string_view separator)
{
    TBuild_sheet sheet;
    sheet.heading = Text(TDesign_text::Build_heading);
    sheet.checked = report.checked;
    // An unchecked report gives only the heading and the notice; every other member keeps its
    // default, and the drawing stays empty.
    if (!report.checked) {
        sheet.not_checked = Text(TDesign_text::Build_not_checked);
        return sheet;
    }
    const TSheet_writer writer(report, setup, separator);
    sheet.setup_line = writer.Setup_line();
    sheet.groups = {writer.Winding_group(), writer.Output_group(input.U_load), writer.Loss_group(),
                    writer.Heat_group()};
    sheet.warnings_heading = Text(TDesign_text::Warnings_heading);
    for (const TBuild_warning& warning : report.warnings) {
        sheet.warnings.push_back(Build_warning_text(warning, separator));
    }
    sheet.estimate_note = Text(TDesign_text::Build_estimate_note);
    // The section takes the ring's outer diameter, inner diameter and height from the design
    // input. Its winding labels are replaced with the same captions the text uses.
    if (report.toroidal && Has_layers(report)) {
        TRing_section section = Ring_section({input.D_outer, input.d_inner, input.h_height}, report);
        for (TSection_winding& winding : section.windings) {
            winding.label = writer.Winding_caption(winding.id);
        }
        sheet.drawing_svg = Ring_section_svg(section);
        sheet.drawing_caption = Text(TDesign_text::Build_drawing_caption);
    }
    return sheet;
}

// Picks one of three wordings by which names are present. With neither name it returns an empty
// string.
std::string Parts_line(const TPart_names& parts)
{
    if (parts.core && parts.material) {
        return Design_text_with(TDesign_text::Parts_ring_and_ferrite, *parts.core, *parts.material);
    }
    if (parts.core) {
        return Design_text_with(TDesign_text::Parts_ring, *parts.core);
    }
    if (parts.material) {
        return Design_text_with(TDesign_text::Parts_ferrite, *parts.material);
    }
    return {};
}

}  // namespace ostrelta
