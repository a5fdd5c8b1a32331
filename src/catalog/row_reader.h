#pragma once

#include "catalog/catalog_number.h"
#include "catalog/catalog_table.h"
#include "input/input_field.h"

#include <optional>
#include <string>
#include <string_view>

namespace ostrelta {

// Reads the fields of one row of a catalogue table by column name. The first
// fault found is kept as the reason to skip the row, and once there is one
// every read gives an empty value: a row is read to its end and judged once.
// A row whose fields do not match the header, or that breaks the CSV rules,
// is at fault from the start.
class TRow_reader {
public:
    TRow_reader(const TCatalog_table& table, const TCsv_record& row);

    // The field without the spaces around it; empty when the column is
    // missing. A control character is a fault.
    std::string Text(std::string_view column);
    // Likewise, and the field must hold more than spaces of any kind.
    std::string Name(std::string_view column);
    // A number above zero.
    TCatalog_number Positive(std::string_view column);
    // Nothing for an empty field or a missing column, else a number above zero.
    std::optional<TCatalog_number> Optional_positive(std::string_view column);
    // A number above zero that goes into a calculation field: it must also
    // keep within the field's bounds in the field schema (input/field_schema.h),
    // as a value typed into the field must.
    TCatalog_number Field_value(std::string_view column, TInput_field field);
    // Nothing for an empty field or a missing column, else Field_value.
    std::optional<TCatalog_number> Optional_field_value(std::string_view column, TInput_field field);
    // A number in double, of any sign; and one above zero.
    double Real(std::string_view column);
    double Positive_real(std::string_view column);

    // Marks the row at fault, unless it is already.
    void Fail(std::string reason);

    const std::optional<std::string>& Fault() const { return fault_; }
    long Line() const { return row_.line; }

private:
    std::string_view Field(std::string_view column) const;
    void Fail(TCatalog_text id, std::string_view column, std::string_view field = {});
    double Read_real(std::string_view column, bool positive);

    const TCatalog_table& table_;
    const TCsv_record& row_;
    std::optional<std::string> fault_;
};

}  // namespace ostrelta
