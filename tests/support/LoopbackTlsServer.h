// A portal on 127.0.0.1 whose certificate nobody trusts: a TLS server on the
// Linux machine under Wine (tests/support/tls-server.py), with a self-signed
// certificate made for the run, that records every connection, every
// handshake and every request it receives. Wine's network library does real
// TLS against it, so what the engine does with a certificate it cannot trust
// is the real thing.
#pragma once

#include <windows.h>

#include <string>

class LoopbackTlsServer {
public:
    LoopbackTlsServer() = default;
    ~LoopbackTlsServer();
    LoopbackTlsServer(const LoopbackTlsServer&) = delete;
    LoopbackTlsServer& operator=(const LoopbackTlsServer&) = delete;

    // Starts the server and waits for its port; false when there is no
    // host to run it on or it did not start in time.
    bool Start();

    // "https://127.0.0.1:PORT" followed by pathAndQuery.
    std::wstring Url(const std::wstring& pathAndQuery) const;
    // The server's record so far, a line per event.
    std::string Log() const;
    size_t Connections() const { return CountLines("accepted"); }
    // Request lines received over a connection the client went on with.
    size_t Requests() const { return CountLines("request "); }
    // Connections on which the client refused the certificate.
    size_t RefusedHandshakes() const { return CountLines("handshake failed"); }

private:
    size_t CountLines(const std::string& start) const;

    std::wstring m_strFolder;
    unsigned short m_port = 0;
};
