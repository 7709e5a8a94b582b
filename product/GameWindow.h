// The window a hand-over opens, as the login window sees it: something it
// can open on an address, send to another address at a later hand-over, and
// hide and show. The client has one: the first hand-over opens it, and every
// later one sends it to its address.
#pragma once

#include "framework/Wnd.h"
#include "product/TrayTipOwner.h"

#include <string>

class IGameWindow {
public:
    virtual ~IGameWindow() = default;

    // Creates the window for owner (whose object ends the client and hides
    // and shows it), sends its page to address, gives its titles to
    // trayTipOwner and shows it. False when the window could not be created.
    virtual bool Open(CWnd& owner, ITrayTipOwner& trayTipOwner, const std::wstring& address) = 0;
    // For a window Open created: sends its page to address and shows it in
    // front, as Open shows it, whether the toggle had hidden it or not.
    virtual void OpenAgain(const std::wstring& address) = 0;
    // The window itself, created or not.
    virtual CWnd& Window() = 0;
};
