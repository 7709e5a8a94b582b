#include "product/UserMessages.h"

#include "framework/Diagnostics.h"

#include <map>
#include <new>

namespace {

// Where a live payload was posted.
struct Destination {
    HWND hWnd;
    UINT message;
};

// The payloads PostText made and nobody has taken yet. A slim lock: it needs
// no set-up and allocates nothing, and the list's nodes are freed as their
// payloads are taken, so a payload taken leaves the heap as it found it.
SRWLOCK g_payloadsLock = SRWLOCK_INIT;
std::map<std::wstring*, Destination>& LivePayloads()
{
    static std::map<std::wstring*, Destination> payloads;
    return payloads;
}

class PayloadsLock {
public:
    PayloadsLock() { ::AcquireSRWLockExclusive(&g_payloadsLock); }
    ~PayloadsLock() { ::ReleaseSRWLockExclusive(&g_payloadsLock); }
    PayloadsLock(const PayloadsLock&) = delete;
    PayloadsLock& operator=(const PayloadsLock&) = delete;
};

bool Register(std::wstring* pPayload, HWND hWnd, UINT message)
{
    PayloadsLock lock;
    try {
        LivePayloads()[pPayload] = Destination{hWnd, message};
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void Unregister(std::wstring* pPayload)
{
    PayloadsLock lock;
    LivePayloads().erase(pPayload);
}

}  // namespace

bool PostText(HWND hWnd, UINT message, const std::wstring& text)
{
    // A null window would post to this thread's queue instead, where nobody
    // takes the string.
    if (!hWnd)
        return false;
    std::unique_ptr<std::wstring> payload;
    try {
        payload = std::make_unique<std::wstring>(text);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Listed before it can arrive, so the receiver finds it whenever it runs.
    if (!Register(payload.get(), hWnd, message))
        return false;
    if (!TraceIfZero(::PostMessageW(hWnd, message, reinterpret_cast<WPARAM>(payload.get()), 0),
                     L"PostMessageW, text with message ", message)) {
        Unregister(payload.get());
        return false;
    }
    payload.release();  // the receiver's from now on
    return true;
}

std::unique_ptr<std::wstring> TakeText(HWND hWnd, UINT message, WPARAM wParam)
{
    // Only the value is compared: a wParam that is not listed is never read.
    auto* const pPayload = reinterpret_cast<std::wstring*>(wParam);
    {
        PayloadsLock lock;
        auto& payloads = LivePayloads();
        const auto found = payloads.find(pPayload);
        if (found != payloads.end() && found->second.hWnd == hWnd && found->second.message == message) {
            payloads.erase(found);
            return std::unique_ptr<std::wstring>(pPayload);
        }
    }
    TraceW(L"message ", message, L" to window ", static_cast<const void*>(hWnd), L" ignored: its wParam ",
           reinterpret_cast<const void*>(wParam), L" is no text this process posted there and has yet to take");
    return nullptr;
}

void DiscardQueuedText(HWND hWnd, UINT message)
{
    MSG msg;
    while (::PeekMessageW(&msg, hWnd, message, message, PM_REMOVE))
        TakeText(hWnd, message, msg.wParam);
}
