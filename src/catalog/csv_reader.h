#pragma once

#include "catalog/catalog_texts.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta {

// One record of a CSV text.
struct TCsv_record {
    long line = 0;                       // the physical line of the record, from 1
    std::vector<std::string> fields;     // unquoted
    std::optional<TCatalog_text> fault;  // how the record breaks the rules; its fields are then incomplete
    std::size_t column = 0;              // for Not_utf8: the character at fault on the line, from 1
};

// The records of a CSV text as RFC 4180 writes them, one to a line: fields
// separated by commas, a field in double quotes may hold commas and doubled
// quotes. Lines end with CRLF, LF or a lone CR, and the last one may end
// without a line break. An empty line is no record. A quoted field may not
// span lines: a table row is a line, and a quote left open must not swallow
// the rows below it. A record that breaks the rules (a quote left open to
// the end of its line, a stray quote, a line that is not UTF-8) is returned
// with its fault, and reading goes on with the next line, so that one broken
// record costs no other.
std::vector<TCsv_record> Read_csv(std::string_view text);

// The same records one at a time, for a text whose records need not be held
// at once; the text must outlive the reader.
class TCsv_reader {
public:
    explicit TCsv_reader(std::string_view text) : text_(text) {}

    // The next record, or nothing at the end of the text.
    std::optional<TCsv_record> Next();

private:
    std::string_view text_;
    std::size_t at_ = 0;  // where the next record is looked for
    long line_ = 1;       // the physical line at `at_`
};

// The fault of a record in words, e.g. "кавычка, открывающая поле, не
// закрыта до конца строки"; empty for a sound record.
std::string Fault_text(const TCsv_record& record);

}  // namespace ostrelta
