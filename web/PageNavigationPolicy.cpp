#include "web/PageNavigationPolicy.h"

#include "web/WebAddress.h"

#include <windows.h>

namespace {

// The document the client's own page is written into.
const wchar_t kBlankAddress[] = L"about:blank";

bool NeedsEncoding(wchar_t c) { return c <= L' ' || c == L'"' || c == 0x7F; }

}  // namespace

bool MayPageGoTo(const std::wstring& address)
{
    return IsWebAddress(address) || ::lstrcmpiW(address.c_str(), kBlankAddress) == 0;
}

std::wstring AddressForDefaultBrowser(const std::wstring& address)
{
    static const wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring encoded;
    encoded.reserve(address.size());
    for (const wchar_t c : address) {
        if (!NeedsEncoding(c)) {
            encoded += c;
            continue;
        }
        encoded += L'%';
        encoded += kDigits[(c >> 4) & 0xF];
        encoded += kDigits[c & 0xF];
    }
    return encoded;
}
