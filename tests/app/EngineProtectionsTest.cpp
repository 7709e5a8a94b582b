// The browser engine's protections: on for the process once start-up has
// opened the login page, through the engine's per-process call, with what
// the portal's pages need left as the engine has it and nothing written to
// the registry but the document mode.
#include "app/EngineProtections.h"
#include "app/OPClientApp.h"
#include "framework/ExecutablePath.h"
#include "framework/LibrarySearch.h"
#include "login/OPLoginDlg.h"
#include "login/OPStdDlg.h"
#include "resource.h"
#include "support/LoopbackHttpServer.h"
#include "support/MessagePump.h"

#include <gtest/gtest.h>
#include <shlobj.h>
#include <urlmon.h>

#include <map>
#include <string>
#include <vector>

namespace {

using SetFeatureEnabledCall = HRESULT(WINAPI*)(INTERNETFEATURELIST, DWORD, BOOL);
using IsFeatureEnabledCall = HRESULT(WINAPI*)(INTERNETFEATURELIST, DWORD);

struct Feature {
    INTERNETFEATURELIST id;
    const char* name;
};

// Every protection the client turns on.
const Feature kTurnedOn[] = {
    {FEATURE_ZONE_ELEVATION, "zone elevation"},
    {FEATURE_LOCALMACHINE_LOCKDOWN, "local machine lockdown"},
    {FEATURE_MIME_HANDLING, "MIME handling"},
    {FEATURE_MIME_SNIFFING, "MIME sniffing"},
    {FEATURE_RESTRICT_ACTIVEXINSTALL, "ActiveX install restriction"},
    {FEATURE_SAFE_BINDTOOBJECT, "safe BindToObject"},
    {FEATURE_RESTRICT_FILEDOWNLOAD, "file download restriction"},
    {FEATURE_WEBOC_POPUPMANAGEMENT, "pop-up manager"},
    {FEATURE_WINDOW_RESTRICTIONS, "window restrictions"},
    {FEATURE_HTTP_USERNAME_PASSWORD_DISABLE, "no user name and password in http addresses"},
    {FEATURE_VALIDATE_NAVIGATE_URL, "navigation address validation"},
    {FEATURE_DISABLE_MK_PROTOCOL, "no mk:"},
    {FEATURE_DISABLE_TELNET_PROTOCOL, "no telnet:"},
    {FEATURE_PROTOCOL_LOCKDOWN, "protocol lockdown"},
    {FEATURE_UNC_SAVEDFILECHECK, "saved file check on shares"},
};

// What the portal's pages and the player need, or would see: as the engine
// has it, whatever that is.
const Feature kLeftAlone[] = {
    {FEATURE_XMLHTTP, "the pages' XMLHttpRequest"},
    {FEATURE_OBJECT_CACHING, "object caching"},
    {FEATURE_BEHAVIORS, "behaviours"},
    {FEATURE_SECURITYBAND, "the information bar, which would ask the player"},
    {FEATURE_ADDON_MANAGEMENT, "add-on management, which could keep a plug-in out"},
    {FEATURE_BLOCK_INPUT_PROMPTS, "the pages' prompt()"},
};

struct FeatureCalls {
    SetFeatureEnabledCall set =
        LookUpSystemFunction<SetFeatureEnabledCall>(L"urlmon.dll", "CoInternetSetFeatureEnabled");
    IsFeatureEnabledCall isEnabled =
        LookUpSystemFunction<IsFeatureEnabledCall>(L"urlmon.dll", "CoInternetIsFeatureEnabled");

    // S_OK: on; S_FALSE: off.
    HRESULT Read(INTERNETFEATURELIST id) const { return isEnabled(id, GET_FEATURE_FROM_PROCESS); }
    // Every protection off, as a process may start, so that only the call
    // under test can turn each on.
    void TurnProtectionsOff() const
    {
        for (const Feature& f : kTurnedOn)
            ASSERT_EQ(S_OK, set(f.id, SET_FEATURE_ON_PROCESS, FALSE)) << f.name;
        for (const Feature& f : kTurnedOn)
            ASSERT_EQ(S_FALSE, Read(f.id)) << f.name;
    }
    std::map<INTERNETFEATURELIST, HRESULT> ReadLeftAlone() const
    {
        std::map<INTERNETFEATURELIST, HRESULT> states;
        for (const Feature& f : kLeftAlone)
            states[f.id] = Read(f.id);
        return states;
    }
};

const wchar_t kFeatureControlKey[] = L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl";

std::wstring OwnFileName() { return GetFileNamePart(GetExecutablePath()); }

// Every value under the key and its subkeys, by path, with its type and data.
void ReadTree(HKEY hKey, const std::wstring& path, std::map<std::wstring, std::vector<BYTE>>& values)
{
    for (DWORD i = 0;; ++i) {
        wchar_t name[16384];
        DWORD nameLength = 16384;
        DWORD type = 0;
        BYTE data[4096];
        DWORD size = sizeof(data);
        const LONG result = ::RegEnumValueW(hKey, i, name, &nameLength, nullptr, &type, data, &size);
        if (result != ERROR_SUCCESS && result != ERROR_MORE_DATA)
            break;
        // A value too long for the buffer is told apart by its size alone.
        std::vector<BYTE> entry(data, data + (result == ERROR_SUCCESS ? size : 0));
        if (result == ERROR_MORE_DATA)
            entry.resize(size);
        entry.push_back(static_cast<BYTE>(type));
        values[path + L"|" + name] = entry;
    }
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256;
        if (::RegEnumKeyExW(hKey, i, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        values[path + L"\\" + name];
        HKEY hChild = nullptr;
        if (::RegOpenKeyExW(hKey, name, 0, KEY_READ, &hChild) == ERROR_SUCCESS) {
            ReadTree(hChild, path + L"\\" + name, values);
            ::RegCloseKey(hChild);
        }
    }
}

// The feature controls in the registry, but the program's document mode.
std::map<std::wstring, std::vector<BYTE>> FeatureControlInRegistry()
{
    std::map<std::wstring, std::vector<BYTE>> values;
    HKEY hKey = nullptr;
    if (::RegOpenKeyExW(HKEY_CURRENT_USER, kFeatureControlKey, 0, KEY_READ, &hKey) == ERROR_SUCCESS) {
        ReadTree(hKey, L"", values);
        ::RegCloseKey(hKey);
    }
    values.erase(L"\\FEATURE_BROWSER_EMULATION|" + OwnFileName());
    values.erase(L"\\FEATURE_BROWSER_EMULATION");
    return values;
}

TEST(EngineProtections, EachIsTurnedOnForTheProcessWithWhatThePagesNeedLeftAndNothingInTheRegistry)
{
    const FeatureCalls calls;
    ASSERT_NE(nullptr, calls.set);
    ASSERT_NE(nullptr, calls.isEnabled);
    calls.TurnProtectionsOff();
    const auto leftAlone = calls.ReadLeftAlone();
    const auto registryBefore = FeatureControlInRegistry();

    TurnOnEngineProtections();

    for (const Feature& f : kTurnedOn)
        EXPECT_EQ(S_OK, calls.Read(f.id)) << f.name << " is off";
    EXPECT_EQ(leftAlone, calls.ReadLeftAlone());
    EXPECT_EQ(registryBefore, FeatureControlInRegistry());
}

class ProtectedClientApp : public COPClientApp {
public:
    explicit ProtectedClientApp(const std::wstring& login)
    {
        m_strLoginUrl = login;
        m_strOfficialSiteUrl = L"http://site.test/";
    }
};

// Where start-up writes the shortcut to this test program.
std::wstring ShortcutPath()
{
    wchar_t desktop[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, desktop)))
        return L"";
    std::wstring name = OwnFileName();
    name.erase(name.rfind(L'.'));
    return std::wstring(desktop) + L"\\" + name + L".lnk";
}

TEST(EngineProtections, StartUpTurnsThemOnWithTheLoginPage)
{
    const FeatureCalls calls;
    ASSERT_NE(nullptr, calls.isEnabled);
    calls.TurnProtectionsOff();
    const auto registryBefore = FeatureControlInRegistry();
    LoopbackHttpServer portal;
    ASSERT_TRUE(portal.Start());
    ProtectedClientApp app(portal.Url(L"/micro/"));

    ASSERT_TRUE(app.InitInstance());
    PumpPending();
    app.OnIdle(0);
    ASSERT_TRUE(app.GetLoginDlg()->GetLoginPageDlg()->m_browser.IsWindow());
    for (const Feature& f : kTurnedOn)
        EXPECT_EQ(S_OK, calls.Read(f.id)) << f.name << " is off";
    EXPECT_EQ(registryBefore, FeatureControlInRegistry());

    COPLoginDlg* dlg = app.GetLoginDlg();
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_CLOSE, BN_CLICKED), reinterpret_cast<LPARAM>(dlg->GetDlgItem(IDC_CLOSE)));
    EXPECT_EQ(0, app.Run());
    ::DeleteFileW(ShortcutPath().c_str());
}

}  // namespace
