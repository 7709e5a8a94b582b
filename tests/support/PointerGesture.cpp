/*
 * Collects the steps of a pointer gesture and plays them in the background, so the caller can go
 * on pumping messages. Start picks the player: a host process under Wine, a thread calling
 * SendInput elsewhere. Both end in m_outcome: the thread sets it itself, while the host process
 * leaves a file that Finished looks for and reads. The steps are not locked, so the whole gesture
 * must be built before Start.
 */
#include "support/PointerGesture.h"

#include "support/HostSide.h"

#include <sstream>

namespace {

// Widens byte by byte with no code page, so the text has to be ASCII.
std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

bool SendButton(DWORD flags)
{
    // The event carries no position: the button acts wherever the earlier moves left the pointer.
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    return ::SendInput(1, &input, sizeof(input)) == 1;
}

}  // namespace

PointerGesture::~PointerGesture()
{
    // The thread reads m_steps and writes m_outcome, and destroying a joinable std::thread ends
    // the process.
    if (m_player.joinable())
        m_player.join();
    // Gives the helper up to 100 x 50 ms, 5 seconds, to write its file, so that the delete finds
    // it.
    if (!m_doneFile.empty()) {
        for (int i = 0; i < 100 && !Finished(); ++i)
            ::Sleep(50);
        ::DeleteFileW(m_doneFile.c_str());
    }
}

PointerGesture& PointerGesture::MoveTo(POINT point)
{
    m_steps.push_back(Step{Step::kMove, point, 0});
    return *this;
}

PointerGesture& PointerGesture::Press()
{
    m_steps.push_back(Step{Step::kPress, {}, 0});
    return *this;
}

PointerGesture& PointerGesture::Release()
{
    m_steps.push_back(Step{Step::kRelease, {}, 0});
    return *this;
}

PointerGesture& PointerGesture::Pause(DWORD ms)
{
    m_steps.push_back(Step{Step::kPause, {}, ms});
    return *this;
}

bool PointerGesture::Start()
{
    if (!RunningUnderWine()) {
        m_player = std::thread([this] { PlayWithSendInput(); });
        return true;
    }

    wchar_t folder[MAX_PATH] = {};
    wchar_t file[MAX_PATH] = {};
    if (!::GetTempPathW(MAX_PATH, folder) || !::GetTempFileNameW(folder, L"ptr", 0, file))
        return false;
    ::DeleteFileW(file);
    // GetTempFileNameW creates the file to reserve the name. It is deleted again because its mere
    // existence makes Finished look for the helper's word.
    const std::string hostDone = HostPath(file);
    if (hostDone.empty())
        return false;
    m_doneFile = file;

    std::wostringstream command;
    command << L"/usr/bin/python3 " << Widen(QELMARCH_POINTER_HELPER) << L" " << Widen(hostDone);
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Step::kMove:
            command << L" move " << step.point.x << L" " << step.point.y;
            break;
        case Step::kPress:
            command << L" press";
            break;
        case Step::kRelease:
            command << L" release";
            break;
        case Step::kPause:
            command << L" pause " << step.ms;
            break;
        }
    }
    return StartHostCommand(command.str());
}

void PointerGesture::PlayWithSendInput()
{
    bool played = true;
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Step::kMove:
            // The call stands before the && so that a step is still played after an earlier one
            // failed; a press is then still followed by its release.
            played = ::SetCursorPos(step.point.x, step.point.y) && played;
            break;
        case Step::kPress:
            played = SendButton(MOUSEEVENTF_LEFTDOWN) && played;
            break;
        case Step::kRelease:
            played = SendButton(MOUSEEVENTF_LEFTUP) && played;
            break;
        case Step::kPause:
            ::Sleep(step.ms);
            break;
        }
    }
    m_outcome = played ? 1 : 0;
}

std::wstring PointerGesture::ReadDoneFile() const
{
    HANDLE hFile = ::CreateFileW(m_doneFile.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_DELETE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return std::wstring();
    char text[256] = {};
    DWORD read = 0;
    ::ReadFile(hFile, text, sizeof(text) - 1, &read, nullptr);
    ::CloseHandle(hFile);
    std::string word(text, read);
    const size_t end = word.find_first_of("\r\n");
    return Widen(end == std::string::npos ? word : word.substr(0, end));
}

bool PointerGesture::Finished()
{
    if (m_outcome < 0 && !m_doneFile.empty() &&
        ::GetFileAttributesW(m_doneFile.c_str()) != INVALID_FILE_ATTRIBUTES) {
        // The helper writes its word in one go and then closes the file.
        const std::wstring word = ReadDoneFile();
        // No word yet leaves the outcome at -1, and the next call looks again.
        if (!word.empty())
            m_outcome = word == L"played" ? 1 : 0;
    }
    return m_outcome >= 0;
}

bool PointerGesture::Played() { return Finished() && m_outcome == 1; }
