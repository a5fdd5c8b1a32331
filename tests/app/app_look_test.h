#pragma once

namespace ostrelta::testing {

// Runs the tests of the look of the main window and the information windows
// with QtTest's command line and returns QTest::qExec's result: 0 when every
// test passes.
int Run_app_look_test(int argc, char** argv);

}  // namespace ostrelta::testing
