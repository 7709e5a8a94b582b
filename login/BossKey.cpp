#include "login/BossKey.h"

#include "framework/Diagnostics.h"
#include "framework/Wnd.h"

namespace {

// The digit-one key of the main keyboard row, not the numeric keypad's.
constexpr UINT kDigitOneKey = 0x31;

}  // namespace

CBossKey::CBossKey() : m_hWnd(nullptr), m_nHotKeyId(1) {}

CBossKey::~CBossKey() = default;

void CBossKey::Register(HWND hWnd)
{
    m_hWnd = hWnd;
    TraceIfZero(::RegisterHotKey(hWnd, m_nHotKeyId, MOD_CONTROL, kDigitOneKey), L"RegisterHotKey(Ctrl+1)");
}

void CBossKey::Unregister() { ::UnregisterHotKey(m_hWnd, m_nHotKeyId); }

bool CBossKey::Toggle(CWnd& window, CWnd* pAlongside)
{
    const bool hide = window.IsWindowVisible() != FALSE;
    window.ShowWindow(hide ? SW_HIDE : SW_SHOW);
    if (pAlongside)
        pAlongside->ShowWindow(hide ? SW_HIDE : SW_SHOW);
    return hide;
}
