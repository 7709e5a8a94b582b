#include "app/BrowserEmulation.h"

#include "framework/Diagnostics.h"
#include "framework/Handles.h"
#include "framework/ExecutablePath.h"

#include <windows.h>

namespace {

const wchar_t kEmulationKey[] =
    L"Software\\Microsoft\\Internet Explorer\\Main\\FeatureControl\\FEATURE_BROWSER_EMULATION";
// Standards mode of the newest engine, whatever the page declares.
const DWORD kEmulationEdgeMode = 11001;

}  // namespace

void WriteBrowserEmulation()
{
    static bool s_bWritten = false;
    if (s_bWritten)
        return;
    s_bWritten = true;

    const std::wstring fileName = GetFileNamePart(GetExecutablePath());
    if (fileName.empty())
        return;
    ScopedRegistryKey key;
    if (FAILED(TraceIfFailed(HRESULT_FROM_WIN32(::RegCreateKeyExW(HKEY_CURRENT_USER, kEmulationKey, 0, nullptr, 0,
                                                                  KEY_SET_VALUE, nullptr, key.put(), nullptr)),
                             L"RegCreateKeyExW, the browser emulation")))
        return;
    const DWORD value = kEmulationEdgeMode;
    TraceIfFailed(HRESULT_FROM_WIN32(::RegSetValueExW(key.get(), fileName.c_str(), 0, REG_DWORD,
                                                      reinterpret_cast<const BYTE*>(&value), sizeof(value))),
                  L"RegSetValueExW, the browser emulation");
}
