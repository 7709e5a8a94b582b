// A dialog whose whole look is a PNG background with per-pixel alpha and the
// translucent controls drawn over it, pushed to a layered window. Real child
// windows that must be seen live in a colour-keyed companion dialog that this
// dialog keeps exactly over its client area.
#pragma once

#include "framework/Dialog.h"
#include "translucent/LayeredSurface.h"
#include "translucent/RenderListener.h"
#include "translucent/StandardDialog.h"
#include "translucent/TranslucentWnd.h"

#include <objidl.h>
#include <gdiplus.h>

#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

class CTranslucentDialog : public CDialog, public IRenderListener {
public:
    // The background's size becomes the window's size.
    CTranslucentDialog(UINT nIDTemplate, std::unique_ptr<Gdiplus::Bitmap> pBackground);
    ~CTranslucentDialog() override;

    BOOL OnInitDialog() override;
    // Returns a new companion constructed with its template and this dialog as
    // parent, window not yet created; or null for none. Called once, at WM_CREATE.
    virtual std::unique_ptr<CStandardDialog> CreateStandardDialog() = 0;
    // Gives each control its images and place and registers it, in drawing order.
    virtual void OnInitControls() = 0;

    // The control is drawn after those registered before it.
    void RegisterTranslucentWnd(CTranslucentWnd* pWnd);
    // Composes the whole surface anew and pushes it whole, shown or not.
    void RenderLayeredWindow();
    // Draws what the control changed, when it can reach the screen: while the
    // window is hidden, or the change lies under a child window of the
    // companion (the page it carries), it is drawn just before it would show.
    void OnRenderRequest(CTranslucentWnd* pSender) override;

    // Draws the background at the origin and every visible registered control
    // over it onto hDC, which holds a cleared 32-bit surface of the background's size.
    void ComposeSurface(HDC hDC);

    // Surfaces pushed to the window so far, whole or in part.
    unsigned GetRenderCount() const { return m_nRenderCount; }
    // Keeps a copy of the surface after every push from now on (a copy per
    // render, so off unless someone needs to see exactly what was pushed).
    void KeepPushedSurface(bool bKeep) { m_bKeepPushedSurface = bKeep; }
    // The last kept surface: premultiplied 0xAARRGGBB values, top row first.
    const std::vector<DWORD>& GetPushedSurface() const { return m_pushedSurface; }
    // The rectangle the last push told the system had changed; the whole
    // surface for a whole push.
    const RECT& GetLastPushedRect() const { return m_rcLastPush; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    std::unique_ptr<CStandardDialog> m_pStandardDlg;
    BLENDFUNCTION m_blend;
    std::unique_ptr<Gdiplus::Bitmap> m_pBackground;
    bool m_bDragMove;
    bool m_bCenterWindow;
    bool m_bRenderSuppressed;
    std::list<CTranslucentWnd*> m_translucentWnds;

private:
    enum RenderCondition : unsigned {
        kWhenSeen = 0,
        kEvenIfHidden = 1,   // the window is about to appear
        kEvenIfCovered = 2,  // what covers the change is about to go
    };

    int BackgroundWidth() const;
    int BackgroundHeight() const;
    LRESULT OnCreate(const CREATESTRUCTW* pCreate);
    void OnCompanionHiding();
    void PushAgainOnShow();
    // The control's window rectangle in this dialog's client coordinates.
    RECT ControlRect(const CTranslucentWnd* pWnd) const;
    // Composes and pushes the part changed since the last push, when it can
    // reach the screen under `condition`.
    void RenderChanges(unsigned condition);
    bool IsCoveredByCompanion(const RECT& rc) const;
    // Grows rc until every visible control it touches lies wholly inside.
    RECT TakeInWholeControls(RECT rc) const;
    // Composes rc (the whole surface when it is) and pushes it.
    void ComposeAndPush(const RECT& rc);
    void KeepSurfaceCopy();

    CLayeredSurface m_surface;
    // Where each control was last drawn, so that moving it erases it there.
    std::unordered_map<const CTranslucentWnd*, RECT> m_drawnRects;
    // What changed since the last push and is not yet on the window.
    RECT m_rcChanged;
    RECT m_rcLastPush;
    unsigned m_nRenderCount;
    bool m_bKeepPushedSurface;
    std::vector<DWORD> m_pushedSurface;
};
