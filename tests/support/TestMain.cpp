// The test programs' entry. The thread holds OLE for the whole run, as the
// client's application thread does from start-up on, so any test may host a
// browser control. A failed check anywhere in the code under test fails the
// test that is running.
#include "ForeignPost.h"
#include "framework/Diagnostics.h"
#include "framework/OleSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

std::string Narrow(const wchar_t* text)
{
    std::string narrow;
    for (const wchar_t* p = text; p && *p; ++p)
        narrow += *p < 0x80 ? static_cast<char>(*p) : '?';
    return narrow;
}

void FailTheRunningTest(const wchar_t* file, int line, const wchar_t* expression)
{
    ADD_FAILURE_AT(Narrow(file).c_str(), line) << "check failed: " << Narrow(expression);
}

}  // namespace

int main(int argc, char** argv)
{
    // Started by a test of its own to be another program on the desktop.
    if (const int posted = PostForAnotherProcess(argc, argv); posted >= 0)
        return posted;
    testing::InitGoogleTest(&argc, argv);
    SetCheckFailureHandler(&FailTheRunningTest);
    const COleSession ole;
    if (!ole.IsStarted()) {
        std::fprintf(stderr, "OLE would not start on the test thread\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
