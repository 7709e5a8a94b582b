#include "framework/LibrarySearch.h"

#include "framework/Diagnostics.h"

#include <string>

namespace {

using SetDefaultDllDirectoriesFn = BOOL(WINAPI*)(DWORD);

// Missing from Windows 7 without its update KB2533623, and with it the
// LOAD_LIBRARY_SEARCH_* flags of LoadLibraryExW.
SetDefaultDllDirectoriesFn SetDefaultDllDirectoriesEntry()
{
    // Kernel32 is in every process from its start; loading it through
    // LoadSystemLibrary would ask this very question again.
    return LookUpFunction<SetDefaultDllDirectoriesFn>(::GetModuleHandleW(L"kernel32.dll"),
                                                      "SetDefaultDllDirectories");
}

std::wstring SystemFolder()
{
    const UINT length = ::GetSystemDirectoryW(nullptr, 0);
    if (length == 0)
        return std::wstring();
    std::wstring folder(length, L'\0');
    const UINT written = ::GetSystemDirectoryW(&folder[0], length);
    if (written == 0 || written >= length)
        return std::wstring();
    folder.resize(written);
    return folder;
}

}  // namespace

void RestrictLibrarySearchToSystem()
{
    if (SetDefaultDllDirectoriesFn setDefault = SetDefaultDllDirectoriesEntry())
        TraceIfZero(setDefault(LOAD_LIBRARY_SEARCH_SYSTEM32), L"SetDefaultDllDirectories");
    TraceIfZero(::SetDllDirectoryW(L""), L"SetDllDirectoryW");
}

HMODULE LoadSystemLibrary(const wchar_t* name)
{
    if (!name || !*name)
        return nullptr;
    if (SetDefaultDllDirectoriesEntry())
        return ::LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    // Without the search flags only a full path keeps the program's own
    // folder out of the search.
    const std::wstring folder = SystemFolder();
    return folder.empty() ? nullptr : ::LoadLibraryW((folder + L"\\" + name).c_str());
}
