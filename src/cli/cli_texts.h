#pragma once

#include <string>
#include <string_view>

namespace ostrelta {

// Identifiers of the texts that the command-line calculator writes itself. A
// text may hold the placeholders {1} and {2}, which Cli_text_with fills in.
enum class TCli_text {
    Help,
    Usage_hint,
    Unknown_option,
    Missing_option_value,
    Unknown_topology,
    Unknown_language,
    Unsuitable_separator,
    Not_an_assignment,
    Unknown_field,
    Silent_end,
    Line_not_json,
    Line_not_object,
    Unknown_line_key,
    Topology_not_text,
    Separator_not_text,
    Fields_not_object,
    Field_text_not_text,
    Design_with_example,
    Not_in_batch,
    Report_extension,
    Options_conflict,
    Option_twice,
    Same_file_twice,
    // The catalogue.
    Unknown_core,
    Unknown_material,
    Nearest_names,
    Catalog_warning,
    // Standard output could not be written; the reason follows.
    Output_failed,
    Batch_line_too_long,
    Batch_line_nul,
    // The build check's section and its options.
    Build_heading,
    Build_not_checked,
    Build_unknown,
    Build_yes,
    Build_no,
    Build_fits,
    Build_remaining_hole,
    Build_copper_fill,
    Build_winding_line,
    Build_output_line,
    Build_core_loss,
    Build_copper_loss,
    Build_surface,
    Build_temperature,
    Build_runaway,
    Build_efficiency,
    Build_bad_number,
    Build_bad_grade,
    Build_unknown_material,
    Build_bad_rectifier,
    Name_column,
    Size_column,
    Source_column,
    Maker_column,
    B_sat_column,
    B_sat_25C_column,
    Permeability_column,
    Not_given,
    Curie_column,
    Loss_data_column,
    Loss_data_checked,
    Loss_data_unchecked,
    Loss_data_disputed,
    Loss_data_none,
    Material_without_mu,
    Material_without_B_sat,
    // The core loss of a ferrite.
    Core_loss_frequency,
    Core_loss_flux_density,
    Core_loss_temperature_value,
    Core_loss_result,
    Core_loss_unknown,
    Core_loss_estimate,
    Core_loss_no_data,
    Core_loss_no_range,
    Core_loss_temperature,
    // The search for a ring.
    Overall_power_column,
    Margin_column,
    Turns_column,
    Primary_wire_column,
    Standard_wire_column,
    Warnings_column,
    Standard_wire_iec_and_awg,
    Standard_wire_iec_only,
    Standard_wire_none,
    Search_warnings_heading,
    No_ring_works,
    // The explorer.
    Explore_bad_rank,
    Explore_bad_materials,
    Explore_bad_frequencies,
    Explore_only,
    Material_column,
    Frequency_column,
    Volume_column,
    Core_loss_column,
    Copper_loss_column,
    Total_loss_column,
    Temperature_column,
    Efficiency_column,
    Pareto_column,
    Pareto_mark,
    Explore_no_candidate,
    Explore_summary,
    Explore_not_candidates,
    // Not a text: the number of identifiers above; it stays last.
    Text_count,
};

// The text of `id` in the current language.
std::string_view Cli_text(TCli_text id);

// The text of `id` with {1} replaced by `first` and {2} by `second`.
std::string Cli_text_with(TCli_text id, std::string_view first, std::string_view second = {});

}  // namespace ostrelta
