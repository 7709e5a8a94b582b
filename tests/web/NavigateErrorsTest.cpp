// Which NavigateError statuses the client answers with its own page, and
// which it leaves to the engine: the whole table, both ends of every range,
// and the statuses beside them.
#include "web/NavigateErrors.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Checks ClassifyNavigateError in two ways that back each other up. A table pairs single statuses
// with the failure class expected for each, and the first test walks it, using a small naming
// helper to word its messages. The second test takes no expectations from the table: it works them
// out from a rule for each number from 100 to 999, so a gap between the table's HTTP rows is still
// covered. Neither test keeps state, so they can run in either order.
struct Row {
    // HRESULTs, WinINet error numbers, HTTP statuses and 0 all share this one field, and only the
    // value tells them apart. It is unsigned, so the 0x800C.... codes fit without a sign change.
    DWORD status;
    const char* name;
    NavigateFailure failure;
};

constexpr NavigateFailure kUnreachable = NavigateFailure::kUnreachable;
constexpr NavigateFailure kCertificate = NavigateFailure::kCertificate;
// kNone is the class of a status the client shows no page of its own for, so successes such as 200
// and errors such as 404 both expect it.
constexpr NavigateFailure kEngines = NavigateFailure::kNone;

// The order of the rows has no effect, as each is classified by itself. The last row adds 0x10000
// to 0x800C0008, giving 0x800D0008: the low word is still 8, so a classifier comparing only the
// low 16 bits would wrongly call it unreachable.
const Row kRows[] = {
    // The URL moniker's network failures.
    {0x800C0003, "INET_E_NO_SESSION", kUnreachable},
    {0x800C0004, "INET_E_CANNOT_CONNECT", kUnreachable},
    {0x800C0005, "INET_E_RESOURCE_NOT_FOUND", kUnreachable},
    {0x800C0007, "INET_E_DATA_NOT_AVAILABLE", kUnreachable},
    {0x800C0008, "INET_E_DOWNLOAD_FAILURE", kUnreachable},
    {0x800C000B, "INET_E_CONNECTION_TIMEOUT", kUnreachable},
    {0x800C000F, "INET_E_CANNOT_LOAD_DATA", kUnreachable},
    // WinINet's, reported in their place.
    {12002, "ERROR_INTERNET_TIMEOUT", kUnreachable},
    {12007, "ERROR_INTERNET_NAME_NOT_RESOLVED", kUnreachable},
    {12029, "ERROR_INTERNET_CANNOT_CONNECT", kUnreachable},
    {12030, "ERROR_INTERNET_CONNECTION_ABORTED", kUnreachable},
    {12031, "ERROR_INTERNET_CONNECTION_RESET", kUnreachable},
    {12152, "ERROR_HTTP_INVALID_SERVER_RESPONSE", kUnreachable},
    {12163, "ERROR_INTERNET_DISCONNECTED", kUnreachable},
    {12164, "ERROR_INTERNET_SERVER_UNREACHABLE", kUnreachable},
    {12165, "ERROR_INTERNET_PROXY_SERVER_UNREACHABLE", kUnreachable},
    // A connection that ended before any answer.
    {0, "no status", kUnreachable},
    // Certificates, both ways the engine reports them.
    {0x800C000E, "INET_E_SECURITY_PROBLEM", kCertificate},
    {0x800C0019, "INET_E_INVALID_CERTIFICATE", kCertificate},
    {12037, "ERROR_INTERNET_SEC_CERT_DATE_INVALID", kCertificate},
    {12038, "ERROR_INTERNET_SEC_CERT_CN_INVALID", kCertificate},
    {12045, "ERROR_INTERNET_INVALID_CA", kCertificate},
    {12055, "ERROR_INTERNET_SEC_CERT_ERRORS", kCertificate},
    {12056, "ERROR_INTERNET_SEC_CERT_NO_REV", kCertificate},
    {12057, "ERROR_INTERNET_SEC_CERT_REV_FAILED", kCertificate},
    {12062, "ERROR_INTERNET_SEC_CERT_WEAK_SIGNATURE", kCertificate},
    {12157, "ERROR_INTERNET_SECURITY_CHANNEL_ERROR", kCertificate},
    {12169, "ERROR_INTERNET_SEC_INVALID_CERT", kCertificate},
    {12170, "ERROR_INTERNET_SEC_CERT_REVOKED", kCertificate},
    // HTTP: come back later, and the server failures, both ends and the
    // hotspot's sign-in inside them.
    {429, "HTTP 429", kUnreachable},
    {500, "HTTP 500", kUnreachable},
    {503, "HTTP 503", kUnreachable},
    {510, "HTTP 510", kUnreachable},
    {511, "HTTP 511 (a network's sign-in page)", kEngines},
    {512, "HTTP 512", kUnreachable},
    {599, "HTTP 599", kUnreachable},
    // The statuses beside them, and the portal's own answers.

    {200, "HTTP 200", kEngines},
    {301, "HTTP 301", kEngines},
    {400, "HTTP 400", kEngines},
    {401, "HTTP 401", kEngines},
    {403, "HTTP 403", kEngines},
    {404, "HTTP 404", kEngines},
    {428, "HTTP 428", kEngines},
    {430, "HTTP 430", kEngines},
    {499, "HTTP 499", kEngines},
    {600, "HTTP 600", kEngines},
    {0x800C0002, "INET_E_INVALID_URL", kEngines},
    {0x800C0006, "INET_E_OBJECT_NOT_FOUND", kEngines},
    {0x800C0009, "INET_E_AUTHENTICATION_REQUIRED", kEngines},
    {0x800C000A, "INET_E_NO_VALID_MEDIA", kEngines},
    {0x800C000C, "INET_E_INVALID_REQUEST", kEngines},
    {0x800C000D, "INET_E_UNKNOWN_PROTOCOL", kEngines},
    {0x800C0010, "INET_E_CANNOT_INSTANTIATE_OBJECT (a page engine that is missing)", kEngines},
    {0x800C0014, "INET_E_REDIRECT_FAILED", kEngines},
    {0x800C0018, "INET_E_REDIRECT_TO_DIR", kEngines},
    {0x800C001A, "beside the invalid certificate", kEngines},
    {0x80040154, "REGDB_E_CLASSNOTREG (a page engine that is missing)", kEngines},
    {0x80004004, "E_ABORT (a navigation stopped)", kEngines},
    {12001, "beside the time-out", kEngines},
    {12044, "ERROR_INTERNET_CLIENT_AUTH_CERT_NEEDED", kEngines},
    {12036, "beside the certificate errors", kEngines},
    {12058, "beside the revocation errors", kEngines},
    {12168, "beside the invalid certificate", kEngines},
    {12171, "beside the revoked certificate", kEngines},
    {0x800C0008u + 0x10000u, "another facility's number", kEngines},
};

// Returns string literals, so the result needs no freeing and can go straight into a message.
const char* NameOf(NavigateFailure failure)
{
    switch (failure) {
    case NavigateFailure::kUnreachable:
        return "unreachable";
    case NavigateFailure::kCertificate:
        return "certificate";
    // Takes kNone and also any value without a case above, so a class added to the enum would be
    // reported under this name until it gets its own.
    default:
        return "the engine's";
    }
}

TEST(NavigateErrorsTest, EveryStatusFallsInItsClass)
{
    for (const Row& row : kRows) {
        const NavigateFailure failure = ClassifyNavigateError(row.status);
        // A mismatch doesn't stop the loop, so one run lists every wrong row. The status prints in
        // decimal: 0x800C0008 appears as 2148270088.
        EXPECT_EQ(row.failure, failure) << row.name << " (" << row.status << ") is " << NameOf(failure)
                                        << ", not " << NameOf(row.failure);
    }
}

TEST(NavigateErrorsTest, EveryServerFailureButTheSignInCountsAndNoOtherAnswerDoes)
{
    for (DWORD status = 100; status < 1000; ++status) {
        // For example, 510 and 512 count while 511 between them does not, and 429 counts while 428
        // and 430 do not.
        const bool counted = status == 429 || (status >= 500 && status <= 599 && status != 511);
        // No certificate class is possible here: an HTTP status classified as one fails whichever
        // way the rule falls.
        EXPECT_EQ(counted ? kUnreachable : kEngines, ClassifyNavigateError(status)) << "HTTP " << status;
    }
}

}  // namespace
