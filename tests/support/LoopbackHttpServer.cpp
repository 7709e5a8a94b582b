#include "support/LoopbackHttpServer.h"

#include <ws2tcpip.h>

LoopbackHttpServer::LoopbackHttpServer()
    : m_listener(INVALID_SOCKET), m_port(0), m_running(false), m_wsaStarted(false)
{
}

LoopbackHttpServer::~LoopbackHttpServer() { Stop(); }

bool LoopbackHttpServer::Start()
{
    WSADATA data;
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return false;
    m_wsaStarted = true;

    m_listener = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    if (m_listener == INVALID_SOCKET)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    if (::bind(m_listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::listen(m_listener, 16) != 0)
        return false;
    int length = sizeof(address);
    ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
    m_port = ntohs(address.sin_port);

    m_running = true;
    m_thread = std::thread([this] { AcceptLoop(); });
    return true;
}

void LoopbackHttpServer::Stop()
{
    if (m_running.exchange(false)) {
        ::closesocket(m_listener);
        m_listener = INVALID_SOCKET;
        if (m_thread.joinable())
            m_thread.join();
    } else if (m_listener != INVALID_SOCKET) {
        ::closesocket(m_listener);
        m_listener = INVALID_SOCKET;
    }
    if (m_wsaStarted) {
        ::WSACleanup();
        m_wsaStarted = false;
    }
}

std::wstring LoopbackHttpServer::Url(const std::wstring& pathAndQuery) const
{
    return L"http://127.0.0.1:" + std::to_wstring(m_port) + pathAndQuery;
}

void LoopbackHttpServer::SetPage(const std::string& path, const std::string& html)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pages[path] = html;
}

void LoopbackHttpServer::SetStatus(const std::string& path, int status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statuses[path] = status;
}

std::vector<std::string> LoopbackHttpServer::RequestLines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requestLines;
}

bool LoopbackHttpServer::Saw(const std::string& text) const { return CountOf(text) > 0; }

size_t LoopbackHttpServer::CountOf(const std::string& text) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    size_t count = 0;
    for (const std::string& line : m_requestLines)
        if (line.find(text) != std::string::npos)
            ++count;
    return count;
}

void LoopbackHttpServer::AcceptLoop()
{
    while (m_running) {
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(m_listener, &readable);
        timeval timeout{0, 100 * 1000};
        const int ready = ::select(0, &readable, nullptr, nullptr, &timeout);
        if (!m_running)
            break;
        if (ready <= 0)
            continue;
        SOCKET client = ::accept(m_listener, nullptr, nullptr);
        if (client == INVALID_SOCKET)
            continue;
        Serve(client);
        ::closesocket(client);
    }
}

void LoopbackHttpServer::Serve(SOCKET client)
{
    DWORD timeoutMs = 2000;
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&timeoutMs),
                 sizeof(timeoutMs));
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 64 * 1024) {
        const int received = ::recv(client, buffer, sizeof(buffer), 0);
        if (received <= 0)
            break;
        request.append(buffer, static_cast<size_t>(received));
    }
    const size_t lineEnd = request.find("\r\n");
    if (lineEnd == std::string::npos)
        return;
    const std::string line = request.substr(0, lineEnd);

    std::string body = "<html><head><title>test</title></head><body>ok</body></html>";
    int status = 200;
    const size_t pathStart = line.find(' ');
    const size_t pathEnd = line.find(' ', pathStart + 1);
    if (pathStart != std::string::npos && pathEnd != std::string::npos) {
        std::string path = line.substr(pathStart + 1, pathEnd - pathStart - 1);
        path = path.substr(0, path.find('?'));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requestLines.push_back(line);
        auto page = m_pages.find(path);
        if (page != m_pages.end())
            body = page->second;
        auto answer = m_statuses.find(path);
        if (answer != m_statuses.end())
            status = answer->second;
    }
    const std::string response = "HTTP/1.1 " + std::to_string(status) + (status == 200 ? " OK" : " Status") +
                                 "\r\nContent-Type: text/html; charset=utf-8\r\n"
                                 "Cache-Control: no-store\r\nConnection: close\r\nContent-Length: " +
                                 std::to_string(body.size()) + "\r\n\r\n" + body;
    ::send(client, response.data(), static_cast<int>(response.size()), 0);
}
