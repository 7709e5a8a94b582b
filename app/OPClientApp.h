// The client's application object: starts the imaging library, builds the
// login window, makes it the main window, opens the login page and keeps a
// desktop shortcut. Everything that belongs to one product (its portal
// addresses, its logo) comes from a derived class.
#pragma once

#include "framework/GdiplusSession.h"
#include "framework/WinApp.h"
#include "product/PictureAhead.h"

#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>

#include <memory>
#include <string>
#include <utility>

class CClientSession;
class COPLoginDlg;

class COPClientApp : public CWinApp {
public:
    COPClientApp();
    ~COPClientApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // The first time the loop runs dry, which is after the login window has
    // reached the screen: opens the login page, checks the shortcut and gives
    // back the sound a run that ended while hidden left muted.
    BOOL OnIdle(LONG lCount) override;

    // The login window's skin for a window at dpi: background, health
    // notice and logo. The first is asked just before the login window draws
    // its first frame, with all of it but the logo made ahead beside the
    // window's creation.
    virtual std::unique_ptr<Gdiplus::Bitmap> CreateLoginSkin(UINT dpi);
    // The logo drawn at the art scale (1 or 2) the skin is composed at.
    virtual std::unique_ptr<Gdiplus::Bitmap> CreateLogoImage(UINT artScale);
    virtual void InitProductSettings();
    // Hands the portal addresses to the login window, shows it and starts its
    // animation.
    virtual void ShowLoginWindow();
    // Creates the login page in its companion and sends it to the login address.
    virtual void OpenLoginPage();

    std::wstring GetLoginUrl() const { return m_strLoginUrl; }
    std::wstring GetOfficialSiteUrl() const { return m_strOfficialSiteUrl; }
    std::wstring GetForumUrl() const { return m_strForumUrl; }
    std::wstring GetRechargeUrl() const { return m_strRechargeUrl; }
    std::wstring GetServiceUrl() const { return m_strServiceUrl; }

    COPLoginDlg* GetLoginDlg() const { return m_pLoginDlg; }
    // The player's session around the login window, from InitInstance on.
    CClientSession* GetSession() const { return m_pSession; }

protected:
    // A product whose logo is made from the program's pictures alone names
    // what makes it here, before InitInstance: the first logo is then made
    // on another thread beside the first skin, and CreateLogoImage takes it
    // with TakeLogoMadeAhead.
    void SetLogoMaker(CPictureAhead::Maker make) { m_makeLogo = std::move(make); }
    // The logo made ahead, once, where it was made at artScale; else null.
    std::unique_ptr<Gdiplus::Bitmap> TakeLogoMadeAhead(UINT artScale);

    // From the start of InitInstance to ExitInstance: no image outlives it.
    std::unique_ptr<CGdiplusSession> m_pGdiplus;
    COPLoginDlg* m_pLoginDlg;
    // Like the login window it lives until the process ends: the login
    // window hands it messages to the last, and its game window keeps
    // pictures of the imaging library, which ExitInstance shuts down.
    CClientSession* m_pSession;
    // The first skin but its logo, and the first logo where the product
    // named its maker, made from before the login window is created until
    // the window asks for its skin.
    std::unique_ptr<CPictureAhead> m_pSkinAhead;
    std::unique_ptr<CPictureAhead> m_pLogoAhead;
    CPictureAhead::Maker m_makeLogo;
    // What start-up still has to do once the login window is on the screen.
    bool m_bStartUpPending;
    // The product's folder under the player's local application data, where
    // the boss key keeps the record of what it muted; none kept when empty.
    std::wstring m_strLocalDataFolder;
    std::wstring m_strLoginUrl;
    std::wstring m_strOfficialSiteUrl;
    std::wstring m_strForumUrl;
    std::wstring m_strRechargeUrl;
    std::wstring m_strServiceUrl;
};
