// Owns one menu handle.
#pragma once

#include <windows.h>

#include <string>

class CMenu {
public:
    CMenu();
    ~CMenu();
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    BOOL LoadMenu(UINT nIDResource);
    BOOL CreatePopupMenu();
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, const std::wstring& text);
    // The pop-up at nPos; it stays owned by this menu.
    HMENU GetSubMenu(int nPos) const;
    BOOL DestroyMenu();

    operator HMENU() const { return m_hMenu; }

    HMENU m_hMenu;
};
