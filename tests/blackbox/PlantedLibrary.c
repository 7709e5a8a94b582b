/* A library planted beside the program under a system library's name, as a
   drive-by download leaves one in a downloads folder. Once loaded, it adds
   a line to planted-libraries.log beside itself and passes every call on to
   the system's own copy, so that a program that loads it runs on as usual
   and only the record tells. */
#include <windows.h>

#include "PlantedExports.h"

#define PLANTED_FORWARD(name)                                                      \
    __attribute__((used)) FARPROC g_##name;                                         \
    __declspec(dllexport) __attribute__((naked)) void name(void)                    \
    {                                                                               \
        __asm__("jmp *g_" #name "(%rip)");                                          \
    }
PLANTED_EXPORTS(PLANTED_FORWARD)

static void Record(HINSTANCE self)
{
    wchar_t path[MAX_PATH + 32];
    DWORD length = GetModuleFileNameW(self, path, MAX_PATH);
    while (length > 0 && path[length - 1] != L'\\')
        --length;
    lstrcpyW(path + length, L"planted-libraries.log");
    HANDLE log = CreateFileW(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, NULL,
                             OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, NULL);
    if (log == INVALID_HANDLE_VALUE)
        return;
    char line[MAX_PATH * 3 + 8];
    int size = WideCharToMultiByte(CP_UTF8, 0, PLANTED_FILE, -1, line, MAX_PATH, NULL, NULL);
    if (size > 0) {
        line[size - 1] = '\n';
        DWORD written = 0;
        WriteFile(log, line, (DWORD)size, &written, NULL);
    }
    CloseHandle(log);
}

BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID reserved)
{
    (void)reserved;
    if (reason != DLL_PROCESS_ATTACH)
        return TRUE;
    Record(self);
    wchar_t path[MAX_PATH + 32];
    const UINT length = GetSystemDirectoryW(path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return TRUE;
    lstrcpyW(path + length, L"\\" PLANTED_FILE);
    HMODULE system = LoadLibraryW(path);
    if (!system || system == self)
        return TRUE;
#define PLANTED_RESOLVE(name) g_##name = GetProcAddress(system, #name);
    PLANTED_EXPORTS(PLANTED_RESOLVE)
    return TRUE;
}
