// The user's catalogue folder: where it is, and how its files add to the
// shipped catalogue without costing it anything.

#include "catalog/catalog.h"
#include "catalog/shipped_catalog.h"
#include "design/temporary_folder.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelta::testing {
namespace {

TEST(CatalogProblem, MessageNamesTheFileAndTheLine)
{
    const TCatalog_problem in_row{"/home/u/.local/share/ostrelta/cores.csv", 7,
                                  "в поле «outer_diameter_mm» не число: «4x»"};
    EXPECT_EQ(in_row.Message(), "Файл каталога «/home/u/.local/share/ostrelta/cores.csv», строка 7: в поле "
                                "«outer_diameter_mm» не число: «4x».");
    const TCatalog_problem in_file{"/home/u/cores.csv", 0, "это папка, а не файл"};
    EXPECT_EQ(in_file.Message(), "Файл каталога «/home/u/cores.csv»: это папка, а не файл.");
}

class UserCatalog : public ::testing::Test {
protected:
    TTemporary_folder folder;
    const TCatalog& shipped = Shipped_catalog();
};

TEST_F(UserCatalog, RowsFollowTheShippedOnesWithTheFileAsSource)
{
    Write_bytes(folder / "cores.csv", "name,outer_diameter_mm,inner_diameter_mm,height_mm\n"
                                      "My ring,30,18,9\n"
                                      "Broken ring,4x,18,9\n"
                                      "\"" +
                                          shipped.cores.front().name + "\",30,18,9\n");
    Write_bytes(folder / "materials.csv", "name,B_sat_100C_T,mu_initial,source\n"
                                          "My ferrite,\"0,35\",1800,my notes\n");
    const TCatalog catalog = Load_catalog(folder.path());

    ASSERT_EQ(catalog.cores.size(), shipped.cores.size() + 1);
    EXPECT_EQ(catalog.cores.front().name, shipped.cores.front().name);
    const TCore_ring& mine = catalog.cores.back();
    EXPECT_EQ(mine.name, "My ring");
    EXPECT_EQ(mine.source, (folder / "cores.csv").string());
    ASSERT_EQ(catalog.materials.size(), shipped.materials.size() + 1);
    EXPECT_EQ(catalog.materials.back().B_sat_text, "0.35");
    EXPECT_EQ(catalog.materials.back().source, "my notes");

    ASSERT_EQ(catalog.problems.size(), 2U);
    EXPECT_EQ(catalog.problems[0].Message(), "Файл каталога «" + (folder / "cores.csv").string() +
                                                 "», строка 3: в поле «outer_diameter_mm» не число: «4x».");
    EXPECT_EQ(catalog.problems[1].line, 4);
    EXPECT_EQ(catalog.problems[1].reason, "название «" + shipped.cores.front().name + "» уже есть в каталоге");
}

TEST_F(UserCatalog, LossRangesGoOnlyToTheUsersOwnFerrites)
{
    Write_bytes(folder / "materials.csv", "name,B_sat_100C_T,mu_initial\nMy ferrite,0.35,1800\n");
    Write_bytes(folder / "material_losses.csv", "name,f_min_Hz,f_max_Hz,k,alpha,beta,ct0,ct1,ct2\n"
                                                "My ferrite,1,1e5,10,1.3,2.6,1,0.01,5e-5\n"
                                                "n87,1,1e5,10,1.3,2.6,1,0.01,5e-5\n");
    const TCatalog catalog = Load_catalog(folder.path());
    ASSERT_EQ(catalog.problems.size(), 1U);
    EXPECT_EQ(catalog.problems[0].Message(),
              "Файл каталога «" + (folder / "material_losses.csv").string() +
                  "», строка 3: феррит «n87» — из встроенного каталога, его данные о потерях не заменяются; "
                  "задайте диапазон ферриту из своего файла materials.csv.");
    EXPECT_EQ(catalog.materials.back().loss_ranges.size(), 1U);
    EXPECT_EQ(catalog.materials.back().loss_data, TLoss_data::Unchecked);
    EXPECT_EQ(catalog.Material("N87")->loss_ranges.size(), shipped.Material("N87")->loss_ranges.size());
}

// Each of the user's files with a row that is not UTF-8 (a stray byte of
// another code page) and one whose quote is left open between sound rows:
// the two rows are reported with their file and line, and the others load.
struct TUser_file_case {
    const char* name;
    const char* file;
    std::string text;
    std::size_t cores;      // the user's rings that load
    std::size_t materials;  // the user's ferrites that load
    std::size_t ranges;     // the loss ranges of "My ferrite", where the case has it
    friend void PrintTo(const TUser_file_case& c, std::ostream* os) { *os << c.name; }
};

class UserCatalogBadRows : public UserCatalog, public ::testing::WithParamInterface<TUser_file_case> {};

TEST_P(UserCatalogBadRows, CostOnlyThemselves)
{
    const TUser_file_case& c = GetParam();
    if (std::string_view(c.file) == "material_losses.csv") {
        Write_bytes(folder / "materials.csv", "name,B_sat_100C_T,mu_initial\nMy ferrite,0.35,1800\n");
    }
    Write_bytes(folder / c.file, c.text);
    const TCatalog catalog = Load_catalog(folder.path());

    const std::string file = (folder / c.file).string();
    ASSERT_EQ(catalog.problems.size(), 2U);
    EXPECT_EQ(catalog.problems[0].Message(),
              "Файл каталога «" + file + "», строка 3: текст строки не в кодировке UTF-8 (позиция 4).");
    EXPECT_EQ(catalog.problems[1].Message(),
              "Файл каталога «" + file +
                  "», строка 5: кавычка, открывающая поле, не закрыта до конца строки (поле не может занимать "
                  "несколько строк).");
    EXPECT_EQ(catalog.cores.size(), shipped.cores.size() + c.cores);
    EXPECT_EQ(catalog.materials.size(), shipped.materials.size() + c.materials);
    if (const TFerrite_material* mine = catalog.Material("My ferrite")) {
        EXPECT_EQ(mine->loss_ranges.size(), c.ranges);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Files, UserCatalogBadRows, ::testing::Values(
    TUser_file_case{"Cores", "cores.csv",
                    "name,outer_diameter_mm,inner_diameter_mm,height_mm\n"
                    "A1,30,18,9\n"
                    "A2,\xCA\xF1,18,9\n"
                    "A3,30,18,9\n"
                    "\"A4,30,18,9\n"
                    "A5,30,18,9\n"
                    "\"A6\",30,18,9\n",
                    4, 0, 0},
    TUser_file_case{"Materials", "materials.csv",
                    "name,B_sat_100C_T,mu_initial\n"
                    "F1,0.35,1800\n"
                    "F2,\xB5.35,1800\n"
                    "F3,0.35,1800\n"
                    "\"F4,0.35,1800\n"
                    "F5,\"0,35\",1800\n",
                    0, 3, 0},
    TUser_file_case{"LossRanges", "material_losses.csv",
                    "name,f_min_Hz,f_max_Hz,k,alpha,beta,ct0,ct1,ct2\n"
                    "My ferrite,1,1e4,10,1.3,2.6,1,0.01,5e-5\n"
                    "My \xA0" "ferrite,1e4,2e4,10,1.3,2.6,1,0.01,5e-5\n"
                    "My ferrite,2e4,3e4,10,1.3,2.6,1,0.01,5e-5\n"
                    "\"My ferrite,3e4,4e4,10,1.3,2.6,1,0.01,5e-5\n"
                    "\"My ferrite\",4e4,5e4,10,1.3,2.6,1,0.01,5e-5\n",
                    0, 1, 3}
));
// clang-format on

TEST_F(UserCatalog, MissingFilesAndFoldersAreNoProblem)
{
    for (const std::optional<std::filesystem::path>& user_folder :
         {std::optional<std::filesystem::path>(folder.path()), std::optional(folder / "absent"),
          std::optional<std::filesystem::path>(), std::optional(std::filesystem::path())}) {
        const TCatalog catalog = Load_catalog(user_folder);
        EXPECT_TRUE(catalog.problems.empty());
        EXPECT_EQ(catalog.cores.size(), shipped.cores.size());
        EXPECT_EQ(catalog.materials.size(), shipped.materials.size());
    }
}

TEST_F(UserCatalog, AFileThatCannotBeReadCostsOnlyItself)
{
    std::filesystem::create_directory(folder / "cores.csv");
    Write_bytes(folder / "materials.csv", "name,B_sat_100C_T,mu_initial\nMy ferrite,0.35,1800\n");
    const TCatalog catalog = Load_catalog(folder.path());
    ASSERT_EQ(catalog.problems.size(), 1U);
    EXPECT_EQ(catalog.problems[0].Message(),
              "Файл каталога «" + (folder / "cores.csv").string() + "»: это папка, а не файл.");
    EXPECT_EQ(catalog.cores.size(), shipped.cores.size());
    EXPECT_EQ(catalog.materials.size(), shipped.materials.size() + 1);
}

TEST_F(UserCatalog, AFileOfSeveralMebibytesIsNotRead)
{
    std::string text = "name,outer_diameter_mm,inner_diameter_mm,height_mm\n";
    while (text.size() <= User_catalog_file_limit) {
        text += "К" + std::to_string(text.size()) + ",30,18,9\n";
    }
    Write_bytes(folder / "cores.csv", text);
    const TCatalog catalog = Load_catalog(folder.path());
    ASSERT_EQ(catalog.problems.size(), 1U);
    EXPECT_EQ(catalog.problems[0].line, 0);
    EXPECT_EQ(catalog.problems[0].reason, "файл больше 4 МиБ, для каталога это слишком много");
    EXPECT_EQ(catalog.cores.size(), shipped.cores.size());
}

TEST_F(UserCatalog, AnUnreadableFileIsReported)
{
    if (::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind root";
    }
    Write_bytes(folder / "materials.csv", "name,B_sat_100C_T,mu_initial\nMy ferrite,0.35,1800\n");
    std::filesystem::permissions(folder / "materials.csv", std::filesystem::perms::none);
    const TCatalog catalog = Load_catalog(folder.path());
    ASSERT_EQ(catalog.problems.size(), 1U);
    EXPECT_EQ(catalog.problems[0].reason, "нет прав на чтение");
    EXPECT_EQ(catalog.materials.size(), shipped.materials.size());
}

// Sets or unsets an environment variable for the scope, as it was afterwards.
class TEnvironment_variable {
public:
    TEnvironment_variable(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        if (value == nullptr) {
            ::unsetenv(name);
        } else {
            ::setenv(name, value, 1);
        }
    }
    ~TEnvironment_variable()
    {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    TEnvironment_variable(const TEnvironment_variable&) = delete;
    TEnvironment_variable& operator=(const TEnvironment_variable&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

struct TFolder_case {
    const char* name;
    const char* data_home;
    const char* home;
    const char* folder;
    friend void PrintTo(const TFolder_case& c, std::ostream* os) { *os << c.name; }
};

class UserCatalogFolder : public ::testing::TestWithParam<TFolder_case> {};

TEST_P(UserCatalogFolder, FollowsTheEnvironment)
{
    const TFolder_case& c = GetParam();
    const TEnvironment_variable data_home("XDG_DATA_HOME", c.data_home);
    const TEnvironment_variable home("HOME", c.home);
    EXPECT_EQ(User_catalog_folder(), std::filesystem::path(c.folder));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Environments, UserCatalogFolder, ::testing::Values(
    TFolder_case{"DataHome", "/data", "/home/u", "/data/ostrelta"},
    TFolder_case{"DataHomeUnset", nullptr, "/home/u", "/home/u/.local/share/ostrelta"},
    TFolder_case{"DataHomeEmpty", "", "/home/u", "/home/u/.local/share/ostrelta"},
    TFolder_case{"DataHomeRelative", "data", "/home/u", "/home/u/.local/share/ostrelta"},
    TFolder_case{"NoHome", nullptr, nullptr, ""},
    TFolder_case{"RelativeHome", "", "home", ""}
));
// clang-format on

}  // namespace
}  // namespace ostrelta::testing
