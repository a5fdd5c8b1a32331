// The records of a CSV text: quoting, line ends, and a broken record that
// costs no other.

#include "catalog/csv_reader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

struct TExpected_record {
    long line;
    std::vector<std::string> fields;
    std::optional<TCatalog_text> fault = std::nullopt;
    std::size_t column = 0;
};

struct TCsv_case {
    const char* name;
    std::string text;
    std::vector<TExpected_record> records;
    friend void PrintTo(const TCsv_case& c, std::ostream* os) { *os << c.name; }
};

class CsvReader : public ::testing::TestWithParam<TCsv_case> {};

TEST_P(CsvReader, ReadsTheRecords)
{
    const TCsv_case& c = GetParam();
    const std::vector<TCsv_record> records = Read_csv(c.text);
    ASSERT_EQ(records.size(), c.records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(records[i].line, c.records[i].line);
        EXPECT_EQ(records[i].fault, c.records[i].fault);
        EXPECT_EQ(records[i].column, c.records[i].column);
        if (!c.records[i].fault) {
            EXPECT_EQ(records[i].fields, c.records[i].fields);
        }
    }
}

constexpr auto Unclosed = TCatalog_text::Unclosed_quote;
constexpr auto Stray = TCatalog_text::Stray_quote;
constexpr auto After_quote = TCatalog_text::Text_after_quote;
constexpr auto Not_utf8 = TCatalog_text::Not_utf8;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, CsvReader, ::testing::Values(
    TCsv_case{"Empty", "", {}},
    TCsv_case{"PlainLf", "a,b\nc,d\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    TCsv_case{"Crlf", "a,b\r\nc,d\r\n", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    TCsv_case{"LoneCr", "a,b\rc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    TCsv_case{"NoFinalLineBreak", "a,b\nc,d", {{1, {"a", "b"}}, {2, {"c", "d"}}}},
    TCsv_case{"EmptyLinesAreNoRecords", "\na\n\r\n\nb\n\n", {{2, {"a"}}, {5, {"b"}}}},
    TCsv_case{"EmptyFields", ",a,,\n", {{1, {"", "a", "", ""}}}},
    TCsv_case{"SpacesKept", " a , b \n", {{1, {" a ", " b "}}}},
    TCsv_case{"CommaInQuotes", "\"7,5\",x\n", {{1, {"7,5", "x"}}}},
    TCsv_case{"DoubledQuotes", "\"say \"\"К\"\"\",\"\"\"\"\n", {{1, {"say \"К\"", "\""}}}},
    TCsv_case{"EmptyQuoted", "\"\",a\n", {{1, {"", "a"}}}},
    TCsv_case{"QuotesDoNotSpanLines", "\"a\nb\r\nc\",d\ne\n", {{1, {}, Unclosed}, {2, {"b"}}, {3, {}, Stray}, {4, {"e"}}}},
    TCsv_case{"QuotesDoNotSwallowRows", "\"a,1\nb,2\n\"c\",3\n", {{1, {}, Unclosed}, {2, {"b", "2"}}, {3, {"c", "3"}}}},
    TCsv_case{"NotUtf8", "a\n\"b\xFF\",c\nd\n", {{1, {"a"}}, {2, {}, Not_utf8, 3}, {3, {"d"}}}},
    TCsv_case{"NotUtf8AfterAWideCharacter", "К\xD0,1\r\nb\r\n", {{1, {}, Not_utf8, 2}, {2, {"b"}}}},
    TCsv_case{"TruncatedSequenceAtTheEnd", "a\nb\xE2\x82", {{1, {"a"}}, {2, {}, Not_utf8, 2}}},
    TCsv_case{"QuotedAtTheEnd", "a,\"b\"", {{1, {"a", "b"}}}},
    TCsv_case{"StrayQuote", "a\nb\"c,d\ne\n", {{1, {"a"}}, {2, {}, Stray}, {3, {"e"}}}},
    TCsv_case{"TextAfterQuote", "a\n\"b\"c,d\ne\n", {{1, {"a"}}, {2, {}, After_quote}, {3, {"e"}}}},
    TCsv_case{"QuoteClosedOnALaterLine", "\"a\nb\"c,d\ne\n", {{1, {}, Unclosed}, {2, {}, Stray}, {3, {"e"}}}},
    TCsv_case{"UnclosedQuoteTakesOneLine", "a\n\"b,c\nd,e\nf\n", {{1, {"a"}}, {2, {}, Unclosed}, {3, {"d", "e"}}, {4, {"f"}}}},
    TCsv_case{"UnclosedQuoteOnTheLastLine", "a\n\"b", {{1, {"a"}}, {2, {}, Unclosed}}}
));
// clang-format on

}  // namespace
}  // namespace ostrelta::testing
