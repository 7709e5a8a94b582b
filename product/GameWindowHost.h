// What the game window asks of whoever keeps the client's session: the
// toggle, the way out and the tray tip. The game window knows nothing more
// of the client than this.
#pragma once

#include <string>

class IGameWindowHost {
public:
    // Hides the client and silences it, or shows it and gives its sound back.
    virtual void ToggleShow() = 0;
    // Ends the client: the main window goes, and every window it owns with it.
    virtual void ExitClient() = 0;
    // Shows text as the tray icon's tip, cut to what the tip can hold. The
    // game window passes on every caption it takes: the host keeps the
    // latest and may tell the shell a moment later, but the last one always
    // reaches it.
    virtual void SetTrayTip(const std::wstring& text) = 0;

protected:
    ~IGameWindowHost() = default;
};
