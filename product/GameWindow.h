// The window a hand-over opens, as the session sees it: something it
// can open on an address, send to another address at a later hand-over, and
// hide and show. The client has one: the first hand-over opens it, and every
// later one sends it to its address.
#pragma once

#include "framework/Wnd.h"
#include "product/GameWindowHost.h"

#include <string>

class IGameWindow {
public:
    virtual ~IGameWindow() = default;

    // Creates the window owned by owner (so it stays above it and goes with
    // it), sends its page to address and shows it; its toggle, its ways out
    // and its titles for the tray tip go to host. False when the window
    // could not be created.
    virtual bool Open(CWnd& owner, IGameWindowHost& host, const std::wstring& address) = 0;
    // For a window Open created: sends its page to address and shows it in
    // front, as Open shows it, whether the toggle had hidden it or not.
    virtual void OpenAgain(const std::wstring& address) = 0;
    // The window itself, created or not.
    virtual CWnd& Window() = 0;
};
