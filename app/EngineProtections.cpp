#include "app/EngineProtections.h"

#include "framework/Diagnostics.h"
#include "framework/LibrarySearch.h"

#include <windows.h>
#include <urlmon.h>

namespace {

using SetFeatureEnabledCall = HRESULT(WINAPI*)(INTERNETFEATURELIST, DWORD, BOOL);

// The portal's pages are ordinary web pages with scripts and installed
// plug-ins; the client's own page is written from memory into a blank
// document and runs no script. Nothing here stands in their way.
//
// Left off, on purpose: the information bar (FEATURE_SECURITYBAND), which
// would put the engine's questions to the player; add-on management
// (FEATURE_ADDON_MANAGEMENT), which applies the browser's own add-on
// choices and could keep a plug-in the game needs from loading; blocked
// input prompts (FEATURE_BLOCK_INPUT_PROMPTS), which would silently take a
// portal's prompt() away; and everything that is a look or a compatibility
// choice rather than a protection.
const INTERNETFEATURELIST kProtections[] = {
    // A page of the internet cannot take itself, or a frame, to a zone with
    // more rights (the local machine, the intranet).
    FEATURE_ZONE_ELEVATION,
    // Content on the local machine runs locked down: a file a page managed
    // to put there gets no script and no control.
    FEATURE_LOCALMACHINE_LOCKDOWN,
    // A download is handled as the type its server declares, and is never
    // sniffed up into a more dangerous one.
    FEATURE_MIME_HANDLING,
    FEATURE_MIME_SNIFFING,
    // Controls are installed on the player's click only, are created only
    // where they are safe, and installed ones still run.
    FEATURE_RESTRICT_ACTIVEXINSTALL,
    FEATURE_SAFE_BINDTOOBJECT,
    // Downloads start on the player's click only.
    FEATURE_RESTRICT_FILEDOWNLOAD,
    // A pop-up the player did not ask for never reaches the client, which
    // would otherwise hand it to the default browser; a window a script
    // opens or resizes stays on the screen and shows its title.
    FEATURE_WEBOC_POPUPMANAGEMENT,
    FEATURE_WINDOW_RESTRICTIONS,
    // No user name and password in an http address (http://portal@elsewhere/
    // is elsewhere), and no malformed address is navigated to.
    FEATURE_HTTP_USERNAME_PASSWORD_DISABLE,
    FEATURE_VALIDATE_NAVIGATE_URL,
    // Schemes no portal page uses, which have served attacks: mk: and
    // telnet:; and protocols the administrator has locked down per zone.
    FEATURE_DISABLE_MK_PROTOCOL,
    FEATURE_DISABLE_TELNET_PROTOCOL,
    FEATURE_PROTOCOL_LOCKDOWN,
    // A page saved from the internet and opened from a share keeps its
    // internet zone.
    FEATURE_UNC_SAVEDFILECHECK,
};

}  // namespace

void TurnOnEngineProtections()
{
    static bool s_bTurnedOn = false;
    if (s_bTurnedOn)
        return;
    s_bTurnedOn = true;

    // The engine's library, from System32: imported, it would be loaded at
    // start-up, before the search is restricted.
    static const auto setFeatureEnabled =
        LookUpSystemFunction<SetFeatureEnabledCall>(L"urlmon.dll", "CoInternetSetFeatureEnabled");
    if (!TraceIfZero(setFeatureEnabled, L"looking up CoInternetSetFeatureEnabled"))
        return;
    for (const INTERNETFEATURELIST feature : kProtections)
        TraceIfFailed(setFeatureEnabled(feature, SET_FEATURE_ON_PROCESS, TRUE), L"CoInternetSetFeatureEnabled, feature ",
                      static_cast<int>(feature));
}
