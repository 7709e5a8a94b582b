/* Imports from both planted libraries and does nothing else. Started from
   the folder they are planted in, it must load them: that shows the plant
   works on this system (Wine's load order included), so that a client
   that leaves no record has really passed them by. */
#include <windows.h>
#include <commctrl.h>
#include <wininet.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    (void)instance;
    (void)previous;
    (void)commandLine;
    (void)show;
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    FindCloseUrlCache(NULL);
    return 0;
}
