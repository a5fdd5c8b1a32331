// Design files: a design written and read back is the same design with the
// same outcome; a file that is not a design is refused with one message that
// names it and what is wrong; a write replaces the file whole or not at all.

#include "base/atomic_file.h"
#include "base/base_texts.h"
#include "design/design_document.h"
#include "design/design_file.h"
#include "design/design_texts.h"
#include "design/same_design.h"
#include "design/separator_swap.h"
#include "design/topology_names.h"
#include "same_outcome.h"
#include "sample_designs.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <future>
#include <string>
#include <tuple>
#include <variant>

namespace ostrelta::testing {
namespace {

std::string Opening_message(std::string_view file, std::string_view reason)
{
    return File_error(Design_text(TDesign_text::Open_failed), file, reason).message;
}

std::string Writing_message(std::string_view file, std::string_view reason)
{
    return File_error(Base_text(TBase_text::Write_failed), file, reason).message;
}

std::string Reason(TDesign_text id, std::string_view first = {}, std::string_view second = {})
{
    return Design_text_with(id, first, second);
}

std::string Reason(TBase_text id)
{
    return std::string(Base_text(id));
}

// ---- Round trip -------------------------------------------------------------

using TRound_trip_case = std::tuple<TSample_design, TConverter_topology, TCore_entry_mode, std::string>;

class RoundTrip : public ::testing::TestWithParam<TRound_trip_case> {};

TEST_P(RoundTrip, OpensTheSameDesignWithTheSameOutcome)
{
    const auto& [sample, topology, mode, separator] = GetParam();
    TDesign design = With_separator(sample.design, separator);
    design.topology = topology;
    design.core_entry_mode = mode;

    const TTemporary_folder folder;
    const auto path = folder / "проект.ostrelta";
    ASSERT_EQ(Write_design_file(path, design), std::nullopt);
    const auto opened = Read_design_file(path);
    ASSERT_TRUE(std::holds_alternative<TDesign>(opened)) << std::get<TFile_error>(opened).message;
    const TDesign& read = std::get<TDesign>(opened);
    EXPECT_TRUE(Is_same_design(read, design));
    EXPECT_EQ(read.texts, design.texts);
    EXPECT_EQ(read.core_entry_mode, mode);
    EXPECT_EQ(read.topology, topology);
    EXPECT_EQ(read.separator, separator);
    Expect_same_outcome(Evaluate_design(read), separator, Evaluate_design(design), separator);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"проект.ostrelta"});
}

std::string Round_trip_name(const ::testing::TestParamInfo<TRound_trip_case>& info)
{
    const auto& [sample, topology, mode, separator] = info.param;
    std::string name = sample.name;
    for (const char c : Topology_name(topology)) {
        if (c != '-') {
            name += c;
        }
    }
    name += mode == TCore_entry_mode::Toroidal ? "Toroidal" : "Manual";
    name += separator == "," ? "Comma" : "Point";
    return name;
}

INSTANTIATE_TEST_SUITE_P(Designs, RoundTrip,
                         ::testing::Combine(::testing::ValuesIn(Sample_designs()),
                                            ::testing::Values(TConverter_topology::Bridge_floor,
                                                              TConverter_topology::Bridge,
                                                              TConverter_topology::With_average_conclusion),
                                            ::testing::Values(TCore_entry_mode::Toroidal, TCore_entry_mode::Manual),
                                            ::testing::Values(std::string(","), std::string("."))),
                         Round_trip_name);

// Texts are kept byte for byte, whatever they hold.
TEST(RoundTrip, KeepsEveryTextByteForByte)
{
    TDesign design = Example_design();
    design.separator = "\u066B";
    const std::vector<std::string> texts{"",
                                         " 310 ",
                                         "\"quoted\"",
                                         "back\\slash",
                                         "tab\there",
                                         "new\nline",
                                         "\u00B5\u066B5",
                                         "\U0001F600",
                                         std::string("nul\0in", 6),
                                         "\x7F",
                                         "{\"fields\": 1}"};
    for (std::size_t i = 0; i < texts.size(); ++i) {
        design.texts[i] = texts[i];
    }
    const auto read = Read_design_document(Design_document_text(design), "x");
    ASSERT_TRUE(std::holds_alternative<TDesign>(read)) << std::get<TFile_error>(read).message;
    EXPECT_EQ(std::get<TDesign>(read).texts, design.texts);
    EXPECT_EQ(std::get<TDesign>(read).separator, "\u066B");
}

TEST(DesignDocument, IsTheDocumentedJson)
{
    TDesign design = Example_design({}, TCore_entry_mode::Manual);
    design.topology = TConverter_topology::Bridge;
    const std::string text = Design_document_text(design);
    EXPECT_TRUE(text.starts_with("{\n"
                                 "  \"format\": \"ostrelta-design\",\n"
                                 "  \"version\": 2,\n"
                                 "  \"topology\": \"full-bridge\",\n"
                                 "  \"core_entry_mode\": \"manual\",\n"
                                 "  \"separator\": \",\",\n"));
    EXPECT_NE(text.find("    \"B_sat\": \"0,38\",\n"), std::string::npos);
    EXPECT_EQ(text.back(), '\n');
}

// ---- Designs that cannot be written -----------------------------------------

struct TUnwritable_case {
    const char* name;
    TDesign design;
    std::string reason;
    friend void PrintTo(const TUnwritable_case& c, std::ostream* os) { *os << c.name; }
};

class UnwritableDesign : public ::testing::TestWithParam<TUnwritable_case> {};

TEST_P(UnwritableDesign, IsRefusedAndNothingIsWritten)
{
    const TTemporary_folder folder;
    const auto path = folder / "x.ostrelta";
    const auto error = Write_design_file(path, GetParam().design);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Writing_message(path.string(), GetParam().reason));
    EXPECT_TRUE(folder.Names().empty());
}

TDesign With_text(TInput_field field, std::string text)
{
    TDesign design = Example_design();
    design.texts[static_cast<std::size_t>(Field_index(field))] = std::move(text);
    return design;
}

TDesign With_separator_text(std::string separator)
{
    TDesign design = Example_design();
    design.separator = std::move(separator);
    return design;
}

INSTANTIATE_TEST_SUITE_P(Cases, UnwritableDesign,
                         ::testing::Values(TUnwritable_case{"TextNotUtf8", With_text(TInput_field::h_height, "1\xFF"),
                                                            Reason(TDesign_text::Field_text_not_utf8, "h_height")},
                                           TUnwritable_case{"TextWithSurrogate",
                                                            With_text(TInput_field::U_supply, "\xED\xA0\x80"),
                                                            Reason(TDesign_text::Field_text_not_utf8, "U_supply")},
                                           TUnwritable_case{"DigitSeparator", With_separator_text("5"),
                                                            Reason(TDesign_text::Unsuitable_separator, "5")},
                                           TUnwritable_case{"EmptySeparator", With_separator_text(""),
                                                            Reason(TDesign_text::Unsuitable_separator)}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Contents that are not a design -----------------------------------------

constexpr std::string_view File_name = "проект.ostrelta";

// A design file with `replace` put in place of `find`.
std::string Edited(std::string_view find, std::string_view replace)
{
    std::string text = Design_document_text(Example_design());
    const std::size_t at = text.find(find);
    if (at == std::string::npos) {
        throw std::logic_error("nothing to edit: " + std::string(find));
    }
    return text.replace(at, find.size(), replace);
}

struct TBad_contents_case {
    const char* name;
    std::string contents;
    std::string reason;
    friend void PrintTo(const TBad_contents_case& c, std::ostream* os) { *os << c.name; }
};

class BadContents : public ::testing::TestWithParam<TBad_contents_case> {};

TEST_P(BadContents, IsRefusedWithWhatIsWrong)
{
    const auto read = Read_design_document(GetParam().contents, File_name);
    ASSERT_TRUE(std::holds_alternative<TFile_error>(read));
    EXPECT_EQ(std::get<TFile_error>(read).message, Opening_message(File_name, GetParam().reason));
}

// The same, through a file, which is where the user meets it.
TEST_P(BadContents, IsRefusedFromAFileNamingIt)
{
    const TTemporary_folder folder;
    const auto path = folder / File_name;
    Write_bytes(path, GetParam().contents);
    const auto read = Read_design_file(path);
    ASSERT_TRUE(std::holds_alternative<TFile_error>(read));
    EXPECT_EQ(std::get<TFile_error>(read).message, Opening_message(path.string(), GetParam().reason));
}

std::string Nested_arrays(std::size_t depth)
{
    return std::string(depth, '[') + std::string(depth, ']');
}

const std::string Long_key(200, 'k');

INSTANTIATE_TEST_SUITE_P(
    Cases, BadContents,
    ::testing::Values(
        TBad_contents_case{"Empty", "", Reason(TDesign_text::Empty)},
        TBad_contents_case{"OnlySpaces", " \n\t\r\n", Reason(TDesign_text::Empty)},
        TBad_contents_case{"NotJson", "format = ostrelta-design", Reason(TDesign_text::Not_json, "1", "2")},
        TBad_contents_case{"NotJsonOnALaterLine", Edited("\"version\": 2", "\"version\": one"),
                           Reason(TDesign_text::Not_json, "3", "14")},
        TBad_contents_case{"TextAfterTheObject", Design_document_text(Example_design()) + "}",
                           Reason(TDesign_text::Not_json, "60", "1")},
        TBad_contents_case{"NulAndMoreAfterTheObject",
                           Design_document_text(Example_design()) + std::string("\0{\"format\":\"x\"} junk", 20),
                           Reason(TDesign_text::Not_json, "60", "1")},
        TBad_contents_case{"NulAfterTheObject", Design_document_text(Example_design()) + std::string(1, '\0'),
                           Reason(TDesign_text::Not_json, "60", "1")},
        TBad_contents_case{"WordsAfterTheObject", Design_document_text(Example_design()) + "  junk",
                           Reason(TDesign_text::Not_json, "60", "3")},
        TBad_contents_case{"Truncated", Design_document_text(Example_design()).substr(0, 300),
                           Reason(TDesign_text::Truncated)},
        TBad_contents_case{"TruncatedInAText", Design_document_text(Example_design()).substr(0, 200),
                           Reason(TDesign_text::Truncated)},
        TBad_contents_case{"NotUtf8", Edited("\"310\"", "\"31\xFF\""), Reason(TDesign_text::Not_utf8, "8", "20")},
        TBad_contents_case{"OverlongUtf8", Edited("\"310\"", "\"\xC0\xAF\""),
                           Reason(TDesign_text::Not_utf8, "8", "18")},
        TBad_contents_case{"LoneSurrogateEscape", Edited("\"310\"", "\"\\ud800\""),
                           Reason(TDesign_text::Not_json, "8", "24")},
        TBad_contents_case{"Array", "[{\"format\": \"ostrelta-design\"}]", Reason(TDesign_text::Not_object)},
        TBad_contents_case{"Number", "1", Reason(TDesign_text::Not_object)},
        TBad_contents_case{"NoFormat", "{}", Reason(TDesign_text::Not_design_file, "ostrelta-design")},
        TBad_contents_case{"FormatNotText", Edited("\"ostrelta-design\"", "1"),
                           Reason(TDesign_text::Not_design_file, "ostrelta-design")},
        TBad_contents_case{"OtherFormat", Edited("ostrelta-design", "spreadsheet"),
                           Reason(TDesign_text::Other_format, "spreadsheet")},
        TBad_contents_case{"NewerVersion", Edited("\"version\": 2", "\"version\": 3"),
                           Reason(TDesign_text::Newer_version, "3", "2")},
        TBad_contents_case{"VersionZero", Edited("\"version\": 2", "\"version\": 0"),
                           Reason(TDesign_text::Bad_version)},
        TBad_contents_case{"VersionText", Edited("\"version\": 2", "\"version\": \"1\""),
                           Reason(TDesign_text::Bad_version)},
        TBad_contents_case{"VersionFraction", Edited("\"version\": 2", "\"version\": 1.5"),
                           Reason(TDesign_text::Bad_version)},
        TBad_contents_case{"VersionHuge", Edited("\"version\": 2", "\"version\": 18446744073709551615"),
                           Reason(TDesign_text::Bad_version)},
        TBad_contents_case{"NoVersion", Edited("\"version\": 2,", ""), Reason(TDesign_text::Missing_key, "version")},
        TBad_contents_case{"KeyTwice", Edited("\"version\": 2,", "\"version\": 2, \"topology\": \"full-bridge\","),
                           Reason(TDesign_text::Duplicate_key, "topology")},
        TBad_contents_case{"FieldTwice", Edited("\"F_kHz\": \"50\"", "\"F_kHz\": \"50\", \"F_kHz\": \"60\""),
                           Reason(TDesign_text::Duplicate_key, "F_kHz")},
        TBad_contents_case{"TwoFieldsObjects",
                           Edited("\"fields\": {", "\"fields\": {\"F_kHz\": \"20\"}, \"fields\": {"),
                           Reason(TDesign_text::Duplicate_key, "fields")},
        TBad_contents_case{"FormatTwice", Edited("\"version\": 2,", "\"version\": 2, \"format\": \"ostrelta-design\","),
                           Reason(TDesign_text::Duplicate_key, "format")},
        TBad_contents_case{"NulInsideAText",
                           Edited("\"310\"", std::string("\"3\0"
                                                         "10\"",
                                                         6)),
                           Reason(TDesign_text::Not_json, "8", "19")},
        TBad_contents_case{"UnknownKey", Edited("\"version\": 2,", "\"version\": 2, \"colour\": \"red\","),
                           Reason(TDesign_text::Unknown_key, "colour")},
        TBad_contents_case{"LongUnknownKeyIsCut", Edited("\"version\": 2,", "\"version\": 2, \"" + Long_key + "\": 0,"),
                           Reason(TDesign_text::Unknown_key, std::string(40, 'k') + "\u2026")},
        TBad_contents_case{"NoTopology", Edited("\"topology\": \"half-bridge\",", ""),
                           Reason(TDesign_text::Missing_key, "topology")},
        TBad_contents_case{"TopologyNotText", Edited("\"half-bridge\"", "null"),
                           Reason(TDesign_text::Value_not_text, "topology")},
        TBad_contents_case{"UnknownTopology", Edited("half-bridge", "flyback"),
                           Reason(TDesign_text::Unknown_topology, "flyback")},
        TBad_contents_case{"NoCoreEntryMode", Edited("\"core_entry_mode\": \"toroidal\",", ""),
                           Reason(TDesign_text::Missing_key, "core_entry_mode")},
        TBad_contents_case{"CoreEntryModeNotText", Edited("\"toroidal\"", "[\"toroidal\"]"),
                           Reason(TDesign_text::Value_not_text, "core_entry_mode")},
        TBad_contents_case{"UnknownCoreEntryMode", Edited("\"toroidal\"", "\"oval\""),
                           Reason(TDesign_text::Unknown_core_entry_mode, "oval")},
        TBad_contents_case{"NoSeparator", Edited("\"separator\": \",\",", ""),
                           Reason(TDesign_text::Missing_key, "separator")},
        TBad_contents_case{"SeparatorNotText", Edited("\"separator\": \",\"", "\"separator\": 44"),
                           Reason(TDesign_text::Value_not_text, "separator")},
        TBad_contents_case{"DigitSeparator", Edited("\"separator\": \",\"", "\"separator\": \"5\""),
                           Reason(TDesign_text::Unsuitable_separator, "5")},
        TBad_contents_case{"EmptySeparator", Edited("\"separator\": \",\"", "\"separator\": \"\""),
                           Reason(TDesign_text::Unsuitable_separator)},
        TBad_contents_case{"NoFields", R"({"format": "ostrelta-design", "version": 1, "topology": "half-bridge",
                                           "core_entry_mode": "toroidal", "separator": ","})",
                           Reason(TDesign_text::Missing_key, "fields")},
        TBad_contents_case{"FieldsArray", R"({"format": "ostrelta-design", "version": 1, "topology": "half-bridge",
                                           "core_entry_mode": "toroidal", "separator": ",", "fields": []})",
                           Reason(TDesign_text::Fields_not_object)},
        TBad_contents_case{"MissingField", Edited(",\n    \"l_mean\": \"0\"", ""),
                           Reason(TDesign_text::Missing_field, "l_mean")},
        TBad_contents_case{"UnknownField", Edited("\"U_supply\"", "\"V_supply\""),
                           Reason(TDesign_text::Unknown_field, "V_supply")},
        TBad_contents_case{"FieldNumber", Edited("\"310\"", "310"), Reason(TDesign_text::Field_not_text, "U_supply")},
        TBad_contents_case{"FieldNull", Edited("\"0,38\"", "null"), Reason(TDesign_text::Field_not_text, "B_sat")},
        TBad_contents_case{"FieldObject", Edited("\"0,38\"", "{\"value\": \"0,38\"}"),
                           Reason(TDesign_text::Field_not_text, "B_sat")},
        TBad_contents_case{"FieldDeeplyNested", Edited("\"0,38\"", Nested_arrays(100000)),
                           Reason(TDesign_text::Field_not_text, "B_sat")},
        TBad_contents_case{
            "OverTheSizeLimit",
            Design_document_text(Example_design()) +
                std::string(Design_file_size_limit - Design_document_text(Example_design()).size() + 1, ' '),
            Reason(TDesign_text::Too_big)}),
    [](const auto& info) { return std::string(info.param.name); });

// The format tag is judged first: a file of another kind is named as such,
// whatever else is wrong with it.
TEST(DesignDocument, AnotherFormatIsNamedBeforeAnythingElse)
{
    const auto read = Read_design_document(R"({"colour": 1, "fields": 2, "format": "spreadsheet"})", File_name);
    ASSERT_TRUE(std::holds_alternative<TFile_error>(read));
    EXPECT_EQ(std::get<TFile_error>(read).message,
              Opening_message(File_name, Reason(TDesign_text::Other_format, "spreadsheet")));
}

TEST(DesignDocument, KeysInAnyOrderWithAByteOrderMark)
{
    const std::string text = "\xEF\xBB\xBF" + Edited("{\n  \"format\": \"ostrelta-design\",", "{") + " ";
    const std::string moved = text.substr(0, text.rfind('}')) + ", \"format\": \"ostrelta-design\"}";
    const auto read = Read_design_document(moved, File_name);
    ASSERT_TRUE(std::holds_alternative<TDesign>(read)) << std::get<TFile_error>(read).message;
    EXPECT_TRUE(Is_same_design(std::get<TDesign>(read), Example_design()));
}

TEST(DesignDocument, TheSizeLimitItselfIsAccepted)
{
    const std::string text = Design_document_text(Example_design());
    const std::string padded = text + std::string(Design_file_size_limit - text.size(), ' ');
    EXPECT_TRUE(std::holds_alternative<TDesign>(Read_design_document(padded, File_name)));
}

// ---- Files that cannot be read ----------------------------------------------

class UnreadableFile : public ::testing::Test {
protected:
    std::string Message_for(const std::filesystem::path& path)
    {
        const auto read = Read_design_file(path);
        if (!std::holds_alternative<TFile_error>(read)) {
            ADD_FAILURE() << path << " was read";
            return {};
        }
        return std::get<TFile_error>(read).message;
    }

    TTemporary_folder folder;
};

TEST_F(UnreadableFile, Missing)
{
    const auto path = folder / "нет.ostrelta";
    EXPECT_EQ(Message_for(path), Opening_message(path.string(), Reason(TBase_text::File_missing)));
}

TEST_F(UnreadableFile, Folder)
{
    EXPECT_EQ(Message_for(folder.path()), Opening_message(folder.path().string(), Reason(TBase_text::Is_folder)));
}

TEST_F(UnreadableFile, Device)
{
    EXPECT_EQ(Message_for("/dev/null"), Opening_message("/dev/null", Reason(TBase_text::Is_special_file)));
}

TEST_F(UnreadableFile, PathThroughAFile)
{
    const auto file = folder / "file";
    Write_bytes(file, "{}");
    const auto path = file / "x.ostrelta";
    EXPECT_EQ(Message_for(path), Opening_message(path.string(), Reason(TBase_text::Path_through_file)));
}

TEST_F(UnreadableFile, OverTheSizeLimitIsNotRead)
{
    const auto path = folder / "big.ostrelta";
    Write_bytes(path, "{");
    std::filesystem::resize_file(path, std::uintmax_t{1} << 30U);  // sparse: a gibibyte that takes no room
    EXPECT_EQ(Message_for(path), Opening_message(path.string(), Reason(TDesign_text::Too_big)));
}

TEST_F(UnreadableFile, WithoutPermission)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    const auto path = folder / "x.ostrelta";
    Write_bytes(path, Design_document_text(Example_design()));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    EXPECT_EQ(Message_for(path), Opening_message(path.string(), Reason(TBase_text::Read_denied)));
}

// A named pipe is refused at once; should the reader ever wait on it, a
// writer is opened after a while so that the test ends and fails.
TEST_F(UnreadableFile, NamedPipeIsNeverWaitedOn)
{
    const auto path = folder / "pipe.ostrelta";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, [&] { return Read_design_file(path); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        ADD_FAILURE() << "the reader waits on a named pipe";
        const int writer = ::open(path.c_str(), O_WRONLY);
        ::close(writer);
    }
    const auto read = reading.get();
    ASSERT_TRUE(std::holds_alternative<TFile_error>(read));
    EXPECT_EQ(std::get<TFile_error>(read).message, Opening_message(path.string(), Reason(TBase_text::Is_fifo)));
}

// ---- Atomic writes ----------------------------------------------------------

class AtomicWrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write_bytes(path, earlier);
        ASSERT_EQ(Read_bytes(path), earlier);
    }

    // Writes the design while the process may write no file beyond 100 bytes
    // (a limit that binds root as well), so that the write stops halfway.
    std::optional<TFile_error> Write_under_a_100_byte_limit()
    {
        struct rlimit earlier_limit {};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &earlier_limit), 0);
        const auto earlier_signal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit small = earlier_limit;
        small.rlim_cur = 100;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        auto error = Write_design_file(path, design);
        ::setrlimit(RLIMIT_FSIZE, &earlier_limit);
        std::signal(SIGXFSZ, earlier_signal);
        return error;
    }

    // The earlier file is there byte for byte and nothing else was left.
    void Expect_earlier_file_intact()
    {
        EXPECT_EQ(Read_bytes(path), earlier);
        EXPECT_EQ(folder.Names(), std::vector<std::string>{"x.ostrelta"});
    }

    TTemporary_folder folder;
    const std::filesystem::path path = folder / "x.ostrelta";
    const std::string earlier = "earlier contents\n";
    const TDesign design = Example_design();
};

TEST_F(AtomicWrite, ReplacesTheFileAndLeavesNothingElse)
{
    ASSERT_EQ(Write_design_file(path, design), std::nullopt);
    EXPECT_EQ(Read_bytes(path), Design_document_text(design));
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"x.ostrelta"});
}

TEST_F(AtomicWrite, KeepsTheFilesPermissions)
{
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                           std::filesystem::perms::group_read);
    ASSERT_EQ(Write_design_file(path, design), std::nullopt);
    EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read);
}

TEST_F(AtomicWrite, ReplacesTheFileALinkPointsTo)
{
    const auto link = folder / "link.ostrelta";
    std::filesystem::create_symlink("x.ostrelta", link);
    ASSERT_EQ(Write_design_file(link, design), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Read_bytes(path), Design_document_text(design));
}

TEST_F(AtomicWrite, FolderThatIsMissing)
{
    const auto missing = folder / "нет" / "x.ostrelta";
    const auto error = Write_design_file(missing, design);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Writing_message(missing.string(), Reason(TBase_text::Folder_missing)));
    Expect_earlier_file_intact();
}

TEST_F(AtomicWrite, FolderInPlaceOfTheFile)
{
    const auto error = Write_design_file(folder.path(), design);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Writing_message(folder.path().string(), Reason(TBase_text::Is_folder)));
    Expect_earlier_file_intact();
}

// A device is never replaced, and nothing is put beside it.
TEST_F(AtomicWrite, DeviceIsLeftAlone)
{
    const auto error = Write_design_file("/dev/full", design);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Writing_message("/dev/full", Reason(TBase_text::Is_special_file)));
    struct stat status {};
    ASSERT_EQ(::stat("/dev/full", &status), 0);
    EXPECT_TRUE(S_ISCHR(status.st_mode));
    for (const auto& entry : std::filesystem::directory_iterator("/dev")) {
        EXPECT_NE(entry.path().filename().string().rfind(".full.", 0), 0u) << entry.path();
    }
}

TEST_F(AtomicWrite, ReadOnlyFolder)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root; the failed write below covers it";
    }
    std::filesystem::permissions(folder.path(),
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    const auto error = Write_design_file(path, design);
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Writing_message(path.string(), Reason(TBase_text::Write_denied)));
    Expect_earlier_file_intact();
}

TEST_F(AtomicWrite, EveryNameOfAHardLinkedFileSeesTheNewContents)
{
    const auto other = folder / "other-name.ostrelta";
    std::filesystem::create_hard_link(path, other);
    const auto inode = [](const std::filesystem::path& file) {
        struct stat status {};
        EXPECT_EQ(::stat(file.c_str(), &status), 0);
        return status.st_ino;
    };
    const auto before = inode(path);
    ASSERT_EQ(Write_design_file(path, design), std::nullopt);
    EXPECT_EQ(Read_bytes(other), Design_document_text(design));
    EXPECT_EQ(inode(path), before);
    EXPECT_EQ(std::filesystem::hard_link_count(path), 2U);
    EXPECT_EQ(folder.Names().size(), 2U);
}

TEST_F(AtomicWrite, AHardLinkedFileThatCannotBeWrittenWholeKeepsItsContents)
{
    const auto other = folder / "other-name.ostrelta";
    std::filesystem::create_hard_link(path, other);
    const auto error = Write_under_a_100_byte_limit();

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(Read_bytes(path), earlier);
    EXPECT_EQ(Read_bytes(other), earlier);
    EXPECT_EQ(folder.Names().size(), 2U);
}

TEST_F(AtomicWrite, ADanglingLinkGetsItsTargetAndStaysALink)
{
    const auto link = folder / "link.ostrelta";
    std::filesystem::create_symlink("new.ostrelta", link);
    ASSERT_EQ(Write_design_file(link, design), std::nullopt);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Read_bytes(folder / "new.ostrelta"), Design_document_text(design));
}

TEST_F(AtomicWrite, ALoopOfLinksIsRefusedInWords)
{
    const auto first = folder / "a.ostrelta";
    std::filesystem::create_symlink("b.ostrelta", first);
    std::filesystem::create_symlink("a.ostrelta", folder / "b.ostrelta");
    const auto error = Write_design_file(first, design);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Writing_message(first.string(), Reason(TBase_text::Link_loop)));
    EXPECT_TRUE(std::filesystem::is_symlink(first));
}

// Runs `work` in a child process as an ordinary user (nobody) when the tests
// run as root, or as the user itself otherwise; the child's exit status.
int Exit_status_as_ordinary_user(const std::function<int()>& work)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
            ::_exit(100);
        }
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file the user may not write is never replaced, even in a folder where
// the rename would go through.
TEST_F(AtomicWrite, AFileTheUserMayNotWriteIsLeftAlone)
{
    std::filesystem::permissions(folder.path(), std::filesystem::perms::all);
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    const std::string expected = Writing_message(path.string(), Reason(TBase_text::Write_denied));
    const int status = Exit_status_as_ordinary_user([&] {
        const auto error = Write_design_file(path, design);
        return error && error->message == expected ? 0 : 1;
    });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(Read_bytes(path), earlier);
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"x.ostrelta"});
}

TEST_F(AtomicWrite, RootKeepsTheOwnerOfAReplacedFile)
{
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only root may give a file to another user";
    }
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    ASSERT_EQ(Write_design_file(path, design), std::nullopt);
    struct stat status {};
    ASSERT_EQ(::stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 65534U);
    EXPECT_EQ(status.st_gid, 65534U);
}

// A save ended by SIGTERM takes its new file with it; the earlier file stays.
TEST_F(AtomicWrite, ASignalDuringTheWriteLeavesNoNewFile)
{
    const std::string big(256U << 20U, 'x');
    const pid_t child = ::fork();
    if (child == 0) {
        const auto error = Write_file_atomically(path, big);
        ::_exit(error ? 1 : 0);
    }
    // Wait for the new file to appear beside the target, then end the child.
    bool seen = false;
    for (int wait = 0; wait < 5000 && !seen; ++wait) {
        seen = folder.Names().size() > 1;
        if (!seen) {
            ::usleep(1000);
        }
    }
    ::kill(child, SIGTERM);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (!seen || !WIFSIGNALED(status)) {
        GTEST_SKIP() << "the write ended before the signal came";
    }
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    Expect_earlier_file_intact();
}

// Writing stops halfway (the file size limit of the process, which binds
// root as well): the new file is removed and the earlier one stays.
TEST_F(AtomicWrite, FailedWriteLeavesTheEarlierFile)
{
    const auto error = Write_under_a_100_byte_limit();

    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Writing_message(path.string(), Reason(TBase_text::File_size_limit)));
    Expect_earlier_file_intact();
}

}  // namespace
}  // namespace ostrelta::testing
