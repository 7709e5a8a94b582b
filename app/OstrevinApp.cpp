#include "app/OstrevinApp.h"

#include "app/ProductLogo.h"

// The hosts are build settings; paths and queries are the portal's own.
#ifndef QELMARCH_PORTAL_HOST
#define QELMARCH_PORTAL_HOST L"portal.qelmarch.example"
#endif
#ifndef QELMARCH_SITE_HOST
#define QELMARCH_SITE_HOST L"www.qelmarch.example"
#endif
#ifndef QELMARCH_FORUM_HOST
#define QELMARCH_FORUM_HOST L"bbs.qelmarch.example"
#endif

COstrevinApp::COstrevinApp()
{
    const std::wstring portal = QELMARCH_PORTAL_HOST;
    const std::wstring site = QELMARCH_SITE_HOST;
    const std::wstring forum = QELMARCH_FORUM_HOST;
    m_strLoginUrl = L"http://" + portal + L"/micro/?v=1&appid=5";
    m_strOfficialSiteUrl = L"http://" + site + L"/";
    m_strForumUrl = L"http://" + forum + L"/bbs/index.php?gid=66";
    m_strRechargeUrl = L"http://" + portal + L"/billing/?project=5";
    m_strServiceUrl = L"http://" + portal + L"/cservice/";
}

COstrevinApp::~COstrevinApp() = default;

std::unique_ptr<Gdiplus::Bitmap> COstrevinApp::CreateLogoImage() { return ComposeProductLogo(); }

void COstrevinApp::InitProductSettings() {}
