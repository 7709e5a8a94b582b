#include "support/LoopbackTlsServer.h"

#include "support/HostSide.h"

#include <sstream>

#ifndef QELMARCH_TLS_SERVER
#error "the build names the TLS server's script: QELMARCH_TLS_SERVER"
#endif

namespace {

constexpr DWORD kStartMs = 20000;

std::string ReadFileText(const std::wstring& path)
{
    std::string text;
    const HANDLE hFile = ::CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, 0, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (::ReadFile(hFile, buffer, sizeof(buffer), &read, nullptr) && read)
        text.append(buffer, read);
    ::CloseHandle(hFile);
    return text;
}

std::wstring Widen(const std::string& text) { return std::wstring(text.begin(), text.end()); }

}  // namespace

LoopbackTlsServer::~LoopbackTlsServer()
{
    if (m_strFolder.empty())
        return;
    const HANDLE hStop = ::CreateFileW((m_strFolder + L"\\stop").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                       0, nullptr);
    if (hStop != INVALID_HANDLE_VALUE)
        ::CloseHandle(hStop);
}

bool LoopbackTlsServer::Start()
{
    wchar_t temp[MAX_PATH] = {};
    if (!RunningUnderWine() || !::GetTempPathW(MAX_PATH, temp))
        return false;
    std::wostringstream folder;
    folder << temp << L"qelmarch-tls-" << ::GetCurrentProcessId() << L"-" << ::GetTickCount();
    m_strFolder = folder.str();
    if (!::CreateDirectoryW(m_strFolder.c_str(), nullptr))
        return false;
    const std::string hostFolder = HostPath(m_strFolder);
    if (hostFolder.empty() ||
        !StartHostCommand(L"/usr/bin/python3 " + Widen(QELMARCH_TLS_SERVER) + L" " + Widen(hostFolder)))
        return false;
    const DWORD start = ::GetTickCount();
    while (::GetTickCount() - start < kStartMs) {
        const std::string port = ReadFileText(m_strFolder + L"\\port");
        if (!port.empty()) {
            m_port = static_cast<unsigned short>(std::stoi(port));
            return m_port != 0;
        }
        ::Sleep(50);
    }
    return false;
}

std::wstring LoopbackTlsServer::Url(const std::wstring& pathAndQuery) const
{
    return L"https://127.0.0.1:" + std::to_wstring(m_port) + pathAndQuery;
}

std::string LoopbackTlsServer::Log() const { return ReadFileText(m_strFolder + L"\\log"); }

size_t LoopbackTlsServer::CountLines(const std::string& start) const
{
    std::istringstream lines(Log());
    size_t count = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, start.size(), start) == 0)
            ++count;
    }
    return count;
}
