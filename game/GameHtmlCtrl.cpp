#include "game/GameHtmlCtrl.h"

#include "product/UserMessages.h"

#include <memory>
#include <new>
#include <string>

namespace {

// Room for the tip's text and its terminator; a longer title is cut.
constexpr int kTrayTipCopyLimit = 127;

}  // namespace

void CGameHtmlCtrl::OnTitleChange(LPCWSTR lpszText)
{
    const wchar_t* text = lpszText ? lpszText : L"";

    // The parent owns the string once the message is queued.
    std::unique_ptr<std::wstring> title;
    try {
        title = std::make_unique<std::wstring>(text);
    } catch (const std::bad_alloc&) {
    }
    // Without a parent the post would land in this thread's queue, where
    // nobody frees the title: that counts as a failed post too.
    const HWND hParent = GetParent();
    if (title && hParent && ::PostMessageW(hParent, WM_GAME_TITLE, reinterpret_cast<WPARAM>(title.get()), 0))
        title.release();

    if (m_pTrayTipOwner) {
        NOTIFYICONDATAW& record = m_pTrayTipOwner->TrayIconRecord();
        ::lstrcpynW(record.szTip, text, kTrayTipCopyLimit);
        ::Shell_NotifyIconW(NIM_MODIFY, &record);
    }

    CHtmlCtrl::OnTitleChange(lpszText);
}
