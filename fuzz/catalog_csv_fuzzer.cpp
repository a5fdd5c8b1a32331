// Reading a user's catalogue file from its bytes. For any bytes at all:
//   - the CSV reader gives at most one record a line, on rising lines, and
//     reads each line alone as it reads it within the text: a row is a line,
//     so no line can change how another is read;
//   - a sound record's fields are UTF-8 and hold no line break; a record
//     that is not UTF-8 names a column on its line;
//   - the same bytes as a cores, materials and loss ranges file give only
//     rows the calculation can take (the ring's window, section and mean
//     path neither vanish nor overflow; the ferrite's values keep within the
//     bounds of their fields) and problems whose messages name the file,
//     are UTF-8 and take one line each; every record is a row or a problem.
//
// Input format: the bytes of the file, as they would be on disk.

#include "base/utf8_text.h"
#include "calc/core_parameters.h"
#include "catalog/catalog_builder.h"
#include "catalog/csv_reader.h"
#include "fuzz_check.h"
#include "input/field_schema.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta::fuzzing {
namespace {

const std::filesystem::path File = "/fuzz/catalogue.csv";

// The physical lines of a text as Read_csv counts them (CRLF, LF or a lone
// CR ends one), each without its line break.
std::vector<std::string_view> Lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n' || text[at] == '\r') {
            lines.push_back(text.substr(begin, at - begin));
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
            begin = at + 1;
        }
    }
    if (begin < text.size()) {
        lines.push_back(text.substr(begin));
    }
    return lines;
}

bool Same_record(const TCsv_record& a, const TCsv_record& b)
{
    return a.fault == b.fault && a.column == b.column && (a.fault || a.fields == b.fields);
}

void Check_records(std::string_view text)
{
    const std::vector<TCsv_record> records = Read_csv(text);
    const std::vector<std::string_view> lines = Lines_of(text);
    long previous = 0;
    for (const TCsv_record& record : records) {
        Require(record.line > previous, "records come on rising lines");
        Require(record.line <= static_cast<long>(lines.size()), "a record is on a line of the text");
        previous = record.line;
        const std::string_view line = lines[static_cast<std::size_t>(record.line - 1)];
        const std::vector<TCsv_record> alone = Read_csv(line);
        Require(alone.size() == 1 && Same_record(alone.front(), record), "a line reads alone as within the text", line);
        if (record.fault == TCatalog_text::Not_utf8) {
            Require(record.column >= 1 && record.column <= line.size(), "a line not in UTF-8 names a column", line);
            continue;
        }
        Require(record.column == 0, "only a line not in UTF-8 names a column", line);
        if (record.fault) {
            continue;
        }
        for (const std::string& field : record.fields) {
            Require(!First_invalid_utf8(field), "a field is UTF-8", field);
            Require(field.find_first_of("\r\n") == std::string::npos, "a field holds no line break", field);
        }
    }
}

void Check_problems(const TCatalog& catalog, std::size_t lines)
{
    const std::string name = File.string();
    for (const TCatalog_problem& problem : catalog.problems) {
        const std::string message = problem.Message();
        Require(message.find(name) != std::string::npos, "a problem names the file", message);
        Require(!First_invalid_utf8(message), "a problem is UTF-8", message);
        Require(message.find_first_of("\r\n") == std::string::npos, "a problem takes one line", message);
        Require(problem.line >= 0 && problem.line <= static_cast<long>(lines), "a problem is on a line of the file",
                message);
    }
}

// A file read is a header and rows, each of which is taken or is a problem
// of its own; a file refused is one problem.
void Check_count(const TCatalog& catalog, std::size_t taken, std::size_t records)
{
    if (!catalog.problems.empty() && catalog.problems.front().line == 0) {
        Require(catalog.problems.size() == 1 && taken == 0, "a file refused is one problem and no row");
        return;
    }
    Require(records >= 1 && taken + catalog.problems.size() == records - 1,
            "every row below the header is taken or a problem");
}

void Check_rings(const std::vector<TCore_ring>& rings)
{
    for (const TCore_ring& ring : rings) {
        Require(ring.h_height > 0 && ring.d_inner > 0 && ring.d_inner < ring.D_outer, "a ring is a ring", ring.name);
        TDesign_input input{};
        input.D_outer = ring.D_outer;
        input.d_inner = ring.d_inner;
        input.h_height = ring.h_height;
        const TCore_parameters parameters = Core_parameters(input, TCore_entry_mode::Toroidal);
        Require(!parameters.beyond_range && !parameters.vanishing, "the calculation can take a ring", ring.name);
    }
}

bool Within(TInput_field field, float value)
{
    const TField_row& row = Field_row(field);
    return value > 0 && !(row.upper && value > row.upper->limit) && !(row.lower && value < row.lower->limit);
}

void Check_materials(const std::vector<TFerrite_material>& materials)
{
    for (const TFerrite_material& material : materials) {
        Require(!material.Has_B_sat() || Within(TInput_field::B_sat, material.B_sat),
                "a ferrite's saturation is within its field's bounds", material.name);
        Require(!material.Has_mu_initial() || Within(TInput_field::mu_eff, material.mu_initial),
                "a ferrite's permeability is within its field's bounds", material.name);
    }
}

}  // namespace
}  // namespace ostrelta::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ostrelta;
    using namespace ostrelta::fuzzing;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    Check_records(bytes);
    // The table skips a byte order mark before it reads the records.
    const std::string_view text = bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    const std::size_t records = Read_csv(text).size();
    const std::size_t lines = Lines_of(text).size();

    TCatalog_builder cores;
    cores.Add_cores(bytes, File, File.string());
    const TCatalog with_cores = cores.Take();
    Check_problems(with_cores, lines);
    Check_rings(with_cores.cores);
    Check_count(with_cores, with_cores.cores.size(), records);

    TCatalog_builder materials;
    materials.Add_materials(bytes, File, File.string());
    const TCatalog with_materials = materials.Take();
    Check_problems(with_materials, lines);
    Check_materials(with_materials.materials);
    Check_count(with_materials, with_materials.materials.size(), records);
    const std::size_t with_materials_problems = with_materials.problems.size();

    // The same bytes as the loss ranges of the ferrites they gave.
    TCatalog_builder both;
    both.Add_materials(bytes, File, File.string());
    both.Add_loss_ranges(bytes, File, File.string());
    const TCatalog with_ranges = both.Take();
    Check_problems(with_ranges, lines);
    std::size_t ranges = 0;
    for (const TFerrite_material& material : with_ranges.materials) {
        ranges += material.loss_ranges.size();
    }
    const std::size_t range_problems = with_ranges.problems.size() - with_materials_problems;
    Require(with_ranges.problems.size() >= with_materials_problems, "the ferrites' problems come first");
    if (!(range_problems == 1 && with_ranges.problems.back().line == 0)) {
        Require(records >= 1 && ranges + range_problems == records - 1,
                "every loss range below the header is taken or a problem");
    }
    return 0;
}
