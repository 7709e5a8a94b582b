// The client's own page, shown in place of the engine's error page when the
// portal cannot be reached. It is built in the program, in the skin's colours
// and the client's language, and carries nothing of the failed navigation:
// no address, no text of the engine's, no script.
#pragma once

#include "web/NavigateErrors.h"

#include <windows.h>

#include <string>

enum class ClientPageLayout {
    // The login window's page area, 492 x 420 at 100 %.
    kLoginArea,
    // The game window's page, 1440 x 660 at 100 %.
    kGamePage,
};

// The whole document: what failed, that the client tries again by itself, a
// countdown of secondsToNextTry that runs without script, and a link to
// retryAddress, the only way on. For a certificate failure it says that the
// portal's identity could not be checked and offers nothing else.
std::wstring MakeClientPage(NavigateFailure failure, ClientPageLayout layout, UINT secondsToNextTry,
                            const std::wstring& retryAddress);
