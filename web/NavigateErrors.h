// Which failed navigations mean that the portal cannot be reached: the one
// table of the browser's NavigateError statuses that the client answers with
// a page of its own. Everything else stays the engine's business: answers of
// the portal's own (its 4xx pages but 429), a network's sign-in page (511),
// the statuses of a page engine that is missing or cannot be made, and
// whatever is not listed.
#pragma once

#include <windows.h>

enum class NavigateFailure {
    // Not ours: the engine shows what it shows.
    kNone,
    // The portal could not be found, connected to or read, or it failed.
    kUnreachable,
    // The portal's secure connection could not be checked: there is no way
    // on to it, only trying again.
    kCertificate,
};

// What a NavigateError status means for the client.
NavigateFailure ClassifyNavigateError(DWORD status);
