#pragma once

#include "input/input_field.h"

#include <QString>

namespace ostrelta {

// Identifiers of the texts of the calculation windows that the calculation
// does not give (its messages, result captions and output names are its own).
enum class TWindow_text {
    Caption_Bridge_floor,
    Caption_Bridge,
    Caption_With_average_conclusion,
    Group_input,
    Group_results,
    Input_row_1,
    Input_row_2,
    Input_row_3,
    Input_row_4,
    Input_row_5,
    Input_row_6,
    Input_row_7,
    Input_row_8,
    Menu_calculate,
    Menu_core_kind_nontoroidal,
    Menu_core_kind_toroidal,
    Menu_manual_entry,
    Menu_cancel_manual_entry,
    Menu_clear,
    Menu_example,
    Menu_close,
    Message_caption,
    Command_open_design,
    Command_save_design,
    Command_copy_results,
    Command_print_report,
    Command_save_report,
    Design_file_filter,
    Report_file_filter,
    Catalog_button,
    Material_button_hint,
    Core_button_hint,
    Command_pick_material,
    Command_pick_core,
    Command_find_core,
    Core_menu_pick,
    Material_dialog_title,
    Core_dialog_title,
    Finder_dialog_title,
    Catalog_filter_caption,
    Catalog_filter_hint,
    Catalog_table_hint,
    Catalog_choose,
    Catalog_cancel,
    Column_name,
    Column_maker,
    Column_B_sat_100,
    Column_B_sat_25,
    Column_mu,
    Column_source,
    Column_curie,
    Column_loss_data,
    Loss_data_checked,
    Loss_data_unchecked,
    Loss_data_disputed,
    Loss_data_none,
    // What a picked ferrite left out, in the status bar.
    Material_without_mu,
    Material_without_B_sat,
    Column_D,
    Column_d,
    Column_h,
    Column_dimensions,
    Column_P_overall,
    Column_margin,
    Column_w1,
    Column_d1,
    Column_standard_wire,
    Column_warnings,
    Column_S_core,
    Column_S_window,
    Column_l_mean,
    Column_V_e,
    // The inductance factor of a ring with the permeability in the fields.
    Column_AL,
    // Where the row chosen in a catalogue dialog comes from, below the table.
    Catalog_source_line,
    // A command's hint with its keyboard shortcuts.
    Shortcut_hint,
    Warning_margin_low,
    Warning_triangular_current,
    Standard_wire_with_awg,
    Standard_wire_without_awg,
    Value_missing,
    Dimensions_text,
    Catalog_problems,
    Finder_found_nothing,
    // The build window and what opens it.
    Build_button_hint,
    Build_placeholder,
    Build_setup_group,
    Build_material_label,
    Build_ambient_label,
    Build_grade_label,
    Build_grade_item,
    Build_limit_label,
    Build_surface_label,
    Build_surface_unset,
    Build_output_label,
    Build_rectifier_label,
    Build_drop_label,
    Build_drawing_group,
    Build_unknown_material,
    Unsaved_changes_question,
    // Not a text: the number of identifiers above; it stays last.
    Text_count,
};

QString Window_text(TWindow_text id);

// The caption of input row `row` (1 to 8), and the hint of a field's edit box,
// the field's description in the field schema.
QString Input_row_caption(int row);
QString Edit_hint(TInput_field field);

}  // namespace ostrelta
