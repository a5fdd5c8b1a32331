#pragma once

#include <string>
#include <string_view>

namespace ostrelta {

// Identifiers of the texts of the design layer: the messages about design
// files and the words of the report. A text may hold the placeholders {1}
// and {2}, which Design_text_with fills in.
enum class TDesign_text {
    // How a message about a file begins; the file's name and the reason follow.
    // (Writing a file begins with TBase_text::Write_failed.)
    Open_failed,
    // Reasons found in the file's contents.
    Too_big,
    Empty,
    Not_utf8,
    Not_json,
    Truncated,
    Not_object,
    Not_design_file,
    Other_format,
    Newer_version,
    Bad_version,
    Duplicate_key,
    Unknown_key,
    Missing_key,
    Value_not_text,
    Fields_not_object,
    Unknown_field,
    Missing_field,
    Field_not_text,
    Unknown_topology,
    Unknown_core_entry_mode,
    Unsuitable_separator,
    // Reasons found in the members of format version 2: {1} names the
    // member, {2} is its line.
    Part_name_bad,
    Build_not_object,
    Build_unknown_key,
    Build_duplicate_key,
    Build_material_bad,
    Build_temperature_bad,
    Build_grade_bad,
    Build_surface_bad,
    Build_outputs_bad,
    Build_rectifier_bad,
    Build_drop_bad,
    // Reasons a design cannot be written.
    Field_text_not_utf8,
    Not_a_converter,
    // The report.
    Report_title,
    Report_date,
    Report_program,
    Converter_half_bridge,
    Converter_full_bridge,
    Converter_centre_tapped,
    Schematic_caption,
    Inputs_heading,
    Field_column,
    Typed_column,
    Core_entry_mode_label,
    Core_toroidal,
    Core_manual,
    Separator_label,
    Results_heading,
    Warnings_heading,
    Error_heading,
    Rejection_heading,
    Silent_end,
    Quantity_column,
    Value_column,
    // The standard wires after the results.
    Standard_wires_heading,
    Winding_column,
    Standard_wire_column,
    Standard_wire_primary,
    Standard_wire_secondary,
    Standard_wire_iec_and_awg,
    Standard_wire_iec_only,
    Standard_wire_none,
    // The build check's section, and the parts picked.
    Parts_ring_and_ferrite,
    Parts_ring,
    Parts_ferrite,
    Build_heading,
    Build_not_checked,
    Build_setup_line,
    Build_material_typed,
    Build_group_ring,
    Build_group_windings,
    Build_fits,
    Build_yes,
    Build_no,
    Build_remaining_hole,
    Build_hole_fill,
    Build_window_fill,
    Build_primary,
    Build_output_winding,
    Build_halves,
    Build_winding_value,
    Build_layers_estimated,
    Build_no_wire,
    Build_group_outputs,
    Build_output,
    Build_output_value,
    Build_output_not_wound,
    Build_rectifier_bridge,
    Build_rectifier_centre_tap,
    Build_group_losses,
    Build_winding_loss,
    Build_core_loss,
    Build_copper_loss,
    Build_core_volume,
    Build_estimate,
    Build_unknown,
    Build_group_heat,
    Build_temperature,
    Build_rise,
    Build_surface,
    Build_B_sat,
    Build_efficiency,
    Build_runaway,
    Build_not_computed,
    Build_estimate_note,
    Build_drawing_caption,
    // Not a text: the number of identifiers above; it stays last.
    Text_count,
};

// The text of `id` in the current language (Current_language).
std::string_view Design_text(TDesign_text id);

// The text of `id` with {1} replaced by `first` and {2} by `second`.
std::string Design_text_with(TDesign_text id, std::string_view first, std::string_view second = {});

}  // namespace ostrelta
