#include "web/NavigateErrors.h"

namespace {

struct CountedNavigateError {
    DWORD status;
    const wchar_t* name;
    NavigateFailure failure;
};

// The URL moniker's statuses (0x800C....) and WinINet's certificate errors,
// which the engine reports in their place on some systems, as plain numbers.
const CountedNavigateError kCounted[] = {
    {0x800C0003, L"INET_E_NO_SESSION", NavigateFailure::kUnreachable},
    {0x800C0004, L"INET_E_CANNOT_CONNECT", NavigateFailure::kUnreachable},
    {0x800C0005, L"INET_E_RESOURCE_NOT_FOUND", NavigateFailure::kUnreachable},
    {0x800C0007, L"INET_E_DATA_NOT_AVAILABLE", NavigateFailure::kUnreachable},
    {0x800C0008, L"INET_E_DOWNLOAD_FAILURE", NavigateFailure::kUnreachable},
    {0x800C000B, L"INET_E_CONNECTION_TIMEOUT", NavigateFailure::kUnreachable},
    {0x800C000F, L"INET_E_CANNOT_LOAD_DATA", NavigateFailure::kUnreachable},
    {0x800C000E, L"INET_E_SECURITY_PROBLEM", NavigateFailure::kCertificate},
    {0x800C0019, L"INET_E_INVALID_CERTIFICATE", NavigateFailure::kCertificate},
    {12037, L"ERROR_INTERNET_SEC_CERT_DATE_INVALID", NavigateFailure::kCertificate},
    {12038, L"ERROR_INTERNET_SEC_CERT_CN_INVALID", NavigateFailure::kCertificate},
    {12045, L"ERROR_INTERNET_INVALID_CA", NavigateFailure::kCertificate},
    {12055, L"ERROR_INTERNET_SEC_CERT_ERRORS", NavigateFailure::kCertificate},
    {12056, L"ERROR_INTERNET_SEC_CERT_NO_REV", NavigateFailure::kCertificate},
    {12057, L"ERROR_INTERNET_SEC_CERT_REV_FAILED", NavigateFailure::kCertificate},
    {12169, L"ERROR_INTERNET_SEC_INVALID_CERT", NavigateFailure::kCertificate},
    {12170, L"ERROR_INTERNET_SEC_CERT_REVOKED", NavigateFailure::kCertificate},
};

// An HTTP answer of a server that failed (HTTP_STATUS_SERVER_ERROR to the
// end of the class): the portal is there but cannot serve.
constexpr DWORD kFirstServerFailure = 500;
constexpr DWORD kLastServerFailure = 599;

}  // namespace

NavigateFailure ClassifyNavigateError(DWORD status)
{
    if (status >= kFirstServerFailure && status <= kLastServerFailure)
        return NavigateFailure::kUnreachable;
    for (const CountedNavigateError& counted : kCounted) {
        if (counted.status == status)
            return counted.failure;
    }
    return NavigateFailure::kNone;
}
