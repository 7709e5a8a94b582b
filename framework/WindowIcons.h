// A window's two icons, the caption's and taskbar's and the small one of the
// title bar and the tray, loaded from an icon resource at the sizes the
// system uses at a given DPI, and destroyed with the object. An icon loaded
// with LoadIcon has the system's 96-DPI sizes, and the system stretches it.
#pragma once

#include <windows.h>

class CWindowIcons {
public:
    CWindowIcons() = default;
    ~CWindowIcons();
    CWindowIcons(const CWindowIcons&) = delete;
    CWindowIcons& operator=(const CWindowIcons&) = delete;
    // Takes the other's icons; the ones held before are destroyed.
    CWindowIcons& operator=(CWindowIcons&& other) noexcept;

    // Replaces the icons by the resource's at dpi; false, keeping none, when
    // either cannot be loaded.
    bool Load(HINSTANCE hInstance, UINT nIconId, UINT dpi);

    HICON Big() const { return m_hBig; }
    HICON Small() const { return m_hSmall; }

private:
    void Destroy();

    HICON m_hBig = nullptr;
    HICON m_hSmall = nullptr;
};
