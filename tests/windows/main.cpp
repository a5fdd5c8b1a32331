// The windows' tests, offscreen, in one application.

#include "window_tests.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    using Run = int (*)(int, char**);
    int failed = 0;
    for (Run run : {Run{&ostrelta::testing::Run_calculation_window_test}}) {
        failed += run(argc, argv) != 0 ? 1 : 0;
    }
    return failed == 0 ? 0 : 1;
}
