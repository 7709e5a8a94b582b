#include "web/NavigateErrors.h"

namespace {

struct CountedNavigateError {
    DWORD status;
    const wchar_t* name;
    NavigateFailure failure;
};

// The statuses the engine's NavigateError gives for the page itself, and
// what each means for the client. The URL moniker's statuses (0x800C....)
// come first; the engine reports WinINet's own errors, as plain numbers, in
// their place on some systems, so both are listed for the same failures.
const CountedNavigateError kCounted[] = {
    // The portal could not be found, connected to, or read to the end: the
    // network is not there yet (a laptop just woken, a train), the name does
    // not resolve, the port refuses, the connection breaks or the answer is
    // not HTTP. Nothing of the portal's own is lost by showing the client's
    // page, and the portal may be back at the next try.
    {0x800C0003, L"INET_E_NO_SESSION", NavigateFailure::kUnreachable},
    {0x800C0004, L"INET_E_CANNOT_CONNECT", NavigateFailure::kUnreachable},
    {0x800C0005, L"INET_E_RESOURCE_NOT_FOUND", NavigateFailure::kUnreachable},
    {0x800C0007, L"INET_E_DATA_NOT_AVAILABLE", NavigateFailure::kUnreachable},
    {0x800C0008, L"INET_E_DOWNLOAD_FAILURE", NavigateFailure::kUnreachable},
    {0x800C000B, L"INET_E_CONNECTION_TIMEOUT", NavigateFailure::kUnreachable},
    {0x800C000F, L"INET_E_CANNOT_LOAD_DATA", NavigateFailure::kUnreachable},
    {12002, L"ERROR_INTERNET_TIMEOUT", NavigateFailure::kUnreachable},
    {12007, L"ERROR_INTERNET_NAME_NOT_RESOLVED", NavigateFailure::kUnreachable},
    {12029, L"ERROR_INTERNET_CANNOT_CONNECT", NavigateFailure::kUnreachable},
    {12030, L"ERROR_INTERNET_CONNECTION_ABORTED", NavigateFailure::kUnreachable},
    {12031, L"ERROR_INTERNET_CONNECTION_RESET", NavigateFailure::kUnreachable},
    {12152, L"ERROR_HTTP_INVALID_SERVER_RESPONSE", NavigateFailure::kUnreachable},
    {12163, L"ERROR_INTERNET_DISCONNECTED", NavigateFailure::kUnreachable},
    {12164, L"ERROR_INTERNET_SERVER_UNREACHABLE", NavigateFailure::kUnreachable},
    {12165, L"ERROR_INTERNET_PROXY_SERVER_UNREACHABLE", NavigateFailure::kUnreachable},
    // A failure without any status: the connection ended before the server
    // said a word (Wine reports so a server that closes the connection on
    // the request; WinINet on Windows gives 12152 for it).
    {0, L"no status", NavigateFailure::kUnreachable},
    // An HTTP answer asking the client to come back later: too many requests
    // (a portal just back from maintenance sheds its load this way). Left to
    // the engine it would end the tries with a page that never comes back.
    {429, L"HTTP 429 Too Many Requests", NavigateFailure::kUnreachable},
    // Network authentication required: a hotel's or a train's sign-in page
    // in the portal's place. It is the engine's to show, since the player
    // has to sign in there before the portal can be reached at all; the
    // client's own page would hide it for good. Checked before the server
    // failures below, whose range it lies in.
    {511, L"HTTP 511 Network Authentication Required", NavigateFailure::kNone},
    // The portal's secure connection could not be checked: its certificate
    // is out of date, names another host, comes from an unknown authority,
    // is revoked or cannot be checked for revocation, is weak, or the secure
    // channel itself failed. On a hostile network this is what a spoofed
    // login page looks like, so there is no way on, only trying again.
    {0x800C000E, L"INET_E_SECURITY_PROBLEM", NavigateFailure::kCertificate},
    {0x800C0019, L"INET_E_INVALID_CERTIFICATE", NavigateFailure::kCertificate},
    {12037, L"ERROR_INTERNET_SEC_CERT_DATE_INVALID", NavigateFailure::kCertificate},
    {12038, L"ERROR_INTERNET_SEC_CERT_CN_INVALID", NavigateFailure::kCertificate},
    {12045, L"ERROR_INTERNET_INVALID_CA", NavigateFailure::kCertificate},
    {12055, L"ERROR_INTERNET_SEC_CERT_ERRORS", NavigateFailure::kCertificate},
    {12056, L"ERROR_INTERNET_SEC_CERT_NO_REV", NavigateFailure::kCertificate},
    {12057, L"ERROR_INTERNET_SEC_CERT_REV_FAILED", NavigateFailure::kCertificate},
    {12062, L"ERROR_INTERNET_SEC_CERT_WEAK_SIGNATURE", NavigateFailure::kCertificate},
    {12157, L"ERROR_INTERNET_SECURITY_CHANNEL_ERROR", NavigateFailure::kCertificate},
    {12169, L"ERROR_INTERNET_SEC_INVALID_CERT", NavigateFailure::kCertificate},
    {12170, L"ERROR_INTERNET_SEC_CERT_REVOKED", NavigateFailure::kCertificate},
};

// An HTTP answer of a server that failed (HTTP_STATUS_SERVER_ERROR to the
// end of the class): the portal is there but cannot serve now, as after a
// crash, behind a gateway that lost it, or down for maintenance (503).
// Every other answer of the portal's own (its 4xx pages, a redirect) stays
// the engine's: the portal said what it means.
constexpr DWORD kFirstServerFailure = 500;
constexpr DWORD kLastServerFailure = 599;

}  // namespace

// Everything not listed stays the engine's too: the statuses of a page
// engine that is missing or cannot be made (REGDB_E_CLASSNOTREG,
// INET_E_CANNOT_INSTANTIATE_OBJECT, which Wine gives for a page that
// answered), an address the engine cannot open, a navigation that was
// stopped.
NavigateFailure ClassifyNavigateError(DWORD status)
{
    for (const CountedNavigateError& counted : kCounted) {
        if (counted.status == status)
            return counted.failure;
    }
    if (status >= kFirstServerFailure && status <= kLastServerFailure)
        return NavigateFailure::kUnreachable;
    return NavigateFailure::kNone;
}
