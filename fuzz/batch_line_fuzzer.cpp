// Reading a batch line, the design object {topology, separator, fields}, as
// the batch mode reads it: stopping at the first thing wrong. For any bytes:
//   - the quick scanner with its fall-back to the parser finds exactly what
//     the parser alone finds: the same problem with the same detail, or the
//     same topology, separator and field texts;
//   - a line read without a problem names no key twice and holds only
//     strings where texts belong; written again as JSON from what was found,
//     it reads back to the same;
//   - a NUL byte anywhere is always refused as such.
//
// Input format: the bytes of one line, without its line break.

#include "design/design_object_reader.h"
#include "fuzz_check.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ostrelta::fuzzing {
namespace {

using TKind = TDesign_object::TKind;

bool Same_value(const TDesign_object::TValue& a, const TDesign_object::TValue& b)
{
    return a.kind == b.kind && a.text == b.text;
}

bool Same_finding(const TDesign_object& a, const TDesign_object& b)
{
    if (a.problem != b.problem || a.detail != b.detail || a.syntax_failed != b.syntax_failed) {
        return false;
    }
    if (a.problem != TDesign_object_problem::None) {
        // Past the first problem nothing more is read.
        return true;
    }
    if (a.top != b.top || a.fields != b.fields || !Same_value(a.topology, b.topology) ||
        !Same_value(a.separator, b.separator)) {
        return false;
    }
    for (std::size_t i = 0; i < a.field_values.size(); ++i) {
        if (!Same_value(a.field_values[i], b.field_values[i])) {
            return false;
        }
    }
    return true;
}

// The line written again from what was read, in the order of the fields.
std::string Written_again(const TDesign_object& found)
{
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    if (found.topology.kind == TKind::Text) {
        line["topology"] = found.topology.text;
    }
    if (found.separator.kind == TKind::Text) {
        line["separator"] = found.separator.text;
    }
    if (found.fields == TKind::Object) {
        nlohmann::ordered_json fields = nlohmann::ordered_json::object();
        for (int i = 0; i < Field_count; ++i) {
            const auto& value = found.field_values[static_cast<std::size_t>(i)];
            if (value.kind == TKind::Text) {
                fields[std::string(Field_name(Field_at(i)))] = value.text;
            }
        }
        line["fields"] = std::move(fields);
    }
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::strict);
}

}  // namespace
}  // namespace ostrelta::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ostrelta;
    using namespace ostrelta::fuzzing;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const TDesign_object quick = Read_design_object(line, TObject_reading::Stop_at_first_problem);
    const TDesign_object parsed =
        Read_design_object(line, TObject_reading::Stop_at_first_problem, nullptr, TObject_parsing::Parser_only);
    Require(Same_finding(quick, parsed), "the quick scanner finds what the parser finds", line);
    if (line.find('\0') != std::string_view::npos) {
        Require(quick.problem == TDesign_object_problem::Nul, "a NUL byte is refused", line);
        return 0;
    }
    if (quick.problem != TDesign_object_problem::None) {
        Require(!quick.syntax_failed || quick.problem == TDesign_object_problem::Not_json,
                "broken JSON is the first problem only when nothing came before it", line);
        return 0;
    }
    Require(quick.top == TKind::Object && !quick.duplicate_key && !quick.unknown_field,
            "a line read without a problem is an object with no key twice and known fields only", line);
    Require(quick.topology.kind != TKind::Other && quick.separator.kind != TKind::Other &&
                (quick.fields == TKind::Absent || quick.fields == TKind::Object),
            "a line read without a problem has values of the right kinds", line);
    // Field texts are UTF-8 here, the parser having checked them; they can be
    // written again.
    const std::string again = Written_again(quick);
    const TDesign_object reread = Read_design_object(again, TObject_reading::Stop_at_first_problem);
    Require(Same_finding(quick, reread), "a line written again reads back to the same", again);
    return 0;
}
