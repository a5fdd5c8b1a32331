/*
 * Writes a design, with its build setup and part names, as an indented JSON document, and reads
 * such a document back. Reading checks the text's size, that it is not blank and that it is UTF-8,
 * in that order. A single parse then fills both a design object (topology, separator, fields) and
 * an outline of the other top-level members. The format, version, duplicate or unknown keys and
 * each value are checked next, and the build members are read last from the same text. Every
 * failure becomes one reason inside an open-failed file error.
 */
#include "design/design_document.h"

#include "base/utf8_text.h"
#include "design/build_members.h"
#include "design/core_entry_mode_names.h"
#include "design/design_object_reader.h"
#include "design/design_texts.h"
#include "design/json_outline.h"
#include "design/topology_names.h"
#include "input/input_field.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace ostrelta {

namespace {

using TMember = TJson_outline::TMember;
using TKind = TJson_outline::TKind;

// Names and values taken from the file are cut to this many characters in
// messages, so that a long one cannot flood them.
constexpr std::size_t Detail_length = 40;

// These keys, together with Build_member_keys, are the only top-level keys a document may hold;
// Design_of refuses any other.
constexpr std::array<std::string_view, 6> Known_keys{"format",    "version",         "topology",
                                                     "separator", "core_entry_mode", "fields"};

// Details taken from the file are cut to 40 characters before they go into the message.
std::string Reason(TDesign_text id, std::string_view detail = {})
{
    return Design_text_with(id, Shortened(detail, Detail_length));
}

std::string Reason_at(TDesign_text id, std::string_view text, std::size_t at)
{
    // Turns a byte offset in the text into the line and column that the message shows.
    const TText_place place = Place_of(text, at);
    return Design_text_with(id, std::to_string(place.line), std::to_string(place.column));
}

// A member that must be present and hold a string, or why it does not.
std::variant<const TMember*, std::string> Text_member(const TJson_outline& outline, const std::string& key)
{
    // A missing member and a member that is not a string get different reasons, and both name the
    // key.
    const TMember* member = outline.Find(key);
    if (member == nullptr) {
        return Reason(TDesign_text::Missing_key, key);
    }
    if (member->kind != TKind::String) {
        return Reason(TDesign_text::Value_not_text, key);
    }
    return member;
}

// A member that must hold the name of one of an enum's values, the value
// named, or why it does not.
template <typename TValue>
std::variant<TValue, std::string> Named_member(const TJson_outline& outline, const std::string& key,
                                               std::optional<TValue> (*from_name)(std::string_view),
                                               TDesign_text unknown)
{
    // A missing or non-text member is reported by its key, while an unknown name is reported by
    // the name itself.
    const auto member = Text_member(outline, key);
    if (const auto* problem = std::get_if<std::string>(&member)) {
        return *problem;
    }
    const std::string& name = std::get<const TMember*>(member)->text;
    if (const auto value = from_name(name)) {
        return *value;
    }
    return Reason(unknown, name);
}

// The format tag and the version, which decide whether the rest can be read.
std::optional<std::string> Format_problem(const TJson_outline& outline)
{
    // The format is checked before the version, so a file of some other kind is reported as such
    // and not as missing a version.
    const TMember* format = outline.Find("format");
    if (format == nullptr || format->kind != TKind::String) {
        return Reason(TDesign_text::Not_design_file, Design_file_format);
    }
    if (format->text != Design_file_format) {
        return Reason(TDesign_text::Other_format, format->text);
    }
    const TMember* version = outline.Find("version");
    if (version == nullptr) {
        return Reason(TDesign_text::Missing_key, "version");
    }
    // The version must be a whole number of at least 1. A file newer than the version this program
    // writes is refused, and the message states both numbers.
    if (version->kind != TKind::Whole_number || !version->whole || *version->whole < 1) {
        return Reason(TDesign_text::Bad_version);
    }
    if (*version->whole > Design_file_version) {
        return Design_text_with(TDesign_text::Newer_version, std::to_string(*version->whole),
                                std::to_string(Design_file_version));
    }
    return std::nullopt;
}

// Why a value of the object read is not a text, if it is not.
std::optional<std::string> Not_text(const TDesign_object::TValue& value, std::string_view key)
{
    if (value.kind == TDesign_object::TKind::Absent) {
        return Reason(TDesign_text::Missing_key, key);
    }
    if (value.kind != TDesign_object::TKind::Text) {
        return Reason(TDesign_text::Value_not_text, key);
    }
    return std::nullopt;
}

// The design, or the reason the file does not hold one. The reader notes
// the topology, the separator and the fields; the other keys are this
// file's own business and come in `outline`.
std::variant<TDesign, std::string> Design_of(const TDesign_object& found, const TJson_outline& outline)
{
    using TKind_read = TDesign_object::TKind;
    // Checks run in a fixed order, and only the first problem found is reported.
    if (found.top != TKind_read::Object) {
        return Reason(TDesign_text::Not_object);
    }
    if (auto problem = Format_problem(outline)) {
        return std::move(*problem);
    }
    // A duplicate seen by the design-object reader is reported ahead of one seen by the outline.
    if (const auto& duplicate = found.duplicate_key ? found.duplicate_key : outline.duplicate_key) {
        return Reason(TDesign_text::Duplicate_key, *duplicate);
    }
    for (const TMember& member : outline.members) {
        if (std::find(Known_keys.begin(), Known_keys.end(), member.key) == Known_keys.end() &&
            std::find(Build_member_keys.begin(), Build_member_keys.end(), member.key) == Build_member_keys.end()) {
            return Reason(TDesign_text::Unknown_key, member.key);
        }
    }

    TDesign design;
    if (auto problem = Not_text(found.topology, "topology")) {
        return std::move(*problem);
    }
    const auto named = Topology_from_name(found.topology.text);
    if (!named) {
        return Reason(TDesign_text::Unknown_topology, found.topology.text);
    }
    design.topology = *named;

    const auto mode =
        Named_member(outline, "core_entry_mode", &Core_entry_mode_from_name, TDesign_text::Unknown_core_entry_mode);
    if (const auto* problem = std::get_if<std::string>(&mode)) {
        return *problem;
    }
    design.core_entry_mode = std::get<TCore_entry_mode>(mode);

    if (auto problem = Not_text(found.separator, "separator")) {
        return std::move(*problem);
    }
    design.separator = found.separator.text;
    if (!Is_suitable_separator(design.separator)) {
        return Reason(TDesign_text::Unsuitable_separator, design.separator);
    }

    // An absent fields member and a non-object one get different reasons. An unknown field name is
    // reported before any missing field.
    if (found.fields == TKind_read::Absent) {
        return Reason(TDesign_text::Missing_key, "fields");
    }
    if (found.fields != TKind_read::Object) {
        return Reason(TDesign_text::Fields_not_object);
    }
    if (found.unknown_field) {
        return Reason(TDesign_text::Unknown_field, *found.unknown_field);
    }
    // Each of the Field_count fields must be present and hold text; values are stored by index in
    // the order Field_at gives.
    for (int i = 0; i < Field_count; ++i) {
        const TDesign_object::TValue& field = found.field_values[static_cast<std::size_t>(i)];
        if (field.kind == TKind_read::Absent) {
            return Reason(TDesign_text::Missing_field, Field_name(Field_at(i)));
        }
        if (field.kind != TKind_read::Text) {
            return Reason(TDesign_text::Field_not_text, Field_name(Field_at(i)));
        }
        design.texts[static_cast<std::size_t>(i)] = field.text;
    }
    return design;
}

}  // namespace

// Refuses a design whose topology or entry mode has no file name, whose separator is unsuitable or
// not UTF-8, or whose field text is not UTF-8.
std::optional<std::string> Design_document_problem(const TDesign& design)
{
    if (Topology_name(design.topology).empty()) {
        return std::string(Design_text(TDesign_text::Not_a_converter));
    }
    if (Core_entry_mode_name(design.core_entry_mode).empty()) {
        // The mode has no name, so the message shows its integer value instead.
        return Reason(TDesign_text::Unknown_core_entry_mode, std::to_string(static_cast<int>(design.core_entry_mode)));
    }
    if (!Is_suitable_separator(design.separator) || First_invalid_utf8(design.separator)) {
        return Reason(TDesign_text::Unsuitable_separator, design.separator);
    }
    for (int i = 0; i < Field_count; ++i) {
        if (First_invalid_utf8(design.texts[static_cast<std::size_t>(i)])) {
            return Reason(TDesign_text::Field_text_not_utf8, Field_name(Field_at(i)));
        }
    }
    return std::nullopt;
}

std::string Design_document_text(const TDesign& design)
{
    // A plain design is written with a default build setup and no part names.
    return Design_document_text(TSaved_design{design, {}, {}});
}

std::string Design_document_text(const TSaved_design& saved)
{
    const TDesign& design = saved.design;
    // ordered_json keeps members in insertion order, so the fields follow Field_at and the top
    // keys appear in the order they are set here.
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    for (int i = 0; i < Field_count; ++i) {
        fields[std::string(Field_name(Field_at(i)))] = design.texts[static_cast<std::size_t>(i)];
    }
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    document["format"] = Design_file_format;
    document["version"] = Design_file_version;
    document["topology"] = Topology_name(design.topology);
    document["core_entry_mode"] = Core_entry_mode_name(design.core_entry_mode);
    document["separator"] = design.separator;
    document["fields"] = std::move(fields);
    Add_build_members(document, saved.build, saved.parts);
    // Indents by two spaces and replaces invalid UTF-8 instead of throwing. The file ends with a
    // newline.
    return document.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
}

std::variant<TDesign, TFile_error> Read_design_document(std::string_view text, std::string_view file_name)
{
    // The whole saved document is read and then the build setup and part names are dropped, so
    // malformed build members still make the read fail.
    auto read = Read_saved_design_document(text, file_name);
    if (auto* error = std::get_if<TFile_error>(&read)) {
        return std::move(*error);
    }
    return std::get<TSaved_design>(std::move(read)).design;
}

std::variant<TSaved_design, TFile_error> Read_saved_design_document(std::string_view text, std::string_view file_name)
{
    const auto failed = [file_name](const std::string& reason) {
        return File_error(Design_text(TDesign_text::Open_failed), file_name, reason);
    };
    // The size is checked before anything else, so an oversized text is never parsed.
    if (text.size() > Design_file_size_limit) {
        return failed(Reason(TDesign_text::Too_big));
    }
    // A text made only of spaces, tabs and line breaks counts as empty.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
        return failed(Reason(TDesign_text::Empty));
    }
    if (const std::optional<std::size_t> invalid = First_invalid_utf8(text)) {
        return failed(Reason_at(TDesign_text::Not_utf8, text, *invalid));
    }
    // Keys other than the topology, the separator and the fields are this
    // file's own: they go to an outline of the top object.
    TJson_outline outline;
    outline.start_object(std::size_t(-1));
    // One pass fills both the design object and the outline of the other top-level keys.
    const TDesign_object found = Read_design_object(text, TObject_reading::Read_through, &outline);
    // A NUL character is reported at its place as not being JSON.
    if (found.problem == TDesign_object_problem::Nul) {
        return failed(Reason_at(TDesign_text::Not_json, text, found.position));
    }
    if (found.syntax_failed) {
        // The parser counts the bytes it has read, one past the text when
        // the text ended while a value was still open.
        const std::size_t read = found.position;
        // For a 10-byte text that ends inside a value the count is 11, which means truncated.
        // Otherwise the count becomes the zero-based offset of the last byte read, and a count of
        // 0 maps to offset 0.
        if (read > text.size()) {
            return failed(Reason(TDesign_text::Truncated));
        }
        return failed(Reason_at(TDesign_text::Not_json, text, std::max<std::size_t>(read, 1) - 1));
    }
    auto design = Design_of(found, outline);
    if (auto* reason = std::get_if<std::string>(&design)) {
        return failed(*reason);
    }
    TSaved_design saved{std::get<TDesign>(std::move(design)), {}, {}};
    // Build members are read only after the design itself has passed every check.
    if (auto reason = Read_build_members(text, saved.build, saved.parts)) {
        return failed(*reason);
    }
    return saved;
}

}  // namespace ostrelta
