// The program as shipped, seen from outside: started as a separate process
// against the demo portal, found through window queries and driven with real
// input (SendInput) and posted messages only.
#include "resource.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <shlobj.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr UINT kTrayNotify = WM_USER + 33;
constexpr UINT kTrayIconId = 200;
// The login template's style: the window is centred while it still has it.
constexpr DWORD kLoginTemplateStyle =
    DS_SETFONT | DS_MODALFRAME | DS_FIXEDSYS | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
constexpr int kSkinWidth = 985;
constexpr int kSkinHeight = 609;

std::wstring TestFolder()
{
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\'));
}

std::wstring ClientPath() { return TestFolder() + L"\\client\\Qelmarch.exe"; }

std::string PortalAddress(const std::string& pathAndQuery)
{
    return "http://127.0.0.1:" + std::to_string(QELMARCH_BLACKBOX_PORT) + pathAndQuery;
}

bool WaitFor(const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return condition();
}

// Read with sharing, as the writers keep the file open.
std::string ReadFile(const std::wstring& path)
{
    std::string text;
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        text.append(buffer, read);
    ::CloseHandle(file);
    return text;
}

// A log that others append to; only what was written after construction counts.
class LogFile {
public:
    explicit LogFile(std::wstring path) : m_path(std::move(path)), m_start(ReadFile(m_path).size()) {}
    std::string New() const
    {
        const std::string all = ReadFile(m_path);
        return all.size() > m_start ? all.substr(m_start) : std::string();
    }
    bool Has(const std::string& text) const { return New().find(text) != std::string::npos; }

private:
    std::wstring m_path;
    size_t m_start;
};

struct WindowSearch {
    DWORD processId;
    std::function<bool(HWND)> matches;
    std::vector<HWND> found;
};

std::wstring ClassOf(HWND hWnd)
{
    wchar_t name[64] = {};
    ::GetClassNameW(hWnd, name, 64);
    return name;
}

std::wstring TextOf(HWND hWnd)
{
    wchar_t text[64] = {};
    ::GetWindowTextW(hWnd, text, 64);
    return text;
}

std::vector<HWND> TopLevelWindows(DWORD processId, std::function<bool(HWND)> matches)
{
    WindowSearch search{processId, std::move(matches), {}};
    ::EnumWindows(
        [](HWND hWnd, LPARAM lParam) -> BOOL {
            auto* s = reinterpret_cast<WindowSearch*>(lParam);
            DWORD processId = 0;
            ::GetWindowThreadProcessId(hWnd, &processId);
            if (processId == s->processId && s->matches(hWnd))
                s->found.push_back(hWnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

RECT WindowRect(HWND hWnd)
{
    RECT rc{};
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

POINT CentreOf(const RECT& rc) { return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}; }

void SendMouse(DWORD flags, POINT pt)
{
    const int width = ::GetSystemMetrics(SM_CXSCREEN);
    const int height = ::GetSystemMetrics(SM_CYSCREEN);
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>((pt.x * 65535LL + width / 2) / (width - 1));
    input.mi.dy = static_cast<LONG>((pt.y * 65535LL + height / 2) / (height - 1));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    ::SendInput(1, &input, sizeof(INPUT));
}

// A real click: the pointer moves there, rests, and the left button goes down and up.
void ClickAt(POINT pt)
{
    SendMouse(0, pt);
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    SendMouse(MOUSEEVENTF_LEFTDOWN, pt);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    SendMouse(MOUSEEVENTF_LEFTUP, pt);
}

void PressCtrlOne()
{
    INPUT inputs[4] = {};
    for (INPUT& input : inputs)
        input.type = INPUT_KEYBOARD;
    inputs[0].ki.wVk = VK_CONTROL;
    inputs[1].ki.wVk = '1';
    inputs[2].ki.wVk = '1';
    inputs[2].ki.dwFlags = KEYEVENTF_KEYUP;
    inputs[3].ki.wVk = VK_CONTROL;
    inputs[3].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(4, inputs, sizeof(INPUT));
}

// True when this process could take Ctrl+1 right now; gives it straight back.
bool CtrlOneIsFree()
{
    HWND hProbe = ::CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    const bool free = ::RegisterHotKey(hProbe, 7, MOD_CONTROL, 0x31) != FALSE;
    if (free)
        ::UnregisterHotKey(hProbe, 7);
    ::DestroyWindow(hProbe);
    return free;
}

bool RunningOnWine()
{
    HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
    return ntdll && ::GetProcAddress(ntdll, "wine_get_version");
}

std::wstring DesktopShortcutPath()
{
    wchar_t desktop[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, desktop)))
        return L"";
    return std::wstring(desktop) + L"\\Qelmarch.lnk";
}

// The target of a shell link file, or empty when it cannot be read.
std::wstring ShortcutTarget(const std::wstring& path)
{
    std::wstring target;
    IShellLinkW* link = nullptr;
    if (FAILED(::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                  reinterpret_cast<void**>(&link))))
        return target;
    IPersistFile* file = nullptr;
    if (SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        wchar_t buffer[MAX_PATH] = {};
        if (SUCCEEDED(file->Load(path.c_str(), STGM_READ)) &&
            SUCCEEDED(link->GetPath(buffer, MAX_PATH, nullptr, SLGP_RAWPATH)))
            target = buffer;
        file->Release();
    }
    link->Release();
    return target;
}

// The program under test, in its own process.
class Client {
public:
    // Ends the program the way a player does: a killed client leaves Wine's
    // services waiting on it, which slows every later process by seconds.
    ~Client()
    {
        if (!m_info.hProcess)
            return;
        if (::WaitForSingleObject(m_info.hProcess, 0) != WAIT_OBJECT_0) {
            if (HWND hLogin = LoginWindow())
                ::PostMessageW(hLogin, WM_COMMAND, IDC_CLOSE, 0);
            if (::WaitForSingleObject(m_info.hProcess, 20000) != WAIT_OBJECT_0) {
                ::TerminateProcess(m_info.hProcess, 1);
                ::WaitForSingleObject(m_info.hProcess, 5000);
            }
        }
        ::CloseHandle(m_info.hProcess);
        ::CloseHandle(m_info.hThread);
    }

    bool Start(const std::wstring& exe = ClientPath())
    {
        std::wstring commandLine = L"\"" + exe + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        return ::CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                                TestFolder().c_str(), &startup, &m_info) != FALSE;
    }

    DWORD Id() const { return m_info.dwProcessId; }

    // The main window: unowned, a dialog, titled "Qelmarch".
    HWND LoginWindow() const
    {
        const auto found = TopLevelWindows(Id(), [](HWND hWnd) {
            return !::GetWindow(hWnd, GW_OWNER) && ClassOf(hWnd) == L"#32770" && TextOf(hWnd) == L"Qelmarch";
        });
        return found.size() == 1 ? found.front() : nullptr;
    }

    HWND WaitForLoginWindow() const
    {
        // Visible, whatever its size.
        HWND hWnd = nullptr;
        WaitFor([&] { return (hWnd = LoginWindow()) != nullptr && ::IsWindowVisible(hWnd); }, 30000);
        return hWnd;
    }

    std::vector<HWND> DialogsOwnedBy(HWND hOwner) const
    {
        return TopLevelWindows(Id(), [hOwner](HWND hWnd) {
            return ::GetWindow(hWnd, GW_OWNER) == hOwner && ClassOf(hWnd) == L"#32770";
        });
    }

    HWND VisibleMenu() const
    {
        const auto found = TopLevelWindows(
            Id(), [](HWND hWnd) { return ClassOf(hWnd) == L"#32768" && ::IsWindowVisible(hWnd); });
        return found.empty() ? nullptr : found.front();
    }

    // The exit code once the process has ended, or STILL_ACTIVE.
    DWORD WaitForExit(DWORD timeoutMs) const
    {
        DWORD code = STILL_ACTIVE;
        if (::WaitForSingleObject(m_info.hProcess, timeoutMs) == WAIT_OBJECT_0)
            ::GetExitCodeProcess(m_info.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION m_info{};
};

class BlackBoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(ClientPath().c_str())) << "the program is not built";
        ASSERT_TRUE(CtrlOneIsFree()) << "another program holds Ctrl+1";
        // Whatever an earlier start left there must not count.
        const std::wstring shortcut = DesktopShortcutPath();
        ASSERT_FALSE(shortcut.empty());
        ::DeleteFileW(shortcut.c_str());
        ASSERT_TRUE(client.Start());
        login = client.WaitForLoginWindow();
        ASSERT_NE(nullptr, login) << "no visible login window";
        // The shortcut is start-up's last step: once it is there, the message
        // loop runs (opening the login page can block start-up for seconds).
        ASSERT_TRUE(WaitFor([&] { return ::GetFileAttributesW(shortcut.c_str()) != INVALID_FILE_ATTRIBUTES; },
                            60000))
            << "start-up did not finish";
        DWORD_PTR result = 0;
        ASSERT_TRUE(::SendMessageTimeoutW(login, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result));
    }

    // The login window's control, found by its identifier.
    POINT ControlCentre(int id) const { return CentreOf(WindowRect(::GetDlgItem(login, id))); }

    LogFile portal{TestFolder() + L"\\portal.log"};
    Client client;
    HWND login = nullptr;
};

TEST_F(BlackBoxTest, OpensTheLoginPageInACentredSkinSizedWindowWithItsCompanion)
{
    EXPECT_TRUE(WaitFor([&] { return portal.Has("GET /micro/?v=1&appid=5 HTTP/1.1"); }, 15000))
        << "portal saw:\n" << portal.New();

    const RECT rc = WindowRect(login);
    EXPECT_EQ(kSkinWidth, rc.right - rc.left);
    EXPECT_EQ(kSkinHeight, rc.bottom - rc.top);
    // Centred for the outer size it had while it still carried its template's caption.
    RECT outer{0, 0, kSkinWidth, kSkinHeight};
    ::AdjustWindowRect(&outer, kLoginTemplateStyle, FALSE);
    RECT work{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    EXPECT_EQ(work.left + (work.right - work.left - (outer.right - outer.left)) / 2, rc.left);
    EXPECT_EQ(work.top + (work.bottom - work.top - (outer.bottom - outer.top)) / 2, rc.top);
    EXPECT_TRUE(::GetWindowLongW(login, GWL_EXSTYLE) & WS_EX_LAYERED);
    EXPECT_FALSE(::GetWindowLongW(login, GWL_STYLE) & WS_CAPTION);

    const std::vector<HWND> companions = client.DialogsOwnedBy(login);
    ASSERT_EQ(1u, companions.size());
    const RECT rcCompanion = WindowRect(companions.front());
    EXPECT_TRUE(::EqualRect(&rc, &rcCompanion)) << "the companion does not cover the login window";
    EXPECT_NE(nullptr, ::GetDlgItem(companions.front(), IDC_LOGIN_PAGE));
}

TEST_F(BlackBoxTest, WritesTheDesktopShortcutToItself)
{
    ASSERT_TRUE(SUCCEEDED(::CoInitialize(nullptr)));
    EXPECT_EQ(0, ::lstrcmpiW(ClientPath().c_str(), ShortcutTarget(DesktopShortcutPath()).c_str()));
    ::CoUninitialize();
}

TEST_F(BlackBoxTest, CtrlOneHidesAndShowsTheLoginWindowAndItsPageTogether)
{
    const std::vector<HWND> companions = client.DialogsOwnedBy(login);
    ASSERT_EQ(1u, companions.size());
    HWND page = companions.front();
    EXPECT_FALSE(CtrlOneIsFree());

    PressCtrlOne();
    EXPECT_TRUE(WaitFor([&] { return !::IsWindowVisible(login) && !::IsWindowVisible(page); }, 5000));
    PressCtrlOne();
    EXPECT_TRUE(WaitFor([&] { return ::IsWindowVisible(login) && ::IsWindowVisible(page); }, 5000));
}

class BlackBoxBrowserTest : public BlackBoxTest {
protected:
    // Wine opens addresses in the first program of this list that it can start.
    static constexpr const wchar_t* kKey = L"Software\\Wine\\WineBrowser";

    void SetUp() override
    {
        if (!RunningOnWine())
            GTEST_SKIP() << "records the default browser through Wine's browser launcher";
        DWORD size = sizeof(m_previous);
        m_hadPrevious = ::RegGetValueW(HKEY_CURRENT_USER, kKey, L"Browsers", RRF_RT_REG_SZ, nullptr, m_previous,
                                       &size) == ERROR_SUCCESS;
        const std::wstring recorder = QELMARCH_BROWSER_RECORDER;
        ASSERT_EQ(ERROR_SUCCESS,
                  ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Browsers", REG_SZ, recorder.c_str(),
                                    static_cast<DWORD>((recorder.size() + 1) * sizeof(wchar_t))));
        BlackBoxTest::SetUp();
    }

    void TearDown() override
    {
        if (!RunningOnWine())
            return;
        if (m_hadPrevious)
            ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, L"Browsers", REG_SZ, m_previous,
                              static_cast<DWORD>((::lstrlenW(m_previous) + 1) * sizeof(wchar_t)));
        else
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, L"Browsers");
    }

    LogFile browser{TestFolder() + L"\\browser.log"};

private:
    wchar_t m_previous[1024] = {};
    bool m_hadPrevious = false;
};

TEST_F(BlackBoxBrowserTest, EachPortalButtonHandsItsPageToTheDefaultBrowser)
{
    const struct {
        int id;
        const char* address;
    } buttons[] = {
        {IDC_OFFICIAL_SITE, "/"},
        {IDC_RECHARGE, "/billing/?project=5"},
        {IDC_FORUM, "/bbs/index.php?gid=66"},
        {IDC_SERVICE, "/cservice/"},
    };
    for (const auto& button : buttons) {
        const std::string expected = PortalAddress(button.address) + "\n";
        const size_t before = browser.New().size();
        ClickAt(ControlCentre(button.id));
        EXPECT_TRUE(WaitFor([&] { return browser.New().size() > before; }, 20000))
            << "nothing opened for button " << button.id;
        EXPECT_EQ(expected, browser.New().substr(before)) << "button " << button.id;
    }
    // The portal pages went to the browser, not into the client's own page.
    EXPECT_FALSE(portal.Has("GET /billing/"));
}

TEST_F(BlackBoxTest, TheCloseButtonEndsTheProcessAndFreesCtrlOne)
{
    EXPECT_FALSE(CtrlOneIsFree());
    ClickAt(ControlCentre(IDC_CLOSE));
    EXPECT_EQ(0u, client.WaitForExit(15000));
    EXPECT_TRUE(CtrlOneIsFree());
}

TEST_F(BlackBoxTest, TheTrayMenusExitEndsTheProcessAndFreesCtrlOne)
{
    EXPECT_FALSE(CtrlOneIsFree());
    // What the shell sends when the tray icon is right-clicked.
    ASSERT_TRUE(::PostMessageW(login, kTrayNotify, kTrayIconId, WM_RBUTTONDOWN));
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = client.VisibleMenu()) != nullptr; }, 10000));
    // Two items of equal height: the lower one is the exit.
    const RECT rc = WindowRect(menu);
    ClickAt(POINT{(rc.left + rc.right) / 2, rc.top + (rc.bottom - rc.top) * 3 / 4});
    EXPECT_EQ(0u, client.WaitForExit(15000));
    EXPECT_TRUE(CtrlOneIsFree());
}

// One resource of a module: its type, name and language, and a copy of its data.
struct Resource {
    std::wstring type;  // "#n" for a numeric type
    WORD id;
    WORD language;
    std::vector<char> data;
};

std::wstring TypeKey(LPCWSTR type)
{
    return IS_INTRESOURCE(type) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(type)) : std::wstring(type);
}

LPCWSTR TypeOf(const std::wstring& key)
{
    return key[0] == L'#' ? MAKEINTRESOURCEW(std::stoi(key.substr(1))) : key.c_str();
}

std::vector<Resource> ListResources(const std::wstring& path)
{
    std::vector<Resource> resources;
    HMODULE module = ::LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!module)
        return resources;
    ::EnumResourceTypesW(
        module,
        [](HMODULE m, LPWSTR type, LONG_PTR param) -> BOOL {
            return ::EnumResourceNamesW(
                m, type,
                [](HMODULE m, LPCWSTR type, LPWSTR name, LONG_PTR param) -> BOOL {
                    return ::EnumResourceLanguagesW(
                        m, type, name,
                        [](HMODULE m, LPCWSTR type, LPCWSTR name, WORD language, LONG_PTR param) -> BOOL {
                            if (!IS_INTRESOURCE(name))
                                return TRUE;
                            HRSRC found = ::FindResourceExW(m, type, name, language);
                            const char* bytes = static_cast<const char*>(::LockResource(::LoadResource(m, found)));
                            const DWORD size = ::SizeofResource(m, found);
                            reinterpret_cast<std::vector<Resource>*>(param)->push_back(
                                Resource{TypeKey(type), static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)), language,
                                         std::vector<char>(bytes, bytes + size)});
                            return TRUE;
                        },
                        param);
                },
                param);
        },
        reinterpret_cast<LONG_PTR>(&resources));
    ::FreeLibrary(module);
    return resources;
}

// A copy of the program in which every PNG picture is replaced by bytes that
// do not decode, or left out.
bool MakeCopyWithBrokenPictures(const std::wstring& copy, bool leaveOut)
{
    ::CreateDirectoryW(copy.substr(0, copy.find_last_of(L'\\')).c_str(), nullptr);
    if (!::CopyFileW(ClientPath().c_str(), copy.c_str(), FALSE))
        return false;
    std::vector<Resource> resources = ListResources(copy);
    size_t pictures = 0;
    static const char kNotAPicture[] = "\x89PNG but not really a picture";
    for (Resource& resource : resources) {
        if (resource.type == L"PNG") {
            ++pictures;
            resource.data.assign(kNotAPicture, kNotAPicture + sizeof(kNotAPicture));
        }
    }
    if (pictures < 20)
        return false;
    // Everything is written anew, without the pictures when they are left out.
    HANDLE update = ::BeginUpdateResourceW(copy.c_str(), TRUE);
    if (!update)
        return false;
    for (Resource& resource : resources) {
        if (leaveOut && resource.type == L"PNG")
            continue;
        ::UpdateResourceW(update, TypeOf(resource.type), MAKEINTRESOURCEW(resource.id), resource.language,
                          resource.data.data(), static_cast<DWORD>(resource.data.size()));
    }
    return ::EndUpdateResourceW(update, FALSE) != FALSE;
}

TEST(BlackBoxBrokenPicturesTest, WithPicturesThatDoNotDecodeOrAreMissingTheProgramStartsEmptyAndExitsCleanly)
{
    for (bool leaveOut : {false, true}) {
        SCOPED_TRACE(leaveOut ? "pictures left out" : "pictures undecodable");
        const std::wstring copy = TestFolder() + (leaveOut ? L"\\missing\\Qelmarch.exe" : L"\\undecodable\\Qelmarch.exe");
        ASSERT_TRUE(MakeCopyWithBrokenPictures(copy, leaveOut));
        EXPECT_EQ(leaveOut, ListResources(copy).size() < ListResources(ClientPath()).size());
        ASSERT_TRUE(CtrlOneIsFree());
        const std::wstring shortcut = DesktopShortcutPath();
        ::DeleteFileW(shortcut.c_str());

        Client client;
        ASSERT_TRUE(client.Start(copy));
        HWND login = client.WaitForLoginWindow();
        ASSERT_NE(nullptr, login);
        ASSERT_TRUE(WaitFor([&] { return ::GetFileAttributesW(shortcut.c_str()) != INVALID_FILE_ATTRIBUTES; }, 60000));
        // No skin, so nothing to show: an empty window that still works.
        const RECT rc = WindowRect(login);
        EXPECT_EQ(0, rc.right - rc.left);
        EXPECT_EQ(0, rc.bottom - rc.top);
        EXPECT_FALSE(CtrlOneIsFree());
        ASSERT_TRUE(::PostMessageW(login, WM_COMMAND, IDC_CLOSE, 0));
        EXPECT_EQ(0u, client.WaitForExit(15000));
        EXPECT_TRUE(CtrlOneIsFree());
    }
}

}  // namespace
