// Owns one GDI brush.
#pragma once

#include "framework/Handles.h"

#include <windows.h>

class CBrush {
public:
    CBrush() = default;
    CBrush(const CBrush&) = delete;
    CBrush& operator=(const CBrush&) = delete;

    // Replaces the brush held, if any; FALSE, keeping it, when the system
    // makes none.
    BOOL CreateSolidBrush(COLORREF color);

    HBRUSH GetSafeHandle() const { return m_brush.get(); }
    operator HBRUSH() const { return m_brush.get(); }

private:
    ScopedGdiObject<HBRUSH> m_brush;
};
