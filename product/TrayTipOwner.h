// Implemented by the window that keeps the client's tray icon, so the game
// page can put its title into the icon's tip without knowing that window.
#pragma once

#include <string>

class ITrayTipOwner {
public:
    // Shows text as the tray icon's tip, cut to what the tip can hold.
    virtual void SetTrayTip(const std::wstring& text) = 0;

protected:
    ~ITrayTipOwner() = default;
};
