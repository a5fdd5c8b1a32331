#pragma once

#include "catalog/csv_reader.h"

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrelta {

// Where each column of a catalogue file is, and the rows below its header,
// read one at a time (rows.Next()) so that a long file is never held as
// records; the file's text must outlive the table.
struct TCatalog_table {
    std::map<std::string, std::size_t, std::less<>> columns;  // by name, the position in the header
    std::size_t column_count = 0;
    TCsv_reader rows{{}};

    // The position of the named column, if the header has it.
    std::optional<std::size_t> Column(std::string_view name) const;
};

// Why a whole catalogue file is not read, in words for the user.
struct TTable_refusal {
    std::string reason;
};

// The table of a catalogue file's text: a byte order mark skipped,
// the header on the first line naming the columns (spaces around a name do
// not count) in any order, among them all the `required` ones. A row that
// is not UTF-8 or not sound CSV is kept with its fault (Read_csv) and costs
// no other; a header that is not refuses the file.
std::variant<TCatalog_table, TTable_refusal> Read_catalog_table(std::string_view text,
                                                                std::span<const std::string_view> required);

}  // namespace ostrelta
