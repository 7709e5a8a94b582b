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
    CWindowIcons(CWindowIcons&& other) noexcept;
    // Takes the other's icons; the ones held before are destroyed.
    CWindowIcons& operator=(CWindowIcons&& other) noexcept;

    // Gives hWnd (when there is one) its two icons for a window at dpi: the
    // resource's at the sizes of the scale; at 96 DPI, or where they cannot
    // be loaded, hIconOfOld for both (null leaves the window none), as a
    // window of old has. Returns the icons held before, for the caller to
    // let go once nothing else shows them.
    [[nodiscard]] CWindowIcons ApplyTo(HWND hWnd, HINSTANCE hInstance, UINT nIconId, UINT dpi, HICON hIconOfOld);
    // Gives hWnd the icons held, else hIconOfOld for both.
    void ShowOn(HWND hWnd, HICON hIconOfOld) const;
    // The small icon held, else hIconOfOld.
    HICON SmallOr(HICON hIconOfOld) const { return m_hSmall ? m_hSmall : hIconOfOld; }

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
