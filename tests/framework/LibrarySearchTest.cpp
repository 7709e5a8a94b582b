// Where the program finds the libraries it loads by name. Start-up restricts
// the search to System32 before anything else: from then on a library is
// taken neither from the program's folder nor from the current folder, while
// a page's plug-in, registered by its full path, still loads together with
// the library it keeps beside it.
#include "framework/Handles.h"
#include "framework/LibrarySearch.h"
#include "framework/WinApp.h"
#include "plugin/TestPlugin.h"
#include "support/HostSide.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::wstring ModulePath(HMODULE module)
{
    std::wstring path(32768, L'\0');
    path.resize(::GetModuleFileNameW(module, &path[0], static_cast<DWORD>(path.size())));
    return path;
}

std::wstring FolderOf(const std::wstring& path) { return path.substr(0, path.find_last_of(L'\\')); }

std::wstring ProgramFolder() { return FolderOf(ModulePath(nullptr)); }

std::wstring SystemFolder()
{
    wchar_t folder[MAX_PATH] = {};
    ::GetSystemDirectoryW(folder, MAX_PATH);
    return folder;
}

bool SamePath(const std::wstring& a, const std::wstring& b)
{
    return ::CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

// A copy of a library under a name nothing else uses, where the standard
// search would find it; removed at the end.
class PlantedCopy {
public:
    PlantedCopy(const std::wstring& from, std::wstring to)
        : m_path(std::move(to)), m_bOk(::CopyFileW(from.c_str(), m_path.c_str(), FALSE) != FALSE)
    {
    }
    ~PlantedCopy() { ::DeleteFileW(m_path.c_str()); }
    PlantedCopy(const PlantedCopy&) = delete;
    PlantedCopy& operator=(const PlantedCopy&) = delete;
    bool ok() const { return m_bOk; }

private:
    std::wstring m_path;
    bool m_bOk;
};

// A new empty folder made the current one, and the previous one restored.
class CurrentFolder {
public:
    CurrentFolder()
    {
        wchar_t previous[MAX_PATH] = {};
        ::GetCurrentDirectoryW(MAX_PATH, previous);
        m_previous = previous;
        wchar_t temp[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temp);
        m_path = std::wstring(temp) + L"qelmarch-search-" + std::to_wstring(::GetCurrentProcessId());
        m_bOk = ::CreateDirectoryW(m_path.c_str(), nullptr) && ::SetCurrentDirectoryW(m_path.c_str());
    }
    ~CurrentFolder()
    {
        ::SetCurrentDirectoryW(m_previous.c_str());
        ::RemoveDirectoryW(m_path.c_str());
    }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;
    const std::wstring& path() const { return m_path; }
    bool ok() const { return m_bOk; }

private:
    std::wstring m_previous;
    std::wstring m_path;
    bool m_bOk = false;
};

// The plug-in's class, registered by its full path per user, as a plug-in
// installed without administrator rights is; removed at the end.
class PluginRegistration {
public:
    explicit PluginRegistration(const std::wstring& path)
    {
        m_bOk = Write(HKEY_CURRENT_USER, path);
        // Wine reads the classes from the machine's hive only.
        if (RunningUnderWine())
            m_bOk = m_bOk && Write(HKEY_LOCAL_MACHINE, path);
    }
    ~PluginRegistration()
    {
        ::RegDeleteTreeW(HKEY_CURRENT_USER, kClassKey);
        if (RunningUnderWine())
            ::RegDeleteTreeW(HKEY_LOCAL_MACHINE, kClassKey);
    }
    PluginRegistration(const PluginRegistration&) = delete;
    PluginRegistration& operator=(const PluginRegistration&) = delete;
    bool ok() const { return m_bOk; }

private:
    static constexpr const wchar_t* kClassKey = L"Software\\Classes\\CLSID\\" QELMARCH_TEST_PLUGIN_CLSID;

    static bool Write(HKEY root, const std::wstring& path)
    {
        const std::wstring server = std::wstring(kClassKey) + L"\\InprocServer32";
        const wchar_t model[] = L"Apartment";
        return ::RegSetKeyValueW(root, server.c_str(), nullptr, REG_SZ, path.c_str(),
                                 static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS &&
               ::RegSetKeyValueW(root, server.c_str(), L"ThreadingModel", REG_SZ, model, sizeof(model)) ==
                   ERROR_SUCCESS;
    }

    bool m_bOk = false;
};

constexpr const wchar_t* kInProgramFolder = L"qelmarch_probe_program_folder.dll";
constexpr const wchar_t* kInCurrentFolder = L"qelmarch_probe_current_folder.dll";
constexpr const wchar_t* kForSystemLoad = L"qelmarch_probe_system_load.dll";

// The application's own start, run by the framework's entry: what it finds
// is what every later load of the program finds.
class SearchProbeApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        fromProgramFolder = ::LoadLibraryW(kInProgramFolder) != nullptr;
        fromCurrentFolder = ::LoadLibraryW(kInCurrentFolder) != nullptr;
        {
            const ScopedModule wininet(L"wininet.dll");
            wininetPath = wininet.get() ? ModulePath(wininet.get()) : L"";
        }
        ComPtr<IUnknown> plugin;
        pluginResult = ::CoCreateInstance(CLSID_QelmarchTestPlugin, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                          reinterpret_cast<void**>(plugin.put()));
        if (HMODULE helper = ::GetModuleHandleW(QELMARCH_TEST_PLUGIN_HELPER_FILE))
            helperPath = ModulePath(helper);
        return FALSE;
    }

    bool fromProgramFolder = true;
    bool fromCurrentFolder = true;
    std::wstring wininetPath;
    HRESULT pluginResult = E_FAIL;
    std::wstring helperPath;
};

TEST(LibrarySearchTest, StartUpTakesLibrariesFromSystem32OnlyAndPlugInsStillLoad)
{
    const std::wstring pluginFolder = ProgramFolder() + L"\\" QELMARCH_TEST_PLUGIN_FOLDER;
    const std::wstring plugin = pluginFolder + L"\\" QELMARCH_TEST_PLUGIN_FILE;
    const std::wstring helper = pluginFolder + L"\\" QELMARCH_TEST_PLUGIN_HELPER_FILE;
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesW(plugin.c_str())) << "the test plug-in is not built";

    const PlantedCopy inProgramFolder(helper, ProgramFolder() + L"\\" + kInProgramFolder);
    const PlantedCopy forSystemLoad(helper, ProgramFolder() + L"\\" + kForSystemLoad);
    const CurrentFolder current;
    ASSERT_TRUE(current.ok());
    const PlantedCopy inCurrentFolder(helper, current.path() + L"\\" + kInCurrentFolder);
    ASSERT_TRUE(inProgramFolder.ok() && forSystemLoad.ok() && inCurrentFolder.ok());
    const PluginRegistration registration(plugin);
    ASSERT_TRUE(registration.ok());

    // The framework's own loads and look-ups go to System32 alone, restricted or not.
    EXPECT_EQ(nullptr, ScopedModule(kForSystemLoad).get());
    using AnswerCall = int (*)();
    EXPECT_EQ(nullptr, LookUpSystemFunction<AnswerCall>(kForSystemLoad, "QelmarchTestPluginAnswer"));
    EXPECT_EQ(nullptr, ::GetModuleHandleW(kForSystemLoad));
    const auto getDpiForMonitor = LookUpSystemFunction<void*>(L"shcore.dll", "GetDpiForMonitor");
    HMODULE shcore = nullptr;
    ASSERT_TRUE(getDpiForMonitor);
    constexpr DWORD kByAddress = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    ASSERT_TRUE(::GetModuleHandleExW(kByAddress, static_cast<LPCWSTR>(getDpiForMonitor), &shcore));
    EXPECT_TRUE(SamePath(SystemFolder(), FolderOf(ModulePath(shcore)))) << ModulePath(shcore);

    SearchProbeApp app;
    EXPECT_EQ(0, AfxWinMain(::GetModuleHandleW(nullptr)));
    EXPECT_FALSE(app.fromProgramFolder);
    EXPECT_FALSE(app.fromCurrentFolder);
    EXPECT_TRUE(SamePath(SystemFolder(), FolderOf(app.wininetPath))) << app.wininetPath;
    EXPECT_HRESULT_SUCCEEDED(app.pluginResult);
    EXPECT_TRUE(SamePath(helper, app.helperPath)) << app.helperPath;
}

}  // namespace
