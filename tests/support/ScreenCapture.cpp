/*
 * Reads a rectangle of the screen into pixels and compares it with a render. CaptureScreen goes
 * through a host helper under Wine and through GDI elsewhere; both give 32-bit pixels whose top
 * byte is zero where nothing was on screen, or a result that carries an error text. The helper's
 * answer travels through two temporary files, one for the pixels and one whose appearance with a
 * word in it ends the wait. ScreenMatchesRender builds on this and leaves out the pixels whose
 * look on screen cannot be foretold.
 */
#include "support/ScreenCapture.h"

#include "pictures/DibSection.h"
#include "framework/Handles.h"
#include "support/HostSide.h"

#include <algorithm>
#include <sstream>

namespace {

// Each byte becomes one character with no decoding, so only ASCII text comes through unchanged.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

// A file that is missing, cannot be opened or is empty gives the same empty string; the wait for
// the helper takes that as "not yet".
std::string ReadWholeFile(const std::wstring& path)
{
    HANDLE hFile = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return std::string();
    std::string content;
    char buffer[65536];
    DWORD read = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so both the result and the count
    // are tested.
    while (::ReadFile(hFile, buffer, sizeof(buffer), &read, nullptr) && read)
        content.append(buffer, read);
    ::CloseHandle(hFile);
    return content;
}

// GetTempFileNameW creates the file to claim a unique name. It is deleted again so that the file
// exists only once the helper has written it. Empty on failure.
std::wstring TempFileName(const wchar_t* prefix)
{
    wchar_t folder[MAX_PATH] = {};
    wchar_t file[MAX_PATH] = {};
    if (!::GetTempPathW(MAX_PATH, folder) || !::GetTempFileNameW(folder, prefix, 0, file))
        return std::wstring();
    ::DeleteFileW(file);
    return file;
}

ScreenPixels Failed(const std::string& why)
{
    ScreenPixels result;
    result.error = why;
    return result;
}

ScreenPixels CaptureThroughX(const RECT& rect, int width, int height, DWORD timeoutMs)
{
    const std::wstring doneFile = TempFileName(L"scd");
    const std::wstring pixelFile = TempFileName(L"scp");
    const std::string hostDone = doneFile.empty() ? std::string() : HostPath(doneFile);
    const std::string hostPixels = pixelFile.empty() ? std::string() : HostPath(pixelFile);
    if (hostDone.empty() || hostPixels.empty())
        return Failed("no host path for the helper's files");

    std::wostringstream command;
    command << L"/usr/bin/python3 " << Widen(QELMARCH_SCREEN_HELPER) << L" " << Widen(hostDone) << L" "
            << Widen(hostPixels) << L" " << rect.left << L" " << rect.top << L" " << width << L" " << height;
    if (!StartHostCommand(command.str()))
        return Failed("the screen helper did not start");

    // The helper writes its word in one go once the pixels are in place.
    std::string word;
    const DWORD start = ::GetTickCount();
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 is 32
    // ms. With a timeout of 0 the helper's answer is never looked for.
    while (word.empty() && ::GetTickCount() - start < timeoutMs) {
        if (::GetFileAttributesW(doneFile.c_str()) != INVALID_FILE_ATTRIBUTES)
            word = ReadWholeFile(doneFile);
        if (word.empty())
            ::Sleep(20);
    }
    // Read before the answer is judged, so that both files can be deleted on every outcome below.
    // After a timeout the pixels may be incomplete, but they are then not used.
    const std::string pixels = ReadWholeFile(pixelFile);
    ::DeleteFileW(doneFile.c_str());
    ::DeleteFileW(pixelFile.c_str());
    // Keeps the first line only: "captured" with a line break after it becomes "captured". Without
    // a break the whole text stays.
    word = word.substr(0, word.find_first_of("\r\n"));
    if (word.empty())
        return Failed("the screen helper gave no answer in time");
    // Any other word is the helper's reason for failing and goes into the error.
    if (word != "captured")
        return Failed("the screen helper " + word);
    const size_t count = static_cast<size_t>(width) * height;
    // Four bytes a pixel, exactly: 100 x 50 must give 20000 bytes. This check keeps the copy below
    // within the result's buffer.
    if (pixels.size() != count * sizeof(DWORD))
        return Failed("the screen helper wrote " + std::to_string(pixels.size()) + " bytes");

    ScreenPixels result;
    result.width = width;
    result.height = height;
    result.pixels.resize(count);
    std::copy(pixels.begin(), pixels.end(), reinterpret_cast<char*>(result.pixels.data()));
    return result;
}

ScreenPixels CaptureThroughGdi(const RECT& rect, int width, int height)
{
    CDibSection section(width, height, true);
    const DWORD* pBits = section.Pixels();
    HDC hScreen = ::GetDC(nullptr);
    // Either half may have failed alone, so the screen's DC is released here if it was obtained.
    if (!section.IsValid() || !hScreen) {
        if (hScreen)
            ::ReleaseDC(nullptr, hScreen);
        return Failed("no surface to copy the screen into");
    }
    // Layered windows are copied only when asked for.
    const BOOL copied = ::BitBlt(section.DC(), 0, 0, width, height, hScreen, rect.left, rect.top,
                                 SRCCOPY | CAPTUREBLT);
    ::GdiFlush();
    ::ReleaseDC(nullptr, hScreen);
    if (!copied)
        return Failed("BitBlt from the screen failed");

    ScreenPixels result;
    result.width = width;
    result.height = height;
    // The section's memory is read directly, which is right only after the GdiFlush above, since
    // GDI may batch its drawing. The pixels are copied because the section ends with this
    // function.
    result.pixels.assign(pBits, pBits + static_cast<size_t>(width) * height);
    // Only what lies on the virtual screen was shown to anyone.
    const int screenLeft = ::GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int screenTop = ::GetSystemMetrics(SM_YVIRTUALSCREEN);
    // The virtual screen can start at negative coordinates, with a monitor left of the primary
    // one. From -1920 and 3840 wide, the right edge is 1920, itself already outside.
    const int screenRight = screenLeft + ::GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int screenBottom = screenTop + ::GetSystemMetrics(SM_CYVIRTUALSCREEN);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = rect.left + x;
            const int sy = rect.top + y;
            DWORD& pixel = result.pixels[static_cast<size_t>(y) * width + x];
            const bool onScreen = sx >= screenLeft && sx < screenRight && sy >= screenTop && sy < screenBottom;
            // The alpha byte from a screen copy means nothing, so it is set to mark what was
            // shown: 0x00336699 becomes 0xFF336699 on screen and 0 off it.
            pixel = onScreen ? (pixel | 0xFF000000) : 0;
        }
    }
    return result;
}

// Colour only, for messages: 0xFF00A0FF gives "00A0FF".
std::string Hex(DWORD value)
{
    char text[16];
    wsprintfA(text, "%06X", static_cast<unsigned>(value & 0xFFFFFF));
    return text;
}

}  // namespace

ScreenPixels CaptureScreen(const RECT& rect, DWORD timeoutMs)
{
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    // Refused before either way of capturing, which both take the sizes as positive.
    if (width <= 0 || height <= 0)
        return Failed("an empty rectangle");
    return RunningUnderWine() ? CaptureThroughX(rect, width, height, timeoutMs)
                              : CaptureThroughGdi(rect, width, height);
}

::testing::AssertionResult ScreenMatchesRender(const RECT& rect, const std::vector<DWORD>& render, int width,
                                               int height)
{
    if (rect.right - rect.left != width || rect.bottom - rect.top != height)
        return ::testing::AssertionFailure()
               << "the rectangle is " << rect.right - rect.left << " x " << rect.bottom - rect.top
               << ", the render " << width << " x " << height;
    if (render.size() != static_cast<size_t>(width) * height)
        return ::testing::AssertionFailure() << "the render holds " << render.size() << " pixels, not "
                                             << width << " x " << height;
    const ScreenPixels screen = CaptureScreen(rect);
    if (!screen.Captured())
        return ::testing::AssertionFailure() << "the screen could not be read: " << screen.error;

    // Over black, a partly transparent pixel shows its premultiplied colour: 0x80808080 is seen as
    // 808080. Elsewhere the unknown background shines through, so only opaque pixels are compared.
    const bool blendedOverBlack = RunningUnderWine();
    // Per channel, for rounding in the blending: 0x80 against 0x82 passes, against 0x83 does not.
    const int tolerance = 2;
    size_t compared = 0;
    size_t differing = 0;
    std::string first;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const DWORD expected = render[static_cast<size_t>(y) * width + x];
            const DWORD alpha = expected >> 24;
            if (alpha == 0 || (alpha < 255 && !blendedOverBlack))
                continue;
            ++compared;
            const DWORD seen = screen.At(x, y);
            // A pixel that was off the screen counts as different, even where the render is black.
            bool same = (seen >> 24) != 0;
            for (int shift = 0; shift < 24 && same; shift += 8) {
                const int e = static_cast<int>((expected >> shift) & 0xFF);
                const int s = static_cast<int>((seen >> shift) & 0xFF);
                same = e - s <= tolerance && s - e <= tolerance;
            }
            if (same)
                continue;
            if (differing++ == 0)
                first = "at (" + std::to_string(x) + ", " + std::to_string(y) + ") the screen shows " + Hex(seen) +
                        ", the render " + Hex(expected) + " with alpha " + std::to_string(alpha);
        }
    }
    // Without this, a wholly transparent render would pass with nothing compared.
    if (compared == 0)
        return ::testing::AssertionFailure() << "the render has no pixel the screen could show";
    if (differing)
        return ::testing::AssertionFailure() << differing << " of " << compared << " pixels differ; first " << first;
    return ::testing::AssertionSuccess() << compared << " pixels match";
}
