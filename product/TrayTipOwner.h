// Implemented by the window that keeps the client's tray icon, so the game
// page can put its title into the icon's tip without knowing that window.
#pragma once

#include <string>

class ITrayTipOwner {
public:
    // Shows text as the tray icon's tip, cut to what the tip can hold. The
    // game page calls it with every title it gets, however many come at
    // once: the owner keeps the latest and may tell the shell a moment
    // later, but the last one always reaches it.
    virtual void SetTrayTip(const std::wstring& text) = 0;

protected:
    ~ITrayTipOwner() = default;
};
