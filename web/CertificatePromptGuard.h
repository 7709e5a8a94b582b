// Keeps the network library's question about a secure connection from ever
// reaching the player on the thread that hosts the pages.
//
// The engine asks its host first (the site's IHttpSecurity), and the site
// refuses every certificate problem. Some engines never ask and put the
// network library's own modal question up instead ("There is a problem with
// the certificate for this site ... continue anyway? [Yes] [No]", Yes being
// the default button), over the page's window. While a guard is held, such
// a dialog is answered as No is, inside its own initialisation: it is never
// shown and takes no input, and the navigation fails with its certificate
// status. The library's password prompts (a proxy's or a server's log-in)
// are left alone: they are the only questions of the library that ask for
// something to type.
#pragma once

#include <windows.h>

class CCertificatePromptGuard {
public:
    // One guard per page; the watch runs on the calling thread while any
    // guard made on it lives. Pages live on the user-interface thread.
    CCertificatePromptGuard();
    ~CCertificatePromptGuard();
    CCertificatePromptGuard(const CCertificatePromptGuard&) = delete;
    CCertificatePromptGuard& operator=(const CCertificatePromptGuard&) = delete;

private:
    friend class CCertificatePromptGuardTestPeer;

    // Questions answered as No since the process started.
    static LONG Refused();

    bool m_bHeld;
};
