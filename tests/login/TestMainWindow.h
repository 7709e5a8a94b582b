// A stand-in for the login window as the application's main window: it
// takes the client's private messages and keeps what they carried.
#pragma once

#include "framework/Wnd.h"

#include <string>
#include <vector>

class TestMainWindow : public CWnd {
public:
    BOOL Create();

    std::vector<std::wstring> handovers;
    // Whether a hand-over opens a window, as the login window opens the
    // game window; each lives as long as this window.
    bool opensAWindowPerHandover = false;
    int pagesLoaded = 0;
    int closeRequests = 0;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
