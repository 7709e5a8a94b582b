// What the tests read inside the certificate prompt guard, kept out of its
// own interface.
#pragma once

#include "web/CertificatePromptGuard.h"

#include <windows.h>

class CCertificatePromptGuardTestPeer {
public:
    // Questions answered as No since the process started.
    static LONG Refused() { return CCertificatePromptGuard::Refused(); }
};
