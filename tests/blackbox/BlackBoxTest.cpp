// The program as shipped, seen from outside: started as a separate process
// against the demo portal, found through window queries and driven with real
// input (SendInput) and posted messages only.
#include "resource.h"
#include "support/KeyInput.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <objidl.h>
#include <psapi.h>
#include <shlobj.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstddef>
#include <iterator>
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
// The display scale the program runs at: the suite runs once at 96 DPI and
// once more at 144, which ctest names here.
int ScaleUnderTest()
{
    const char* pValue = std::getenv("QELMARCH_TEST_DPI");
    return pValue && *pValue ? std::atoi(pValue) : 96;
}
// The skin's size at that scale.
const int kSkinWidth = ::MulDiv(985, ScaleUnderTest(), 96);
const int kSkinHeight = ::MulDiv(609, ScaleUnderTest(), 96);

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

    // With the given folder as its current one.
    bool Start(const std::wstring& exe = ClientPath(), const std::wstring& folder = TestFolder())
    {
        std::wstring commandLine = L"\"" + exe + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof(startup);
        return ::CreateProcessW(exe.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                                &startup, &m_info) != FALSE;
    }

    HANDLE Process() const { return m_info.hProcess; }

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

// The known libraries of current Windows that the program may import: the
// system maps them from System32 whatever folder the program lies in.
const wchar_t* const kKnownLibraries[] = {L"advapi32.dll", L"gdi32.dll", L"gdiplus.dll", L"kernel32.dll",
                                          L"msvcrt.dll",   L"ole32.dll", L"oleaut32.dll", L"shell32.dll",
                                          L"shlwapi.dll",  L"user32.dll"};
// What the test plants beside the program: WinINet, which the program uses,
// and COMCTL32, whose version 6 its first buttons load (its manifest
// redirects it to the system's side-by-side copy).
const wchar_t* const kPlantedLibraries[] = {L"wininet.dll", L"comctl32.dll"};

bool IsOneOf(const std::wstring& name, const wchar_t* const* first, const wchar_t* const* last)
{
    return std::any_of(first, last, [&](const wchar_t* known) { return ::lstrcmpiW(known, name.c_str()) == 0; });
}

// The libraries a program imports, lower-cased, read from its file.
std::vector<std::wstring> ImportedLibraries(const std::wstring& path)
{
    std::vector<std::wstring> names;
    const std::string image = ReadFile(path);
    const auto at = [&](size_t offset, size_t size) -> const char* {
        return offset <= image.size() && size <= image.size() - offset ? image.data() + offset : nullptr;
    };
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(at(0, sizeof(IMAGE_DOS_HEADER)));
    if (!dos || dos->e_magic != IMAGE_DOS_SIGNATURE)
        return names;
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS64*>(at(dos->e_lfanew, sizeof(IMAGE_NT_HEADERS64)));
    if (!nt || nt->Signature != IMAGE_NT_SIGNATURE || nt->OptionalHeader.Magic != IMAGE_NT_OPTIONAL_HDR64_MAGIC)
        return names;
    const WORD count = nt->FileHeader.NumberOfSections;
    const auto* sections = reinterpret_cast<const IMAGE_SECTION_HEADER*>(
        at(dos->e_lfanew + offsetof(IMAGE_NT_HEADERS64, OptionalHeader) + nt->FileHeader.SizeOfOptionalHeader,
           count * sizeof(IMAGE_SECTION_HEADER)));
    if (!sections)
        return names;
    const auto fileOffset = [&](DWORD rva) -> size_t {
        for (WORD i = 0; i < count; ++i) {
            const IMAGE_SECTION_HEADER& section = sections[i];
            if (rva >= section.VirtualAddress &&
                rva - section.VirtualAddress < std::max(section.Misc.VirtualSize, section.SizeOfRawData))
                return rva - section.VirtualAddress + section.PointerToRawData;
        }
        return image.size();
    };
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    for (size_t offset = fileOffset(imports.VirtualAddress);; offset += sizeof(IMAGE_IMPORT_DESCRIPTOR)) {
        const auto* entry = reinterpret_cast<const IMAGE_IMPORT_DESCRIPTOR*>(at(offset, sizeof(IMAGE_IMPORT_DESCRIPTOR)));
        if (!entry || entry->Name == 0)
            break;
        std::wstring name;
        for (size_t i = fileOffset(entry->Name); i < image.size() && image[i]; ++i)
            name += static_cast<wchar_t>(::towlower(static_cast<unsigned char>(image[i])));
        names.push_back(name);
    }
    return names;
}

// Under Wine, for the programs of the given file names, the native copies of
// the planted libraries come first, as every library's does on Windows;
// undone at the end. (Wine takes its load order from the registry or its
// own environment, not from the environment a process is started with.)
class NativeLibrariesFirst {
public:
    explicit NativeLibrariesFirst(std::vector<std::wstring> programs) : m_programs(std::move(programs))
    {
        if (!RunningOnWine())
            return;
        const wchar_t order[] = L"native,builtin";
        for (const std::wstring& program : m_programs)
            for (const wchar_t* planted : kPlantedLibraries)
                m_bOk = m_bOk && ::RegSetKeyValueW(HKEY_CURRENT_USER, KeyOf(program).c_str(), NameOf(planted).c_str(),
                                                   REG_SZ, order, sizeof(order)) == ERROR_SUCCESS;
    }
    ~NativeLibrariesFirst()
    {
        if (!RunningOnWine())
            return;
        for (const std::wstring& program : m_programs)
            ::RegDeleteTreeW(HKEY_CURRENT_USER, (L"Software\\Wine\\AppDefaults\\" + program).c_str());
    }
    NativeLibrariesFirst(const NativeLibrariesFirst&) = delete;
    NativeLibrariesFirst& operator=(const NativeLibrariesFirst&) = delete;
    bool ok() const { return m_bOk; }

private:
    static std::wstring KeyOf(const std::wstring& program)
    {
        return L"Software\\Wine\\AppDefaults\\" + program + L"\\DllOverrides";
    }
    static std::wstring NameOf(const std::wstring& library) { return library.substr(0, library.find(L'.')); }

    std::vector<std::wstring> m_programs;
    bool m_bOk = true;
};

// Under Wine, a program that crashes ends without a dialog that would wait
// for a click; undone at the end. A planted library that stands in for only
// part of a system library makes a program that loads it crash once it calls
// the rest.
class NoCrashDialog {
public:
    NoCrashDialog()
    {
        if (!RunningOnWine())
            return;
        DWORD size = sizeof(m_previous);
        m_bHadPrevious = ::RegGetValueW(HKEY_CURRENT_USER, kKey, kValue, RRF_RT_REG_DWORD, nullptr, &m_previous,
                                        &size) == ERROR_SUCCESS;
        const DWORD off = 0;
        ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &off, sizeof(off));
    }
    ~NoCrashDialog()
    {
        if (!RunningOnWine())
            return;
        if (m_bHadPrevious)
            ::RegSetKeyValueW(HKEY_CURRENT_USER, kKey, kValue, REG_DWORD, &m_previous, sizeof(m_previous));
        else
            ::RegDeleteKeyValueW(HKEY_CURRENT_USER, kKey, kValue);
    }
    NoCrashDialog(const NoCrashDialog&) = delete;
    NoCrashDialog& operator=(const NoCrashDialog&) = delete;

private:
    static constexpr const wchar_t* kKey = L"Software\\Wine\\WineDbg";
    static constexpr const wchar_t* kValue = L"ShowCrashDialog";
    DWORD m_previous = 0;
    bool m_bHadPrevious = false;
};

std::vector<std::wstring> ModulesOf(HANDLE process)
{
    std::vector<HMODULE> modules(1024);
    DWORD needed = 0;
    if (!::EnumProcessModulesEx(process, modules.data(), static_cast<DWORD>(modules.size() * sizeof(HMODULE)),
                                &needed, LIST_MODULES_ALL))
        return {};
    modules.resize(std::min(modules.size(), needed / sizeof(HMODULE)));
    std::vector<std::wstring> paths;
    for (HMODULE module : modules) {
        wchar_t path[MAX_PATH] = {};
        if (::GetModuleFileNameExW(process, module, path, MAX_PATH))
            paths.push_back(path);
    }
    return paths;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

bool SeedUrlCacheEntry(const std::wstring& url)
{
    wchar_t file[MAX_PATH] = {};
    if (!::CreateUrlCacheEntryW(url.c_str(), 0, L"htm", file, 0))
        return false;
    HANDLE hFile = ::CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    ::WriteFile(hFile, "cached", 6, &written, nullptr);
    ::CloseHandle(hFile);
    const FILETIME never{};
    return ::CommitUrlCacheEntryW(url.c_str(), file, never, never, NORMAL_CACHE_ENTRY, nullptr, 0, nullptr,
                                  nullptr) != FALSE;
}

bool InUrlCache(const std::wstring& url)
{
    DWORD size = 0;
    ::GetUrlCacheEntryInfoW(url.c_str(), nullptr, &size);
    return ::GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

// The program in a players' downloads folder that also holds libraries
// named like system libraries (a drive-by download leaves them there): it
// starts, hands over to the game window and cleans the cache without
// loading any of them.
TEST(BlackBoxPlantedLibraryTest, LibrariesBesideTheProgramAreNeverLoaded)
{
    ASSERT_TRUE(CtrlOneIsFree());
    const std::wstring planted = TestFolder() + L"\\planted-libraries";
    const std::wstring folder = TestFolder() + L"\\downloads";
    const std::wstring exe = folder + L"\\Qelmarch.exe";
    const std::wstring record = folder + L"\\planted-libraries.log";
    ::CreateDirectoryW(folder.c_str(), nullptr);
    ::DeleteFileW(record.c_str());
    ASSERT_TRUE(::CopyFileW((TestFolder() + L"\\handover\\Qelmarch.exe").c_str(), exe.c_str(), FALSE));
    for (const std::wstring name : {L"wininet.dll", L"comctl32.dll", L"planted_canary.exe"})
        ASSERT_TRUE(::CopyFileW((planted + L"\\" + name).c_str(), (folder + L"\\" + name).c_str(), FALSE)) << name;

    // Every library the program imports is a known one or planted here.
    const std::vector<std::wstring> imports = ImportedLibraries(exe);
    ASSERT_FALSE(imports.empty());
    for (const std::wstring& name : imports)
        EXPECT_TRUE(IsOneOf(name, std::begin(kKnownLibraries), std::end(kKnownLibraries)) ||
                    IsOneOf(name, std::begin(kPlantedLibraries), std::end(kPlantedLibraries)))
            << name << " is imported, neither known to the system nor planted by this test";

    const NativeLibrariesFirst nativeFirst({L"Qelmarch.exe", L"planted_canary.exe"});
    ASSERT_TRUE(nativeFirst.ok());
    const NoCrashDialog noCrashDialog;

    // The plant works here: a program that imports both loads them.
    {
        Client canary;
        ASSERT_TRUE(canary.Start(folder + L"\\planted_canary.exe", folder));
        EXPECT_EQ(0u, canary.WaitForExit(30000));
        const std::string loaded = ReadFile(record);
        for (const char* name : {"wininet.dll\n", "comctl32.dll\n"})
            EXPECT_NE(std::string::npos, loaded.find(name))
                << name << " is not loaded from beside a program even where nothing stops it";
        ASSERT_TRUE(::DeleteFileW(record.c_str()));
    }

    const std::wstring cached = L"http://127.0.0.1/planted-library-test/page.html";
    ASSERT_TRUE(SeedUrlCacheEntry(cached));
    ASSERT_TRUE(InUrlCache(cached));

    const LogFile portal{TestFolder() + L"\\portal.log"};
    Client client;
    ASSERT_TRUE(client.Start(exe, folder));
    HWND login = client.WaitForLoginWindow();
    ASSERT_NE(nullptr, login) << "no visible login window";
    ASSERT_EQ("", ReadFile(record)) << "a planted library was loaded at start-up";

    // The login address carries the marker: the game window opens on it.
    HWND game = nullptr;
    ASSERT_TRUE(WaitFor(
        [&] {
            for (HWND hWnd : client.DialogsOwnedBy(login))
                if (::IsWindowVisible(hWnd) && !::IsWindowVisible(login))
                    game = hWnd;
            return game != nullptr;
        },
        30000))
        << "no hand-over";
    EXPECT_TRUE(WaitFor([&] { return portal.Has("GET /opclient=1/micro/?v=1&appid=5 "); }, 30000))
        << "the game window did not request the handed-over address";

    // The settings button: 29 pixels wide, its right edge 110 pixels from the
    // window's, 4 pixels from the top (at 96 DPI, scaled with the display);
    // the lower of its menu's two items cleans the cache.
    RECT rcGame{};
    ::GetClientRect(game, &rcGame);
    const auto scaled = [](int size) { return ::MulDiv(size, ScaleUnderTest(), 96); };
    POINT settings{rcGame.right - scaled(110) - scaled(14), scaled(4) + scaled(9)};
    ::ClientToScreen(game, &settings);
    ClickAt(settings);
    HWND menu = nullptr;
    ASSERT_TRUE(WaitFor([&] { return (menu = client.VisibleMenu()) != nullptr; }, 10000)) << "no settings menu";
    const RECT rcMenu = WindowRect(menu);
    ClickAt(POINT{(rcMenu.left + rcMenu.right) / 2, rcMenu.top + (rcMenu.bottom - rcMenu.top) * 3 / 4});
    EXPECT_TRUE(WaitFor([&] { return !InUrlCache(cached); }, 20000)) << "the cache was not cleaned";

    EXPECT_EQ("", ReadFile(record)) << "a planted library was loaded after start-up";
    const std::vector<std::wstring> modules = ModulesOf(client.Process());
    EXPECT_GT(modules.size(), 5u);
    for (const std::wstring& module : modules) {
        if (::lstrcmpiW(module.c_str(), exe.c_str()) == 0)
            continue;
        EXPECT_NE(0, ::lstrcmpiW(FolderOf(module).c_str(), folder.c_str())) << module << " was loaded";
    }
}

// Asks the demo portal to fail (its /demo/ switches); true once it answered.
bool AskPortal(const std::string& pathAndQuery)
{
    HINTERNET session = ::InternetOpenW(L"QelmarchBlackBox", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0);
    if (!session)
        return false;
    const std::string address = PortalAddress(pathAndQuery);
    HINTERNET request = ::InternetOpenUrlA(session, address.c_str(), nullptr, 0,
                                           INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE, 0);
    DWORD status = 0;
    DWORD size = sizeof(status);
    const bool answered = request &&
                          ::HttpQueryInfoW(request, HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size,
                                           nullptr) &&
                          status == 200;
    if (request)
        ::InternetCloseHandle(request);
    ::InternetCloseHandle(session);
    return answered;
}

bool PortalAcceptsConnections()
{
    return ::InternetCheckConnectionA(PortalAddress("/").c_str(), FLAG_ICC_FORCE_CONNECTION, 0) != FALSE;
}

// The portal's port refuses while the client starts, then accepts: the
// client shows its own page and asks for the login page again by itself,
// within the schedule (5, 10, 20 s after the first failure), with no input.
// A refused try leaves no trace at the portal; the case after this one
// counts the tries against a port that resets each connection.
TEST(BlackBoxUnreachablePortalTest, TheLoginPageIsRequestedAgainByItselfOnceThePortalIsBack)
{
    ASSERT_TRUE(CtrlOneIsFree());
    constexpr int kAwaySeconds = 12;
    const LogFile portal{TestFolder() + L"\\portal.log"};
    ASSERT_TRUE(AskPortal("/demo/away?seconds=" + std::to_string(kAwaySeconds)));
    const auto away = std::chrono::steady_clock::now();
    const auto secondsAway = [&] {
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - away).count();
    };
    ASSERT_TRUE(WaitFor([] { return !PortalAcceptsConnections(); }, 5000)) << "the portal did not go away";

    Client client;
    ASSERT_TRUE(client.Start());
    HWND login = client.WaitForLoginWindow();
    ASSERT_NE(nullptr, login) << "no visible login window";
    // The login page asks for the portal as soon as its control exists.
    ASSERT_TRUE(WaitFor(
        [&] {
            for (HWND companion : client.DialogsOwnedBy(login)) {
                const HWND page = ::GetDlgItem(companion, IDC_LOGIN_PAGE);
                if (page && ClassOf(page) == L"QelmarchHtmlView")
                    return true;
            }
            return false;
        },
        30000))
        << "no login page";
    // Its first navigation must have met the closed port, or nothing is shown here.
    ASSERT_LT(secondsAway(), kAwaySeconds - 3) << "the client started too slowly to meet the portal away";

    ASSERT_TRUE(WaitFor([&] { return portal.Has("portal back"); }, (kAwaySeconds + 10) * 1000))
        << "the portal did not come back:\n" << portal.New();
    const std::string beforeBack = portal.New().substr(0, portal.New().find("portal back"));
    EXPECT_EQ(std::string::npos, beforeBack.find("GET /micro/")) << "the portal was reached while away";
    // Tries at most 20 s apart this early on, and a little for Wine.
    EXPECT_TRUE(WaitFor([&] { return portal.Has("GET /micro/?v=1&appid=5 HTTP/1.1"); }, 30000))
        << "the login page was not requested again; the portal saw:\n" << portal.New();
    EXPECT_TRUE(::IsWindowVisible(login));
}

// The times, in the portal's clock (seconds), of its log's whole lines that
// begin with the text and end with " at T".
std::vector<double> PortalTimesOf(const std::string& log, const std::string& text)
{
    std::vector<double> times;
    const std::string mark = " at ";
    for (size_t start = 0, end; (end = log.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = log.substr(start, end - start);
        const size_t at = line.rfind(mark);
        if (line.compare(0, text.size(), text) == 0 && at != std::string::npos)
            times.push_back(std::strtod(line.c_str() + at + mark.size(), nullptr));
    }
    return times;
}

// When the portal serves again after resetting every connection, in its
// clock; 0 when its log does not say.
double ResetEnd(const std::string& log)
{
    const std::string mark = ", until ";
    const size_t line = log.find("portal resets every connection for ");
    const size_t until = line == std::string::npos ? line : log.find(mark, line);
    return until == std::string::npos ? 0 : std::strtod(log.c_str() + until + mark.size(), nullptr);
}

// The portal accepts every connection and resets it unanswered, so that
// every try of the client's is seen (one connection each), for a window that
// holds the client's first try and those 5 and 15 s after it (it tries again
// 5, 10 and then 20 s after each failure, and a failure here comes within
// milliseconds of its try) but not the next, due 35 s after the first, which
// finds the portal serving again. Those must be all the tries: a client that
// tries more often, or less, fails here. On a loaded machine a try may come
// 2 s early or late after the one before.
TEST(BlackBoxUnreachablePortalTest, EveryTryOfTheLoginPageKeepsTheScheduleAndTheNextAfterThePortalIsBackFindsIt)
{
    ASSERT_TRUE(CtrlOneIsFree());
    // The window reaches 17 s past the first try for a client that makes it
    // up to 11 s after the reset began, and always ends before 33 s past it.
    constexpr int kResetSeconds = 28;
    constexpr double kWindowFromFirstTry = 17;
    const double kDelays[] = {5, 10, 20};
    constexpr double kSlack = 2;
    const std::string kReset = "connection reset unanswered";
    const std::string kLoginPageServed = "GET /micro/?v=1&appid=5 HTTP/1.1 200";
    const LogFile portal{TestFolder() + L"\\portal.log"};
    ASSERT_TRUE(AskPortal("/demo/reset?seconds=" + std::to_string(kResetSeconds)));
    const double resetEnd = ResetEnd(portal.New());
    ASSERT_NE(0, resetEnd) << "the portal did not say until when it resets:\n" << portal.New();

    Client client;
    ASSERT_TRUE(client.Start());
    HWND login = client.WaitForLoginWindow();
    ASSERT_NE(nullptr, login) << "no visible login window";
    ASSERT_TRUE(WaitFor([&] { return !PortalTimesOf(portal.New(), kReset).empty(); }, 30000))
        << "the login page never reached the portal; it saw:\n" << portal.New();
    const double first = PortalTimesOf(portal.New(), kReset).front();
    ASSERT_GE(resetEnd - first, kWindowFromFirstTry) << "the client started too slowly for its tries to be counted";

    // The last try is due 35 s after the first, and a little for Wine.
    ASSERT_TRUE(WaitFor([&] { return !PortalTimesOf(portal.New(), kLoginPageServed).empty(); }, 45000))
        << "the login page was not requested once the portal served again; it saw:\n" << portal.New();
    const std::string log = portal.New();
    std::vector<double> tries = PortalTimesOf(log, kReset);
    tries.push_back(PortalTimesOf(log, kLoginPageServed).front());
    std::string seen;
    for (double when : tries)
        seen += "  " + std::to_string(when - first) + " s\n";
    ASSERT_EQ(std::size(kDelays) + 1, tries.size()) << "tries, from the first:\n" << seen;
    for (size_t i = 0; i < std::size(kDelays); ++i)
        EXPECT_NEAR(kDelays[i], tries[i + 1] - tries[i], kSlack) << "try " << i + 2 << "; tries, from the first:\n"
                                                                 << seen;
    EXPECT_TRUE(::IsWindowVisible(login));
}

// Lines of a log that begin with the text.
size_t LinesStartingWith(const std::string& log, const std::string& text)
{
    size_t count = 0;
    for (size_t start = 0; start < log.size();) {
        size_t end = log.find('\n', start);
        if (end == std::string::npos)
            end = log.size();
        if (log.compare(start, text.size(), text) == 0)
            ++count;
        start = end + 1;
    }
    return count;
}

// The program as shipped speaks https; on a hostile network the portal's
// place is taken by a server whose certificate nobody trusts (here one on
// loopback with a certificate of its own making, reached through Wine's
// real TLS). The engine would put its own question to the player, Yes by
// default; nobody is asked, the server gets the handshake and never a
// request, and the client's page takes the tries on as for any failure.
TEST(BlackBoxUntrustedPortalTest, APortalWhoseCertificateNobodyTrustsIsNeverReachedAndNobodyIsAsked)
{
    ASSERT_TRUE(CtrlOneIsFree());
    const LogFile server{TestFolder() + L"\\tls\\log"};
    Client client;
    ASSERT_TRUE(client.Start(TestFolder() + L"\\https\\Qelmarch.exe"));
    const HWND login = client.WaitForLoginWindow();
    ASSERT_NE(nullptr, login) << "no visible login window";

    // Any dialog of the program's besides the login window and its page's
    // companion is a question put to the player: noted, and closed so that
    // a broken client cannot hold the test.
    std::vector<std::wstring> questions;
    auto lookForQuestions = [&] {
        for (HWND hWnd : TopLevelWindows(client.Id(), [&](HWND h) {
                 return h != login && ::IsWindowVisible(h) && ClassOf(h) == L"#32770" &&
                        !::GetDlgItem(h, IDC_LOGIN_PAGE);
             })) {
            questions.push_back(TextOf(hWnd));
            ::PostMessageW(hWnd, WM_CLOSE, 0, 0);
        }
    };
    // The first try at start, and the next the client's page waits 5 s for.
    EXPECT_TRUE(WaitFor(
        [&] {
            lookForQuestions();
            return LinesStartingWith(server.New(), "accepted") >= 2;
        },
        45000))
        << "the client did not reach the portal twice; it saw:\n" << server.New();
    lookForQuestions();
    EXPECT_TRUE(questions.empty()) << "the player was asked: " << std::string(questions[0].begin(), questions[0].end());
    EXPECT_EQ(0u, LinesStartingWith(server.New(), "request ")) << "a request went to the untrusted server:\n"
                                                                  << server.New();
    EXPECT_TRUE(::IsWindowVisible(login));
}

}  // namespace
