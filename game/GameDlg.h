// The game window: a frameless pop-up that paints its own title bar and
// edges around the game page, with close, minimise, hide and settings buttons.
#pragma once

#include "framework/DialogEx.h"
#include "framework/ToolTipCtrl.h"
#include "game/BlendBitmap.h"
#include "game/GameHtmlCtrl.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <string>
#include <vector>

// The page area's size, shared by every game window of the process.
extern int g_nPageWidth;
extern int g_nPageHeight;

class CGameDlg : public CDialogEx {
public:
    // Button looks: indices into each button's image list.
    enum ButtonState { kNormal = 0, kHover = 1, kPressed = 2 };

    // Settings menu commands.
    enum { ID_GAME_REFRESH = 1, ID_GAME_CLEARCACHE = 2 };

    CGameDlg();
    ~CGameDlg() override;

    // The game window of a hand-over: created for pOwner (whose object ends
    // the client and hides and shows it), fitted to the work area and centred,
    // with a taskbar button of its own although its owner is hidden, its page
    // sent to the address, its titles shown in trayTipOwner's tray tip, and
    // shown. Like its owner, the object lives until the process ends.
    static CGameDlg* Open(CWnd& owner, ITrayTipOwner& trayTipOwner, const std::wstring& address);
    // Whose tray icon the game page's titles go to.
    void SetTrayTipOwner(ITrayTipOwner* pOwner) { m_browser.SetTrayTipOwner(pOwner); }

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnInitDialog() override;

    // Sizes the page to the primary monitor's work area: the default
    // 1440 x 660 when it fits, else the work area less the frame. Nonzero
    // when the page size changed.
    BOOL FitToWorkArea();
    // Sizes the window around the page, centres it and places the page.
    void ArrangeWindow();
    // Reloads the game page without the cache.
    virtual void RefreshPage();

    // The whole frame, onto the window's device context (or any surface laid
    // out like it); nothing while the window is minimised.
    void PaintFrame(HDC hDC);
    // Title bar, caption, icon and the four buttons in their normal look.
    void PaintTitleBar(Gdiplus::Graphics& graphics, HDC hDC, const RECT& rcWindow);
    void DrawCaption(Gdiplus::Graphics& graphics);
    // Each draws one button in one look and records its rectangle.
    void DrawCloseButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState);
    void DrawMinimizeButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState);
    void DrawSettingsButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState);
    void DrawHideButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState);

    // On the title bar but on none of its buttons.
    BOOL IsOnTitleBarBackground(POINT point) const;
    // Shows the settings menu below its button and runs the chosen command.
    void ShowSettingsMenu();

    // Empties a folder (given without a trailing backslash), depth first,
    // leaving "desktop.ini" files and never following links out of it; the
    // folder itself stays. FALSE when it cannot be listed.
    static BOOL DeleteFolderContents(const std::wstring& folder);

    // The game page; whoever opens the window points it at the game.
    CGameHtmlCtrl m_browser;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    void OnClose();
    void OnOkCommand();
    LRESULT OnGameTitle(WPARAM wParam, LPARAM lParam);
    void OnLButtonDown(UINT nFlags, POINT point);
    void OnLButtonDblClk(UINT nFlags, POINT point);
    void OnMouseMove(UINT nFlags, POINT point);
    void OnLButtonUp(UINT nFlags, POINT point);

    using ImageList = std::vector<std::unique_ptr<Gdiplus::Bitmap>>;

    HICON m_hIcon;
    ImageList m_closeImages;
    ImageList m_minimizeImages;
    ImageList m_settingsImages;
    ImageList m_hideImages;
    std::unique_ptr<Gdiplus::Bitmap> m_pTitleImage;
    std::unique_ptr<Gdiplus::Bitmap> m_pLeftEdgeImage;
    std::unique_ptr<Gdiplus::Bitmap> m_pRightEdgeImage;
    std::unique_ptr<Gdiplus::Bitmap> m_pBottomEdgeImage;
    RECT m_rcClose;
    RECT m_rcMinimize;
    RECT m_rcSettings;
    RECT m_rcHide;
    RECT m_rcTitleBar;
    std::wstring m_strTitle;
    int m_nTitleHeight;
    CToolTipCtrl m_toolTip;

private:
    // The four buttons in the order every handler tests them.
    enum Button { kClose, kMinimize, kSettings, kHide, kNoButton };

    Button ButtonAt(POINT point) const;
    void DrawButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, Button button, int nState);
    void DrawButtons(Gdiplus::Graphics& graphics, const RECT& rcWindow, Button active, int nActiveState);
    const ImageList& ImagesOf(Button button) const;
    void RelayToolTip(MSG* pMsg);
    // The stretched frame pieces for the current size, rebuilt only when the
    // size they were built for changes.
    const CBlendBitmap* TitleBarPiece(int width);
    // The bar with the caption drawn on it once, while the bar is opaque and
    // so looks the same under the caption wherever it is drawn; else null.
    const CBlendBitmap* CaptionedTitleBar(const CBlendBitmap* bar);
    void UpdateEdgePieces(int width, int height);
    void ClearCache();
    void DiscardQueuedTitles();
    int TitleHeight() const;
    int LeftEdgeWidth() const;
    int RightEdgeWidth() const;
    int BottomEdgeHeight() const;

    // What the images above look like drawn, made once so that a frame paint
    // costs a few blits.
    std::unique_ptr<CBlendBitmap> m_pButtonLooks[4];
    std::unique_ptr<CBlendBitmap> m_pTitleBarPiece;
    std::unique_ptr<CBlendBitmap> m_pCaptionedTitleBar;
    std::wstring m_strCaptionedTitle;
    std::unique_ptr<CBlendBitmap> m_pLeftEdgePiece;
    std::unique_ptr<CBlendBitmap> m_pRightEdgePiece;
    std::unique_ptr<CBlendBitmap> m_pBottomEdgePiece;
    int m_nEdgePieceHeight;
    int m_nBottomPieceWidth;
    std::unique_ptr<Gdiplus::Font> m_pCaptionFont;
};
