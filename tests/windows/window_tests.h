#pragma once

// The test classes of the windows, each run by its own function, which
// returns QTest::qExec's result: 0 when every test passes. main runs them all
// in one application.

namespace ostrelta::testing {

int Run_build_window_test(int argc, char** argv);
int Run_calculation_window_test(int argc, char** argv);
int Run_catalog_commands_test(int argc, char** argv);
int Run_catalog_layout_test(int argc, char** argv);
int Run_catalog_table_dialog_test(int argc, char** argv);
int Run_classic_look_test(int argc, char** argv);
int Run_design_commands_test(int argc, char** argv);
int Run_explorer_dialog_test(int argc, char** argv);
int Run_value_label_accessibility_test(int argc, char** argv);
int Run_window_language_test(int argc, char** argv);

}  // namespace ostrelta::testing
