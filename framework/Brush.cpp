#include "framework/Brush.h"

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    HBRUSH hBrush = ::CreateSolidBrush(color);
    if (!hBrush)
        return FALSE;
    m_brush.reset(hBrush);
    return TRUE;
}

