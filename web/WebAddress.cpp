#include "web/WebAddress.h"

#include <windows.h>
#include <shlwapi.h>

namespace {

// A host name in the DNS has at most 253 characters: a longer one, which the
// buffer cannot take, is no web host.
constexpr DWORD kMaxHostLength = 256;

}  // namespace

bool IsWebAddress(const std::wstring& address)
{
    PARSEDURLW parsed{};
    parsed.cbSize = sizeof(parsed);
    if (::ParseURLW(address.c_str(), &parsed) != S_OK)
        return false;
    if (parsed.nScheme != URL_SCHEME_HTTP && parsed.nScheme != URL_SCHEME_HTTPS)
        return false;
    wchar_t host[kMaxHostLength + 1] = {};
    DWORD length = kMaxHostLength + 1;
    return ::UrlGetPartW(address.c_str(), host, &length, URL_PART_HOSTNAME, 0) == S_OK && host[0] != L'\0';
}
