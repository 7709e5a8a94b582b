#include "app/OstrevinApp.h"

#include "app/ProductLogo.h"

// The scheme and the hosts are build settings, with their defaults in the
// build (CMake cache variables of the same names); paths and queries are the
// portal's own.
#if !defined(QELMARCH_PORTAL_SCHEME) || !defined(QELMARCH_PORTAL_HOST) || !defined(QELMARCH_SITE_HOST) || \
    !defined(QELMARCH_FORUM_HOST)
#error "the portal addresses come from the build: QELMARCH_PORTAL_SCHEME, QELMARCH_PORTAL_HOST, QELMARCH_SITE_HOST, QELMARCH_FORUM_HOST"
#endif

COstrevinApp::COstrevinApp()
{
    const std::wstring scheme = std::wstring(QELMARCH_PORTAL_SCHEME) + L"://";
    const std::wstring portal = scheme + QELMARCH_PORTAL_HOST;
    const std::wstring site = scheme + QELMARCH_SITE_HOST;
    const std::wstring forum = scheme + QELMARCH_FORUM_HOST;
    m_strLoginUrl = portal + L"/micro/?v=1&appid=5";
    m_strOfficialSiteUrl = site + L"/";
    m_strForumUrl = forum + L"/bbs/index.php?gid=66";
    m_strRechargeUrl = portal + L"/billing/?project=5";
    m_strServiceUrl = portal + L"/cservice/";
    m_strLocalDataFolder = L"Qelmarch";
    // The logo is the program's pictures alone: it can be made ahead.
    SetLogoMaker([](UINT artScale) { return ComposeProductLogo(artScale); });
}

COstrevinApp::~COstrevinApp() = default;

std::unique_ptr<Gdiplus::Bitmap> COstrevinApp::CreateLogoImage(UINT artScale)
{
    if (std::unique_ptr<Gdiplus::Bitmap> logo = TakeLogoMadeAhead(artScale))
        return logo;
    return ComposeProductLogo(artScale);
}

void COstrevinApp::InitProductSettings() {}
