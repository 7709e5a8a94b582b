// OLE on the calling thread, for as long as the object lives. Hosting a
// browser control needs OLE, not just COM: the clipboard, drag and drop and
// in-place activation. Every control has to be gone before the session ends.
#pragma once

class COleSession {
public:
    // Joins the thread to a single-threaded apartment and starts OLE in it.
    COleSession();
    ~COleSession();
    COleSession(const COleSession&) = delete;
    COleSession& operator=(const COleSession&) = delete;

    // False when OLE would not start here, for instance on a thread already
    // joined to the multithreaded apartment.
    bool IsStarted() const { return m_bStarted; }

    // True while a started session lives on the calling thread.
    static bool IsActiveOnThisThread();

private:
    bool m_bStarted = false;
};
