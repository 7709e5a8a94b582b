// The login window: the client's main window. It shows the composed skin with
// the portal and window buttons and the update notice, and reveals the login
// page once it has loaded. The session's messages (the hand-over, the
// toggle, the hot key, the tray icon's) come to this window, the one the
// system and the page know, and it hands them to its session at once.
#pragma once

#include "framework/BackgroundTask.h"
#include "framework/Dpi.h"
#include "framework/WindowIcons.h"
#include "translucent/TranslucentButton.h"
#include "translucent/TranslucentDialog.h"
#include "translucent/TranslucentStatic.h"

#include <functional>
#include <utility>
#include <memory>
#include <string>
#include <vector>

class CClientSession;
class COPStdDlg;

class COPLoginDlg : public CTranslucentDialog {
public:
    static constexpr int kButtonCount = 6;

    // Draws the window's skin for a DPI.
    using SkinSource = std::function<std::unique_ptr<Gdiplus::Bitmap>(UINT dpi)>;

    // The skin, drawn for a window at skinDpi, becomes the window's picture.
    explicit COPLoginDlg(std::unique_ptr<Gdiplus::Bitmap> pSkin, UINT skinDpi = kDefaultDpi);
    ~COPLoginDlg() override;

    // Every way out goes through here: the session ends first.
    BOOL DestroyWindow() override;
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter, Escape and close requests leave the window open.
    void OnOK() override;
    void OnCancel() override;
    std::unique_ptr<CStandardDialog> CreateStandardDialog() override;
    void OnInitControls() override;
    // Makes the template's controls and attaches them. The window draws them
    // itself from their places and pictures, which are set before its first
    // frame, so their windows are made only after it: the first frame does
    // not wait for them, and the player sees the same pixels.
    void OnFirstFrameShown() override;
    void LayOutControls(UINT dpi) override;
    // The login page's place in the companion.
    void LayOutStandardDialog(UINT dpi) override;
    std::unique_ptr<Gdiplus::Bitmap> CreateBackground(UINT dpi) override;
    // The login skin's size, where a skin source is set.
    SIZE BackgroundSizeAhead(UINT dpi) override;

    void SetOfficialSiteUrl(const std::wstring& url) { m_strOfficialSiteUrl = url; }
    void SetForumUrl(const std::wstring& url) { m_strForumUrl = url; }
    void SetRechargeUrl(const std::wstring& url) { m_strRechargeUrl = url; }
    void SetServiceUrl(const std::wstring& url) { m_strServiceUrl = url; }
    const std::wstring& OfficialSiteUrl() const { return m_strOfficialSiteUrl; }
    const std::wstring& ForumUrl() const { return m_strForumUrl; }
    const std::wstring& RechargeUrl() const { return m_strRechargeUrl; }
    const std::wstring& ServiceUrl() const { return m_strServiceUrl; }
    // Draws the skin anew when the window is at another DPI than the skin
    // was drawn for; without it the skin stays as it is.
    void SetSkinSource(SkinSource source) { m_skinSource = std::move(source); }
    // The session this window's messages go to, which outlives the window;
    // without one they change nothing.
    void SetSession(CClientSession* pSession) { m_pSession = pSession; }

    // Steps the update notice every 200 ms from now on, for the window's life.
    void StartAnimation();
    // Creates the login page in the companion and sends it to address.
    void OpenLoginPage(const std::wstring& address);

    // The companion that carries the login page.
    COPStdDlg* GetLoginPageDlg();
    // The companion as it stands, none before it is made; the toggle hides
    // and shows it with the window.
    CWnd* PageCompanion() const { return m_pStandardDlg.get(); }
    // At the hand-over: hides the window and its page. True when the page
    // was shown.
    bool StepAside();
    // When no game window could be made: the window shows again, and its
    // page where it was shown.
    void ComeBack(bool pageShown);

    // The window's icon of old, icon group 200 as LoadIcon gives it.
    HICON Icon() const { return m_hIcon; }
    // The portal and window buttons, in kButtons order, and the update notice.
    CTranslucentButton& Button(int index) { return *m_pButtons[index]; }
    CTranslucentStatic& UpdateLabel() { return m_updateLabel; }
    // The notice's frame shown now, and each frame.
    UINT FrameShown() const { return m_nFrame; }
    Gdiplus::Bitmap* FrameAt(UINT index) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

protected:
    // The skin and the controls follow in the translucent dialog; the icons
    // and the page follow here.
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested) override;
    // The reveal and animation timers, and the session's.
    bool OnTimerElapsed(UINT_PTR id) override;
    // A hand-over still queued for the window goes with it.
    bool OnDestroy() override;
    // Opens a portal page in the player's default browser.
    virtual void OpenInBrowser(const std::wstring& url);

private:
    LRESULT OnQueryDragIcon();
    void OnOfficialSite();
    void OnRecharge();
    void OnForum();
    void OnService();
    void OnExit();
    void OnMinimize();
    LRESULT OnGameHandover(WPARAM wParam, LPARAM lParam);
    LRESULT OnLoginPageLoaded(WPARAM wParam, LPARAM lParam);

    CClientSession* m_pSession;
    HICON m_hIcon;
    // The window's and the tray's icons at a DPI other than 96; empty at 96,
    // where m_hIcon serves them all.
    CWindowIcons m_scaledIcons;
    UINT m_nFrame;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> m_frames;
    std::unique_ptr<CTranslucentButton> m_pButtons[kButtonCount];
    CTranslucentStatic m_updateLabel;
    std::wstring m_strOfficialSiteUrl;
    std::wstring m_strForumUrl;
    std::wstring m_strRechargeUrl;
    std::wstring m_strServiceUrl;

    void OpenPortalPage(const std::wstring& url);
    // The window's and the tray's icons for a window at dpi.
    void UseIconsFor(UINT dpi);

    SkinSource m_skinSource;

    // The buttons' strips and the notice's frames for the DPI the window is
    // made for, decoded on another thread while the window is created; the
    // first lay-out at that DPI takes them.
    struct PicturesAhead {
        UINT dpi = 0;
        std::vector<std::vector<std::unique_ptr<Gdiplus::Bitmap>>> strips;
        std::vector<std::unique_ptr<Gdiplus::Bitmap>> frames;
    };
    PicturesAhead m_picturesAhead;
    // Declared after what it fills, so that it is gone (its work done) first.
    std::unique_ptr<CBackgroundTask> m_pDecodingAhead;
    // The pictures decoded ahead when they are for `dpi`, else none.
    PicturesAhead TakePicturesAhead(UINT dpi);
};
