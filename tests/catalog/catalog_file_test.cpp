// The rows of a cores or materials file: what is read from a sound row, and
// the one reason each bad row or unreadable file is skipped for, while the
// other rows load.

#include "catalog/catalog_builder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <optional>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

const std::filesystem::path File = "/home/u/catalogue.csv";

template <typename Entry>
std::vector<std::string> Names(const std::vector<Entry>& entries)
{
    std::vector<std::string> names;
    names.reserve(entries.size());
    for (const Entry& entry : entries) {
        names.push_back(entry.name);
    }
    return names;
}

enum class TFile_kind { Cores, Materials };

TCatalog User_file(TFile_kind kind, std::string_view text)
{
    TCatalog_builder builder;
    if (kind == TFile_kind::Cores) {
        builder.Add_cores(text, File, File.string());
    } else {
        builder.Add_materials(text, File, File.string());
    }
    return builder.Take();
}

TEST(CatalogFile, ReadsTheRingsOfASoundFile)
{
    // A byte order mark, CRLF, the columns in another order with one unknown,
    // spaces around fields, a decimal comma in quotes and an exponent.
    const TCatalog catalog = User_file(
        TFile_kind::Cores, "\xEF\xBB\xBFheight_mm, name ,colour,inner_diameter_mm,aliases,outer_diameter_mm\r\n"
                           "\"7,5\",\"К20×12×7,5\",red,12,\" К20x12x7.5 ; ;\u00A0;R 20\",20\r\n"
                           " 11 ,T 40/25/11,blue, 25,,4e1\r\n");
    EXPECT_TRUE(catalog.problems.empty());
    ASSERT_EQ(catalog.cores.size(), 2U);
    const TCore_ring& first = catalog.cores[0];
    EXPECT_EQ(first.name, "К20×12×7,5");
    EXPECT_EQ(first.aliases, (std::vector<std::string>{"К20x12x7.5", "R 20"}));
    EXPECT_EQ(first.D_outer, 20.0F);
    EXPECT_EQ(first.d_inner, 12.0F);
    EXPECT_EQ(first.h_height, 7.5F);
    EXPECT_EQ(first.D_outer_text, "20");
    EXPECT_EQ(first.h_height_text, "7.5");
    EXPECT_EQ(first.source, File.string());
    const TCore_ring& second = catalog.cores[1];
    EXPECT_TRUE(second.aliases.empty());
    EXPECT_EQ(second.D_outer, 40.0F);
    EXPECT_EQ(second.D_outer_text, "4e1");
    EXPECT_EQ(second.d_inner_text, "25");
    EXPECT_EQ(second.h_height_text, "11");
}

TEST(CatalogFile, ReadsTheFerritesOfASoundFile)
{
    const TCatalog catalog = User_file(TFile_kind::Materials, "name,mu_initial,B_sat_100C_T,source,B_sat_25C_T,maker\n"
                                                              "N87,2200,\"0,39\",datasheet N87,0.49,TDK\n"
                                                              "2000НМ,2000,0.38,,,\n");
    EXPECT_TRUE(catalog.problems.empty());
    ASSERT_EQ(catalog.materials.size(), 2U);
    const TFerrite_material& n87 = catalog.materials[0];
    EXPECT_EQ(n87.maker, "TDK");
    EXPECT_EQ(n87.B_sat, 0.39F);
    EXPECT_EQ(n87.B_sat_text, "0.39");
    EXPECT_EQ(n87.B_sat_25C, 0.49F);
    EXPECT_EQ(n87.mu_initial, 2200.0F);
    EXPECT_EQ(n87.mu_initial_text, "2200");
    EXPECT_EQ(n87.source, "datasheet N87");
    const TFerrite_material& russian = catalog.materials[1];
    EXPECT_TRUE(russian.maker.empty());
    EXPECT_FALSE(russian.B_sat_25C.has_value());
    EXPECT_EQ(russian.source, File.string());
}

TEST(CatalogFile, ReadsNumbersTheSameUnderALocaleWithADecimalComma)
{
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr) {
        GTEST_SKIP() << "locale ru_RU.UTF-8 is not installed";
    }
    const TCatalog catalog = User_file(TFile_kind::Cores, "name,outer_diameter_mm,inner_diameter_mm,height_mm\n"
                                                          "К1,12.5,\"7,5\",4e-1\n");
    std::setlocale(LC_ALL, "C");
    ASSERT_EQ(catalog.cores.size(), 1U);
    EXPECT_EQ(catalog.cores[0].D_outer, 12.5F);
    EXPECT_EQ(catalog.cores[0].d_inner, 7.5F);
    EXPECT_EQ(catalog.cores[0].h_height, 0.4F);
}

// A file whose third line is bad between two sound rows.
struct TBad_row_case {
    const char* name;
    TFile_kind kind;
    std::string row;
    std::string reason;
    friend void PrintTo(const TBad_row_case& c, std::ostream* os) { *os << c.name; }
};

class CatalogBadRow : public ::testing::TestWithParam<TBad_row_case> {};

TEST_P(CatalogBadRow, IsSkippedWithItsReasonAndTheOtherRowsLoad)
{
    const TBad_row_case& c = GetParam();
    const bool cores = c.kind == TFile_kind::Cores;
    const std::string text = cores ? "name,outer_diameter_mm,inner_diameter_mm,height_mm,aliases\n"
                                     "К1,10,6,4,R 1\n" +
                                         c.row + "\nК2,20,10,5,\n"
                                   : "maker,name,B_sat_25C_T,B_sat_100C_T,mu_initial\n"
                                     "TDK,N87,0.49,0.39,2200\n" +
                                         c.row + "\nEPCOS,N97,,0.41,2300\n";
    const TCatalog catalog = User_file(c.kind, text);
    ASSERT_EQ(catalog.problems.size(), 1U);
    EXPECT_EQ(catalog.problems[0].file, File);
    EXPECT_EQ(catalog.problems[0].line, 3);
    EXPECT_EQ(catalog.problems[0].reason, c.reason);
    if (cores) {
        EXPECT_EQ(Names(catalog.cores), (std::vector<std::string>{"К1", "К2"}));
    } else {
        EXPECT_EQ(Names(catalog.materials), (std::vector<std::string>{"N87", "N97"}));
    }
}

constexpr auto Cores = TFile_kind::Cores;
constexpr auto Materials = TFile_kind::Materials;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, CatalogBadRow, ::testing::Values(
    TBad_row_case{"TooFewFields", Cores, "К3,10,6", "в строке меньше полей, чем столбцов в заголовке (3 из 5)"},
    TBad_row_case{"UnquotedDecimalComma", Cores, "К3,10,6,4,5,", "в строке больше полей, чем столбцов в заголовке (6 вместо 5); число с десятичной запятой заключите в кавычки"},
    TBad_row_case{"NotUtf8", Cores, "\xCA\xF1,10,6,4,", "текст строки не в кодировке UTF-8 (позиция 1)"},
    TBad_row_case{"NotUtf8InANumber", Cores, "К3,1\xFF,6,4,", "текст строки не в кодировке UTF-8 (позиция 5)"},
    TBad_row_case{"UnclosedQuote", Cores, "\"К3,10,6,4,", "кавычка, открывающая поле, не закрыта до конца строки (поле не может занимать несколько строк)"},
    TBad_row_case{"StrayQuote", Cores, "К3\",10,6,4,", "кавычка внутри поля, которое не заключено в кавычки"},
    TBad_row_case{"EmptyName", Cores, " ,10,6,4,", "поле «name» пусто"},
    TBad_row_case{"NameOfNoBreakSpaces", Cores, "\u00A0\u202F,10,6,4,", "поле «name» пусто"},
    TBad_row_case{"ControlCharacterInName", Cores, "К3\x1b[2J,10,6,4,", "в поле «name» есть управляющий символ"},
    TBad_row_case{"EmptyNumber", Cores, "К3,10,,4,", "поле «inner_diameter_mm» пусто"},
    TBad_row_case{"NotANumber", Cores, "К3,4x,6,4,", "в поле «outer_diameter_mm» не число: «4x»"},
    TBad_row_case{"TwoSeparators", Cores, "К3,\"1,5.0\",6,4,", "в поле «outer_diameter_mm» не число: «1,5.0»"},
    TBad_row_case{"MinusSign", Cores, "К3,10,6,−4,", "в поле «height_mm» не число: «−4»"},
    TBad_row_case{"Infinity", Cores, "К3,inf,6,4,", "в поле «outer_diameter_mm» не конечное число: «inf»"},
    TBad_row_case{"NaN", Cores, "К3,10,6,nan,", "в поле «height_mm» не конечное число: «nan»"},
    TBad_row_case{"BeyondFloat", Cores, "К3,1e39,6,4,", "в поле «outer_diameter_mm» число «1e39» вне допустимого диапазона"},
    TBad_row_case{"ZeroHeight", Cores, "К3,10,6,0,", "в поле «height_mm» значение «0» не больше нуля"},
    TBad_row_case{"NegativeInner", Cores, "К3,10,-6,4,", "в поле «inner_diameter_mm» значение «-6» не больше нуля"},
    TBad_row_case{"RingTooThinForTheCalculation", Cores, "К3,10,6,1e-45,", "кольцо 10 × 6 × 1e-45 мм так мало, что площадь его окна, сечение или длина средней линии в расчёте обращаются в нуль"},
    TBad_row_case{"RingTooLargeForTheCalculation", Cores, "К3,3e38,6,1e20,", "кольцо 3e38 × 6 × 1e20 мм так велико, что площадь его окна, сечение или длина средней линии выходят за пределы чисел расчёта"},
    TBad_row_case{"InnerEqualsOuter", Cores, "К3,10,10,4,", "внутренний диаметр 10 мм не меньше наружного 10 мм"},
    TBad_row_case{"InnerAboveOuter", Cores, "К3,\"6,5\",10,4,", "внутренний диаметр 10 мм не меньше наружного 6.5 мм"},
    TBad_row_case{"NameTakenInAnotherSpelling", Cores, "k 1,12,6,4,", "название «k 1» уже есть в каталоге"},
    TBad_row_case{"AliasTakenByAName", Cores, "К3,12,6,4,К1", "название «К1» уже есть в каталоге"},
    TBad_row_case{"NameTakenByAnAlias", Cores, "r1,12,6,4,", "название «r1» уже есть в каталоге"},
    TBad_row_case{"MaterialWithoutName", Materials, "TDK,,0.5,0.4,2000", "поле «name» пусто"},
    TBad_row_case{"ZeroSaturation", Materials, "TDK,N49,0.5,0,2000", "в поле «B_sat_100C_T» значение «0» не больше нуля"},
    TBad_row_case{"NegativeSaturationAt25C", Materials, "TDK,N49,-0.5,0.4,2000", "в поле «B_sat_25C_T» значение «-0.5» не больше нуля"},
    TBad_row_case{"SaturationAboveTheField", Materials, "TDK,N49,0.5,1e30,2000", "в поле «B_sat_100C_T» значение «1e30» больше 100, наибольшего, которое принимает расчёт"},
    TBad_row_case{"SaturationJustAboveTheField", Materials, "TDK,N49,0.5,\"100,00001\",2000", "в поле «B_sat_100C_T» значение «100.00001» больше 100, наибольшего, которое принимает расчёт"},
    TBad_row_case{"PermeabilityAboveTheField", Materials, "TDK,N49,0.5,0.4,2e6", "в поле «mu_initial» значение «2e6» больше 1000000, наибольшего, которое принимает расчёт"},
    TBad_row_case{"ZeroPermeability", Materials, "TDK,N49,0.5,0.4,0", "в поле «mu_initial» значение «0» не больше нуля"},
    TBad_row_case{"PermeabilityNotANumber", Materials, "TDK,N49,0.5,0.4,2 000", "в поле «mu_initial» не число: «2 000»"},
    TBad_row_case{"MaterialNameTaken", Materials, "Other,n87,0.5,0.4,2000", "название «n87» уже есть в каталоге"}
));
// clang-format on

TEST(CatalogFile, LongFieldsAreQuotedShortened)
{
    const TCatalog catalog = User_file(TFile_kind::Cores, "name,outer_diameter_mm,inner_diameter_mm,height_mm\n"
                                                          "К1," +
                                                              std::string(1000, '9') + "x,6,4\n");
    ASSERT_EQ(catalog.problems.size(), 1U);
    EXPECT_EQ(catalog.problems[0].reason, "в поле «outer_diameter_mm» не число: «" + std::string(40, '9') + "…»");
}

TEST(CatalogFile, LineNumbersCountThePhysicalLines)
{
    // An empty line and CRLF before the bad rows; a quote left open on line
    // 2 ends there and the ring of line 3 loads.
    const TCatalog catalog = User_file(TFile_kind::Cores, "name,outer_diameter_mm,inner_diameter_mm,height_mm\r\n"
                                                          "\"К1\r\n"
                                                          "К2,10,6,4\r\n"
                                                          "\r\n"
                                                          "К3,10,6\r\n"
                                                          "\"К4\",10,6,4\r\n"
                                                          "\"К5,10,6,4\r\n"
                                                          "К6,10,6,4\r\n");
    EXPECT_EQ(Names(catalog.cores), (std::vector<std::string>{"К2", "К4", "К6"}));
    ASSERT_EQ(catalog.problems.size(), 3U);
    EXPECT_EQ(catalog.problems[0].line, 2);
    EXPECT_EQ(catalog.problems[0].reason, Catalog_text(TCatalog_text::Unclosed_quote));
    EXPECT_EQ(catalog.problems[1].line, 5);
    EXPECT_EQ(catalog.problems[2].line, 7);
    EXPECT_EQ(catalog.problems[2].reason, Catalog_text(TCatalog_text::Unclosed_quote));
}

// A file that is not read at all: one problem on line 0 and no row.
struct TRefused_file_case {
    const char* name;
    TFile_kind kind;
    std::string text;
    std::string reason;
    friend void PrintTo(const TRefused_file_case& c, std::ostream* os) { *os << c.name; }
};

class CatalogRefusedFile : public ::testing::TestWithParam<TRefused_file_case> {};

TEST_P(CatalogRefusedFile, GivesOneProblemForTheFile)
{
    const TRefused_file_case& c = GetParam();
    const TCatalog catalog = User_file(c.kind, c.text);
    EXPECT_TRUE(catalog.cores.empty());
    EXPECT_TRUE(catalog.materials.empty());
    ASSERT_EQ(catalog.problems.size(), 1U);
    EXPECT_EQ(catalog.problems[0].line, 0);
    EXPECT_EQ(catalog.problems[0].reason, c.reason);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, CatalogRefusedFile, ::testing::Values(
    TRefused_file_case{"Empty", Cores, "", "файл пуст, в нём нет даже строки заголовка"},
    TRefused_file_case{"OnlyEmptyLines", Cores, "\xEF\xBB\xBF\n\r\n", "файл пуст, в нём нет даже строки заголовка"},
    TRefused_file_case{"HeaderNotUtf8", Cores, "name,outer_diameter_mm,inner\xFF_diameter_mm,height_mm\nК1,10,6,4\n", "строка заголовка не прочитана: текст строки не в кодировке UTF-8 (позиция 29)"},
    TRefused_file_case{"MissingColumn", Cores, "name,outer_diameter_mm,inner_diameter_mm\nК1,10,6\n", "в строке заголовка нет столбца «height_mm»"},
    TRefused_file_case{"MissingColumns", Materials, "name,B_sat_25C_T\nN87,0.49\n", "в строке заголовка нет столбцов «B_sat_100C_T», «mu_initial»"},
    TRefused_file_case{"DuplicateColumn", Cores, "name,outer_diameter_mm,inner_diameter_mm,height_mm, name\nК1,10,6,4,К2\n", "в строке заголовка столбец «name» указан дважды"},
    TRefused_file_case{"BrokenHeader", Cores, "name,\"outer_diameter_mm\"x,inner_diameter_mm,height_mm\nК1,10,6,4\n", "строка заголовка не прочитана: после закрывающей кавычки поля идёт текст, а не запятая"}
));
// clang-format on

TEST(CatalogFile, ShippedRowsMustNameTheirSource)
{
    TCatalog_builder builder;
    builder.Add_cores("name,aliases,outer_diameter_mm,inner_diameter_mm,height_mm,source\n"
                      "К1,,10,6,4,table 1\n"
                      "К2,,10,6,4,\n",
                      "data/cores.csv", std::nullopt);
    builder.Add_materials("maker,name,B_sat_25C_T,B_sat_100C_T,mu_initial\n"
                          "TDK,N87,0.49,0.39,2200\n",
                          "data/materials.csv", std::nullopt);
    const TCatalog catalog = builder.Take();
    EXPECT_EQ(Names(catalog.cores), (std::vector<std::string>{"К1"}));
    EXPECT_TRUE(catalog.materials.empty());
    ASSERT_EQ(catalog.problems.size(), 2U);
    EXPECT_EQ(catalog.problems[0].line, 3);
    EXPECT_EQ(catalog.problems[0].reason, "поле «source» пусто");
    EXPECT_EQ(catalog.problems[1].line, 0);
    EXPECT_EQ(catalog.problems[1].reason, "в строке заголовка нет столбца «source»");
}

}  // namespace
}  // namespace ostrelta::testing
