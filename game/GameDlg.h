// The game window: a frameless pop-up that paints its own title bar and
// edges around the game page, with close, minimise, hide and settings buttons.
#pragma once

#include "framework/DialogEx.h"
#include "framework/ToolTipCtrl.h"
#include "framework/WindowIcons.h"
#include "game/FramePainter.h"
#include "game/GameHtmlCtrl.h"
#include "game/SharedPageSize.h"
#include "product/GameWindow.h"

#include <windows.h>

#include <string>

class CGameDlg : public CDialogEx, public IGameWindow {
public:
    // Settings menu commands.
    enum { ID_GAME_REFRESH = 1, ID_GAME_CLEARCACHE = 2 };

    CGameDlg();
    ~CGameDlg() override;

    // The game window of a hand-over: owned by owner, fitted to the work
    // area and centred, with a taskbar button of its own although its owner
    // is hidden, its page sent to the address, and shown; host hides and
    // shows the client, ends it and shows the titles in the tray tip. False,
    // with nothing shown, when the window cannot be created.
    bool Open(CWnd& owner, IGameWindowHost& host, const std::wstring& address) override;
    // The next hand-over: the page goes to address, and the window shows in
    // front, restored if it was minimised, where it stands and at its size.
    void OpenAgain(const std::wstring& address) override;
    CWnd& Window() override { return *this; }
    // Who hides and shows the client, ends it and takes the titles for the
    // tray tip; without one the window's buttons and titles reach no further.
    void SetHost(IGameWindowHost* pHost) { m_pHost = pHost; }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;

    // Sizes the shared page to the primary monitor's work area: the default
    // 1440 x 660 (at the window's scale) when it fits, else the work area
    // less the frame, measured at the window's scale and kept at 96 DPI.
    // Nonzero when the page size changed.
    BOOL FitToWorkArea();
    // Sizes the window around the page, centres it and places the page.
    void ArrangeWindow();
    // Reloads the game page without the cache; on the client's own page,
    // tries the game page's address again.
    virtual void RefreshPage();

    // The whole frame, onto the window's device context (or any surface laid
    // out like it), the button the pointer rests on in its hover look;
    // nothing while the window is minimised.
    void PaintFrame(HDC hDC);
    // What paints the frame, and so knows where its buttons are.
    const CFramePainter& Painter() const { return m_painter; }

    // On the title bar but on none of its buttons.
    BOOL IsOnTitleBarBackground(POINT point) const;
    // Shows the settings menu below its button and runs the chosen command.
    void ShowSettingsMenu();

    // The game page; whoever opens the window points it at the game.
    CGameHtmlCtrl m_browser;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnClose();
    void OnOkCommand();
    LRESULT OnGameTitle(WPARAM wParam, LPARAM lParam);
    bool OnLButtonDown(UINT flags, const POINT& point) override;
    bool OnLButtonDblClk(UINT flags, const POINT& point) override;
    bool OnMouseMove(UINT flags, const POINT& point) override;
    bool OnLButtonUp(UINT flags, const POINT& point) override;
    // The title still waiting in the queue has no caption to go to.
    bool OnDestroy() override;
    // After the platform's own painting of the window, the frame over it.
    void OnPaintFrame();
    // The window takes `dpi` at the rectangle the system suggests, the page
    // filling what the frame leaves, and zooms the page to it.
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested) override;

    IGameWindowHost* m_pHost = nullptr;
    CFramePainter m_painter;
    std::wstring m_strTitle;
    CToolTipCtrl m_toolTip;
    // The caption's and taskbar's icons of the window's scale; at 96 DPI
    // none, as a window of old has.
    CWindowIcons m_scaledIcons;
    // The icon of old, drawn in the title bar at 96 DPI.
    HICON m_hIcon;

private:
    void RelayToolTip(MSG* pMsg);
    int WindowWidth() const;
    // The frame, its icon and the window's icons for a window at `dpi`.
    void UseDpi(UINT dpi);
    // What the primary monitor's work area leaves the page inside the frame.
    SIZE RoomForPage() const;
    // Moves the page control to what the frame leaves of the window.
    void PlacePage();

    // The button the pointer last moved onto; its hover look outlasts a
    // frame repaint while the pointer stays on it.
    CFramePainter::Button m_hoverButton;
};
