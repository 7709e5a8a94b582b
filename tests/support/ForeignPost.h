// Messages posted to a window from outside the test's process, as any other
// program on the desktop may post them to a top-level window: the test
// program started once more, told only to post them and end.
#pragma once

#include <windows.h>

#include <vector>

// Posts each message to hWnd, in order and with wParam and lParam 0, from a
// process of its own; returns once that process has ended. True when every
// post was taken.
bool PostFromAnotherProcess(HWND hWnd, const std::vector<UINT>& messages);

// A message with the parameters another program chose for it.
struct ForeignMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};
// As PostFromAnotherProcess, each message with its own wParam and lParam.
bool PostMessagesFromAnotherProcess(HWND hWnd, const std::vector<ForeignMessage>& messages);

// The test program's part when PostFromAnotherProcess started it: posts what
// its command line names and returns the process's exit code. -1 when the
// program was started to run its tests.
int PostForAnotherProcess(int argc, char** argv);
