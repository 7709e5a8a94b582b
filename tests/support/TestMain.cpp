// The test programs' entry. The thread holds OLE for the whole run, as the
// client's application thread does from start-up on, so any test may host a
// browser control.
#include "framework/OleSession.h"

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    const COleSession ole;
    if (!ole.IsStarted()) {
        std::fprintf(stderr, "OLE would not start on the test thread\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
