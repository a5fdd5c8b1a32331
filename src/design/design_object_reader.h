#pragma once

#include "input/input_field.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelta {

class TJson_outline;

// The one reader of the object that states a design, in a design file and
// in a batch line alike:
//   {"topology": "...", "separator": "...", "fields": {"NAME": "TEXT", ...}}
// It reads the text as it is parsed, without building a document, and
// notes what it finds; the caller decides which finding it answers with and
// in which words. Refused in every use: a NUL byte anywhere, a key written
// twice in one object (so also two "fields" objects), a field name that is
// not an input field's, and values of the wrong kind.

// The first thing found wrong, in reading order.
enum class TDesign_object_problem {
    None,
    Nul,                 // a NUL byte; `position` is its offset
    Not_json,            // not JSON text (syntax_failed)
    Not_object,          // the text holds a JSON value other than an object
    Duplicate_key,       // `detail` is the key
    Other_key,           // a top-level key other than the three, with no one to take it
    Topology_not_text,   //
    Separator_not_text,  //
    Fields_not_object,   //
    Unknown_field,       // `detail` is the name
    Field_not_text,      // `detail` is the name
};

// Whether reading stops at the first problem (a batch line is answered with
// it) or goes on to the end (a design file weighs its problems in an order
// of its own).
enum class TObject_reading { Stop_at_first_problem, Read_through };

// Whether the plainest texts (objects and strings of printable ASCII, as
// programs write them) are read by a quick strict scanner first, falling back
// to the JSON parser for anything else, or by the parser alone. Both give the
// same finding for every text; the parser alone is there to hold the quick
// scanner against.
enum class TObject_parsing { Quick_where_possible, Parser_only };

struct TDesign_object {
    enum class TKind { Absent, Text, Object, Other };
    struct TValue {
        TKind kind = TKind::Absent;
        std::string text;  // for a string
    };

    TKind top = TKind::Absent;  // the kind of the whole text's value
    TValue topology;
    TValue separator;
    TKind fields = TKind::Absent;
    std::array<TValue, Field_count> field_values;  // in field order
    // The first key written twice in one object, and the first field name
    // that is not an input field's.
    std::optional<std::string> duplicate_key;
    std::optional<std::string> unknown_field;
    // The text is not JSON: the parser stopped after reading `position`
    // bytes (one more than the text has when it ended too soon).
    bool syntax_failed = false;

    TDesign_object_problem problem = TDesign_object_problem::None;
    std::string detail;
    std::size_t position = 0;
};

// Reads `text`. Keys of the top object other than the three, and their
// values, go to `other_keys` when given (it has seen the top object begin);
// without it they are a problem. The quick scanner serves only a reading
// that stops at the first problem and has no `other_keys`.
TDesign_object Read_design_object(std::string_view text, TObject_reading reading, TJson_outline* other_keys = nullptr,
                                  TObject_parsing parsing = TObject_parsing::Quick_where_possible);

}  // namespace ostrelta
