// The game page: a browser control that passes every new page title on to
// its parent, the game window, which puts it into its caption and hands it
// on to the tray icon's tip; the client's own page, shown while the portal
// cannot be reached, changes neither.
//
// A page can change its title far faster than anyone can read it (a script
// that counts down in its title, ten thousand changes in one go), and each
// caption costs the window a repaint: the caption takes the latest title at
// most every kTitlePeriodMs. The first title after a quiet while goes at
// once; those that follow within the period wait for one timer, which
// posts the latest of them; nothing runs while no title waits. The tray
// icon paces the shell on its own as well.
#pragma once

#include "web/HtmlCtrl.h"

#include <string>

class CGameHtmlCtrl : public CHtmlCtrl {
public:
    // Shows the client's own page, laid out for the game page, when the
    // portal cannot be reached.
    CGameHtmlCtrl();

    void OnTitleChange(LPCWSTR lpszText) override;

    // The caption hears of a new title no more often than this.
    static constexpr UINT kTitlePeriodMs = 100;
    // The control's timer for a waiting title; its base's timers use others.
    static constexpr UINT_PTR kTitleTimerId = 0x7474;
    // A title waits for the timer: the caption has not got it yet.
    bool IsTitleWaiting() const { return m_bTitleWaiting; }

protected:
    bool OnTimerElapsed(UINT_PTR id) override;
    // The waiting title goes with the window.
    bool OnDestroy() override;

private:
    // Posts title to the parent as its caption, now.
    void PostTitle(const std::wstring& title);

    // When a title was last posted (GetTickCount64), if ever.
    ULONGLONG m_titlePostedAt = 0;
    bool m_bTitlePosted = false;
    // The latest title since the last post, while the timer runs for it.
    std::wstring m_strWaitingTitle;
    bool m_bTitleWaiting = false;
};
