#include "app/DesktopShortcut.h"

#include "framework/Diagnostics.h"
#include "framework/Handles.h"

#include <shlobj.h>

#include <vector>

namespace {

// Long enough for any path the system hands out, long-path prefixes included.
constexpr DWORD kPathBufferLength = 4096;

std::wstring BaseName(const std::wstring& executablePath)
{
    std::wstring name = GetFileNamePart(executablePath);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

}  // namespace

HRESULT CreateShortcut(IShellLinkW* link, const std::wstring& target, const std::wstring& linkPath)
{
    ComPtr<IShellLinkW> ownedLink(link);
    if (!ownedLink)
        return E_POINTER;
    TraceIfFailed(ownedLink->SetPath(target.c_str()), L"IShellLinkW::SetPath");
    TraceIfFailed(ownedLink->SetDescription(L""), L"IShellLinkW::SetDescription");
    ComPtr<IPersistFile> file;
    HRESULT hr = ownedLink->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(file.put()));
    if (FAILED(hr))
        return hr;
    return file->Save(linkPath.c_str(), TRUE);
}

void NotifyShellOfShortcut(const std::wstring& linkPath)
{
    const std::wstring folder = GetDirectoryPart(linkPath);
    ::SHChangeNotify(SHCNE_CREATE | SHCNE_INTERRUPT, SHCNF_PATHW | SHCNF_FLUSH, linkPath.c_str(), nullptr);
    ::SHChangeNotify(SHCNE_UPDATEDIR | SHCNE_INTERRUPT, SHCNF_PATHW | SHCNF_FLUSH, folder.c_str(), nullptr);
}

HRESULT FindDesktopFolder(std::wstring& folder)
{
    std::vector<wchar_t> buffer(kPathBufferLength, L'\0');
    const HRESULT hr = ::SHGetFolderPathW(nullptr, CSIDL_DESKTOP, nullptr, SHGFP_TYPE_CURRENT, buffer.data());
    if (FAILED(hr))
        return hr;
    folder = buffer.data();
    return hr;
}

HRESULT CreateShellLink(IShellLinkW** link)
{
    return ::CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                              reinterpret_cast<void**>(link));
}

void EnsureDesktopShortcut(const std::wstring& executablePath, const DesktopFolderLookup& findDesktopFolder,
                           const ShellLinkFactory& createShellLink)
{
    const std::wstring baseName = BaseName(executablePath);
    ComPtr<IShellLinkW> link;
    if (FAILED(TraceIfFailed(createShellLink(link.put()), L"creating a shell link")) || !link)
        return;
    std::wstring desktop;
    if (FAILED(TraceIfFailed(findDesktopFolder(desktop), L"finding the desktop folder")))
        return;
    const std::wstring linkPath = desktop + L"\\" + baseName + L".lnk";
    if (SUCCEEDED(TraceIfFailed(CreateShortcut(link.detach(), executablePath, linkPath), L"writing ", linkPath)))
        NotifyShellOfShortcut(linkPath);
}

void CheckDesktopShortcut(const std::wstring& executablePath, const DesktopFolderLookup& findDesktopFolder,
                          const ShellLinkFactory& createShellLink)
{
    std::wstring desktop;
    if (FAILED(TraceIfFailed(findDesktopFolder(desktop), L"finding the desktop folder")))
        return;
    // Case matters on purpose: a folder spelled differently is treated as
    // another one, and the shortcut is written.
    if (desktop == GetDirectoryPart(executablePath))
        return;
    EnsureDesktopShortcut(executablePath, findDesktopFolder, createShellLink);
}

void EnsureDesktopShortcut()
{
    EnsureDesktopShortcut(GetExecutablePath(), FindDesktopFolder, CreateShellLink);
}

void CheckDesktopShortcut()
{
    CheckDesktopShortcut(GetExecutablePath(), FindDesktopFolder, CreateShellLink);
}
