#include "framework/Brush.h"

CBrush::CBrush() : m_hObject(nullptr) {}

CBrush::~CBrush() { DeleteObject(); }

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    HBRUSH hBrush = ::CreateSolidBrush(color);
    if (!hBrush)
        return FALSE;
    DeleteObject();
    m_hObject = hBrush;
    return TRUE;
}

BOOL CBrush::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    const BOOL deleted = ::DeleteObject(m_hObject);
    m_hObject = nullptr;
    return deleted;
}
