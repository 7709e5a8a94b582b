// A small HTTP server on 127.0.0.1 and an ephemeral port that records the
// request line of every request it receives, for the browser tests.
#pragma once

#include <winsock2.h>
#include <windows.h>

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    bool Start();
    void Stop();

    unsigned short Port() const { return m_port; }
    // "http://127.0.0.1:PORT" followed by pathAndQuery.
    std::wstring Url(const std::wstring& pathAndQuery) const;

    // Body served for a path (without query); others get a small default page.
    void SetPage(const std::string& path, const std::string& html);

    // The HTTP status answered for a path (without query), from now on; 200
    // for paths without one.
    void SetStatus(const std::string& path, int status);

    // Request lines seen so far, e.g. "GET /a?b=1 HTTP/1.1".
    std::vector<std::string> RequestLines() const;
    // True when some request line contains the text.
    bool Saw(const std::string& text) const;
    size_t CountOf(const std::string& text) const;

private:
    void AcceptLoop();
    void Serve(SOCKET client);

    SOCKET m_listener;
    unsigned short m_port;
    std::atomic<bool> m_running;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::vector<std::string> m_requestLines;
    std::map<std::string, std::string> m_pages;
    std::map<std::string, int> m_statuses;
    bool m_wsaStarted;
};
