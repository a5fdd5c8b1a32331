#pragma once

#include <string>
#include <string_view>

namespace ostrelta {

// Identifiers of the texts of the catalogue: the messages about the rows and
// files of the catalogue that were skipped. A text may hold the placeholders
// {1}, {2} and {3}, which Catalog_text_with fills in.
enum class TCatalog_text {
    // How a message begins: the file, the line when there is one, the reason.
    Problem_at_line,
    Problem_in_file,
    // Reasons a whole file is not read.
    Too_big,
    Empty,
    Broken_header,
    Missing_column,
    Missing_columns,
    // A column's name in the quotation marks of the language, for the list
    // of missing columns.
    Column_name_quoted,
    Duplicate_column,
    // Reasons a row is skipped: how it is written. Not_utf8 names the
    // column, as the header's fault too.
    Not_utf8,
    Unclosed_quote,
    Stray_quote,
    Text_after_quote,
    Too_few_fields,
    Too_many_fields,
    // Reasons a row is skipped: what it says.
    Empty_field,
    Control_character,
    Not_a_number,
    Not_finite,
    Out_of_range,
    Not_positive,
    Above_field_limit,
    Below_field_limit,
    Inner_not_below_outer,
    Ring_vanishes,
    Ring_beyond_range,
    Name_taken,
    Unknown_wire_standard,
    Unknown_awg_gauge,
    // Reasons a ferrite or a loss range is skipped.
    Nothing_to_fill,
    Unknown_loss_data,
    Frequencies_not_rising,
    Alpha_out_of_band,
    Beta_out_of_band,
    Temperature_factor_not_positive,
    Range_of_unknown_material,
    Range_of_shipped_material,
    Range_of_disputed_material,
    // Not a text: the number of identifiers above; it stays last.
    Text_count,
};

// The text of `id` in the current language (Current_language).
std::string_view Catalog_text(TCatalog_text id);

// The text of `id` with {1}, {2} and {3} replaced by `first`, `second` and `third`.
std::string Catalog_text_with(TCatalog_text id, std::string_view first, std::string_view second = {},
                              std::string_view third = {});

}  // namespace ostrelta
