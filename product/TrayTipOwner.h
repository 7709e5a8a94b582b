// Implemented by the window that keeps the client's tray icon, so the game
// page can put its title into the icon's tip without knowing that window.
#pragma once

#include <windows.h>
#include <shellapi.h>

class ITrayTipOwner {
public:
    // The record the icon was added with; it stays valid for the window's life.
    virtual NOTIFYICONDATAW& TrayIconRecord() = 0;

protected:
    ~ITrayTipOwner() = default;
};
