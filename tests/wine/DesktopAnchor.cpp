// Keeps Wine's default desktop open for the length of a test run.
//
// Wine closes a desktop a second after its last user has gone, and the next
// program with a window starts a new desktop process, which inherits that
// program's standard handles. Under ctest those are the test's output pipe,
// and ctest then waits for the desktop process to end before it counts the
// test as finished: about 20 s more for every test that comes after a gap.
// This program is a user of the desktop that never leaves: one hidden
// top-level window that refuses to close. The test script starts it apart from
// ctest's pipes and it ends with the Wine session.
#include <windows.h>

namespace {

LRESULT CALLBACK AnchorProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        return 0;
    return ::DefWindowProcW(hWnd, message, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int)
{
    WNDCLASSW wc{};
    wc.lpfnWndProc = &AnchorProc;
    wc.hInstance = hInstance;
    wc.lpszClassName = L"QelmarchDesktopAnchor";
    if (!::RegisterClassW(&wc))
        return 1;
    if (!::CreateWindowExW(WS_EX_TOOLWINDOW, wc.lpszClassName, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           hInstance, nullptr))
        return 1;

    // The file named on the command line says the anchor holds the desktop.
    if (lpCmdLine && *lpCmdLine) {
        const HANDLE hReady =
            ::CreateFileA(lpCmdLine, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (hReady != INVALID_HANDLE_VALUE)
            ::CloseHandle(hReady);
    }

    MSG msg;
    while (::GetMessageW(&msg, nullptr, 0, 0) > 0)
        ::DispatchMessageW(&msg);
    return 0;
}
