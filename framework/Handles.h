// Tiny owners for the handle kinds the windows use, so that every handle has
// exactly one owner and goes away on every path out of a scope.
#pragma once

#include "framework/LibrarySearch.h"

#include <windows.h>
#include <objbase.h>
#include <unknwn.h>

#include <utility>

// A window's device context, released to that window: its client area's
// (GetDC) or, for painting a frame of one's own, the whole window's
// (GetWindowDC), where no window gives no context rather than the screen's.
class ScopedWindowDC {
public:
    enum Area { kClientArea, kWholeWindow };

    explicit ScopedWindowDC(HWND hWnd, Area area = kClientArea)
        : m_hWnd(hWnd), m_hDC(area == kWholeWindow ? (hWnd ? ::GetWindowDC(hWnd) : nullptr) : ::GetDC(hWnd))
    {
    }
    ~ScopedWindowDC()
    {
        if (m_hDC)
            ::ReleaseDC(m_hWnd, m_hDC);
    }
    ScopedWindowDC(const ScopedWindowDC&) = delete;
    ScopedWindowDC& operator=(const ScopedWindowDC&) = delete;
    HDC get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

// A memory device context from CreateCompatibleDC, deleted.
class ScopedMemoryDC {
public:
    explicit ScopedMemoryDC(HDC hCompatible) : m_hDC(::CreateCompatibleDC(hCompatible)) {}
    ~ScopedMemoryDC()
    {
        if (m_hDC)
            ::DeleteDC(m_hDC);
    }
    ScopedMemoryDC(const ScopedMemoryDC&) = delete;
    ScopedMemoryDC& operator=(const ScopedMemoryDC&) = delete;
    HDC get() const { return m_hDC; }

private:
    HDC m_hDC;
};

// A GDI object (bitmap, brush, pen, font, region), deleted.
template <typename T>
class ScopedGdiObject {
public:
    explicit ScopedGdiObject(T hObject = nullptr) : m_hObject(hObject) {}
    ~ScopedGdiObject() { reset(); }
    ScopedGdiObject(const ScopedGdiObject&) = delete;
    ScopedGdiObject& operator=(const ScopedGdiObject&) = delete;
    T get() const { return m_hObject; }
    void reset(T hObject = nullptr)
    {
        if (m_hObject)
            ::DeleteObject(m_hObject);
        m_hObject = hObject;
    }
    // Hands the object to a new owner.
    T release() { return std::exchange(m_hObject, nullptr); }

private:
    T m_hObject;
};

// An object selected into a device context, deselected again.
class ScopedSelectObject {
public:
    ScopedSelectObject(HDC hDC, HGDIOBJ hObject)
        : m_hDC(hDC), m_hPrevious(hDC && hObject ? ::SelectObject(hDC, hObject) : nullptr)
    {
    }
    ~ScopedSelectObject()
    {
        if (m_hPrevious)
            ::SelectObject(m_hDC, m_hPrevious);
    }
    ScopedSelectObject(const ScopedSelectObject&) = delete;
    ScopedSelectObject& operator=(const ScopedSelectObject&) = delete;

private:
    HDC m_hDC;
    HGDIOBJ m_hPrevious;
};

// A system library loaded from System32, freed.
class ScopedModule {
public:
    explicit ScopedModule(const wchar_t* name) : m_hModule(LoadSystemLibrary(name)) {}
    ~ScopedModule()
    {
        if (m_hModule)
            ::FreeLibrary(m_hModule);
    }
    ScopedModule(const ScopedModule&) = delete;
    ScopedModule& operator=(const ScopedModule&) = delete;
    HMODULE get() const { return m_hModule; }

    template <typename Fn>
    Fn proc(const char* name) const
    {
        return LookUpFunction<Fn>(m_hModule, name);
    }

private:
    HMODULE m_hModule;
};

// A listing of a folder from FindFirstFileW, closed.
class ScopedFindFile {
public:
    ScopedFindFile(const wchar_t* pattern, WIN32_FIND_DATAW& found) : m_hFind(::FindFirstFileW(pattern, &found)) {}
    ~ScopedFindFile()
    {
        if (m_hFind != INVALID_HANDLE_VALUE)
            ::FindClose(m_hFind);
    }
    ScopedFindFile(const ScopedFindFile&) = delete;
    ScopedFindFile& operator=(const ScopedFindFile&) = delete;
    bool ok() const { return m_hFind != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return m_hFind; }

private:
    HANDLE m_hFind;
};

// A kernel object's handle (a file, an event, a thread, a process), closed.
// CreateFileW answers a failure with INVALID_HANDLE_VALUE, most other calls
// with null: either is no handle here.
class ScopedHandle {
public:
    explicit ScopedHandle(HANDLE hObject = nullptr) : m_hObject(hObject) {}
    ~ScopedHandle() { Close(); }
    ScopedHandle(const ScopedHandle&) = delete;
    ScopedHandle& operator=(const ScopedHandle&) = delete;
    HANDLE get() const { return m_hObject; }
    bool ok() const { return m_hObject && m_hObject != INVALID_HANDLE_VALUE; }
    void reset(HANDLE hObject = nullptr)
    {
        Close();
        m_hObject = hObject;
    }
    // Closes now, for a caller that must know: a file's last writes can
    // still fail here. True when there was nothing to close.
    bool Close()
    {
        const HANDLE hObject = std::exchange(m_hObject, nullptr);
        return !hObject || hObject == INVALID_HANDLE_VALUE || ::CloseHandle(hObject);
    }

private:
    HANDLE m_hObject;
};

// An open registry key, closed.
class ScopedRegistryKey {
public:
    ScopedRegistryKey() : m_hKey(nullptr) {}
    ~ScopedRegistryKey() { reset(); }
    ScopedRegistryKey(const ScopedRegistryKey&) = delete;
    ScopedRegistryKey& operator=(const ScopedRegistryKey&) = delete;
    HKEY get() const { return m_hKey; }
    // Closes what is held and hands out the slot for RegOpenKeyExW or RegCreateKeyExW.
    HKEY* put()
    {
        reset();
        return &m_hKey;
    }
    void reset()
    {
        if (m_hKey)
            ::RegCloseKey(std::exchange(m_hKey, nullptr));
    }

private:
    HKEY m_hKey;
};

// A block the system allocated with CoTaskMemAlloc and handed to the caller
// (a device id, a path, a string out-parameter), freed.
template <typename T>
class ScopedTaskMemory {
public:
    explicit ScopedTaskMemory(T* p = nullptr) : m_p(p) {}
    ~ScopedTaskMemory() { reset(); }
    ScopedTaskMemory(const ScopedTaskMemory&) = delete;
    ScopedTaskMemory& operator=(const ScopedTaskMemory&) = delete;
    T* get() const { return m_p; }
    // Frees what is held and hands out the slot for an out-parameter.
    T** put()
    {
        reset();
        return &m_p;
    }
    void reset(T* p = nullptr)
    {
        if (m_p)
            ::CoTaskMemFree(m_p);
        m_p = p;
    }

private:
    T* m_p;
};

// One counted reference to a COM object.
template <typename T>
class ComPtr {
public:
    ComPtr() : m_p(nullptr) {}
    explicit ComPtr(T* p) : m_p(p) {}  // takes over the caller's reference
    ComPtr(const ComPtr& other) : m_p(other.m_p)
    {
        if (m_p)
            m_p->AddRef();
    }
    ComPtr(ComPtr&& other) noexcept : m_p(std::exchange(other.m_p, nullptr)) {}
    ~ComPtr() { reset(); }
    ComPtr& operator=(ComPtr other) noexcept
    {
        std::swap(m_p, other.m_p);
        return *this;
    }
    T* get() const { return m_p; }
    T* operator->() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }
    // Releases what is held and hands out the slot for an out-parameter.
    T** put()
    {
        reset();
        return &m_p;
    }
    void reset()
    {
        if (m_p)
            std::exchange(m_p, nullptr)->Release();
    }
    T* detach() { return std::exchange(m_p, nullptr); }

    // The same object's interface U, as a reference of its own: in *pTarget,
    // with QueryInterface's answer, or empty when there is nothing held.
    template <typename U>
    HRESULT As(ComPtr<U>* pTarget) const
    {
        if (!m_p) {
            pTarget->reset();
            return E_POINTER;
        }
        const HRESULT hr = m_p->QueryInterface(__uuidof(U), reinterpret_cast<void**>(pTarget->put()));
        if (FAILED(hr))
            pTarget->reset();
        return hr;
    }
    // The same, for a caller that needs only whether the object has U.
    template <typename U>
    ComPtr<U> As() const
    {
        ComPtr<U> other;
        As(&other);
        return other;
    }

private:
    T* m_p;
};
