// The windows' tests, offscreen, in one application with the program's look.

#include "window_tests.h"
#include "windows/classic_look.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ostrelta::Apply_classic_look(application);
    using Run = int (*)(int, char**);
    int failed = 0;
    for (Run run :
         {Run{&ostrelta::testing::Run_build_window_test}, Run{&ostrelta::testing::Run_calculation_window_test},
          Run{&ostrelta::testing::Run_catalog_commands_test}, Run{&ostrelta::testing::Run_catalog_layout_test},
          Run{&ostrelta::testing::Run_catalog_table_dialog_test}, Run{&ostrelta::testing::Run_classic_look_test},
          Run{&ostrelta::testing::Run_design_commands_test}, Run{&ostrelta::testing::Run_explorer_dialog_test},
          Run{&ostrelta::testing::Run_value_label_accessibility_test},
          Run{&ostrelta::testing::Run_window_language_test}}) {
        failed += run(argc, argv) != 0 ? 1 : 0;
    }
    return failed == 0 ? 0 : 1;
}
