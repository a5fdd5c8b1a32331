#pragma once

namespace ostrelta::testing {

// Runs the tests of the main window's design files (the open command, the
// recent designs, a design named on the command line) with QtTest's command
// line and returns QTest::qExec's result: 0 when every test passes.
int Run_design_files_test(int argc, char** argv);

}  // namespace ostrelta::testing
