// The reader of the design object shared by design files and batch lines:
// what it finds in a line, and that its quick scanner finds exactly what the
// JSON parser alone finds, on the plain texts it reads itself and on those it
// hands over to the parser.

#include "design/design_object_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

using TProblem = TDesign_object_problem;
using TKind = TDesign_object::TKind;

struct TLine_case {
    const char* name;
    std::string line;
    TProblem problem;
    std::string detail;
    friend void PrintTo(const TLine_case& c, std::ostream* os) { *os << c.name; }
};

class ObjectLine : public ::testing::TestWithParam<TLine_case> {};

TEST_P(ObjectLine, GivesTheFirstProblemTheSameWayQuickOrParsed)
{
    const TLine_case& c = GetParam();
    const TDesign_object quick = Read_design_object(c.line, TObject_reading::Stop_at_first_problem);
    const TDesign_object parsed =
        Read_design_object(c.line, TObject_reading::Stop_at_first_problem, nullptr, TObject_parsing::Parser_only);
    EXPECT_EQ(quick.problem, c.problem);
    EXPECT_EQ(quick.detail, c.detail);
    EXPECT_EQ(parsed.problem, quick.problem);
    EXPECT_EQ(parsed.detail, quick.detail);
    EXPECT_EQ(parsed.syntax_failed, quick.syntax_failed);
    if (c.problem == TProblem::None) {
        EXPECT_EQ(parsed.topology.text, quick.topology.text);
        EXPECT_EQ(parsed.separator.text, quick.separator.text);
        for (std::size_t i = 0; i < quick.field_values.size(); ++i) {
            EXPECT_EQ(parsed.field_values[i].kind, quick.field_values[i].kind) << i;
            EXPECT_EQ(parsed.field_values[i].text, quick.field_values[i].text) << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ObjectLine,
    ::testing::Values(
        TLine_case{"Plain", R"({"topology": "full-bridge", "separator": ",", "fields": {"F_kHz": "50"}})",
                   TProblem::None, ""},
        TLine_case{"EmptyObject", "{}", TProblem::None, ""},
        TLine_case{"JsonWhitespace", "\t{\r\n\"fields\" :{ \"F_kHz\":\"50\" } }  ", TProblem::None, ""},
        TLine_case{"ShortEscapes", R"({"fields": {"U_supply": "3\/1\t0\"\\"}})", TProblem::None, ""},
        TLine_case{"UnicodeEscape", R"({"fields": {"U_supply": "3\u00a010"}})", TProblem::None, ""},
        TLine_case{"Cyrillic", R"({"fields": {"U_supply": "310 В"}})", TProblem::None, ""},
        TLine_case{"FieldTwice", R"({"fields":{"F_kHz":"20","F_kHz":"50"}})", TProblem::Duplicate_key, "F_kHz"},
        TLine_case{"FieldTwiceEscaped", R"({"fields":{"F_kHz":"20","F_k\u0048z":"50"}})", TProblem::Duplicate_key,
                   "F_kHz"},
        TLine_case{"TwoFieldsObjects", R"({"fields": {}, "fields": {}})", TProblem::Duplicate_key, "fields"},
        TLine_case{"SeparatorTwice", R"({"separator": ".", "separator": ","})", TProblem::Duplicate_key, "separator"},
        TLine_case{"Nul", std::string("{\"fields\": {\"F_kHz\": \"5") + '\0' + "\"}}", TProblem::Nul, ""},
        TLine_case{"FormFeedIsNoSpace", "{\f}", TProblem::Not_json, ""},
        TLine_case{"TrailingComma", R"({"fields": {"F_kHz": "50",}})", TProblem::Not_json, ""},
        TLine_case{"MissingColon", R"({"fields" {}})", TProblem::Not_json, ""},
        TLine_case{"UnknownKeyBeforeBrokenJson", R"({"colour" 5)", TProblem::Other_key, "colour"},
        TLine_case{"TrailingWords", R"({"fields": {}} x)", TProblem::Not_json, ""},
        TLine_case{"ControlCharacterInText", "{\"fields\": {\"F_kHz\": \"5\x01\"}}", TProblem::Not_json, ""},
        TLine_case{"UnknownField", R"({"fields": {"V_supply": "310"}})", TProblem::Unknown_field, "V_supply"},
        TLine_case{"FieldNotText", R"({"fields": {"B_sat": [0.38]}})", TProblem::Field_not_text, "B_sat"},
        TLine_case{"TopologyNotText", R"({"topology": {"a": 1}})", TProblem::Topology_not_text, ""},
        TLine_case{"FieldsNotObject", R"({"fields": "F_kHz"})", TProblem::Fields_not_object, ""},
        TLine_case{"NotAnObject", R"(["fields"])", TProblem::Not_object, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectReading, ReadThroughNotesEveryKindOfFinding)
{
    const TDesign_object found = Read_design_object(
        R"({"fields": {"V": "1", "F_kHz": "2", "F_kHz": "3", "B_sat": 4}, "topology": null, "separator": "."})",
        TObject_reading::Read_through);
    EXPECT_EQ(found.problem, TProblem::Unknown_field);
    EXPECT_EQ(found.unknown_field, "V");
    EXPECT_EQ(found.duplicate_key, "F_kHz");
    EXPECT_EQ(found.topology.kind, TKind::Other);
    EXPECT_EQ(found.separator.text, ".");
    EXPECT_EQ(found.field_values[static_cast<std::size_t>(Field_index(TInput_field::B_sat))].kind, TKind::Other);
    EXPECT_FALSE(found.syntax_failed);
}

}  // namespace
}  // namespace ostrelta::testing
