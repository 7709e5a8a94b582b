// A dialog whose whole look is a PNG background with per-pixel alpha and the
// translucent controls drawn over it, pushed to a layered window. Real child
// windows that must be seen live in a colour-keyed companion dialog that this
// dialog keeps exactly over its client area.
#pragma once

#include "framework/Dialog.h"
#include "framework/Dpi.h"
#include "translucent/LayeredRenderer.h"
#include "translucent/RenderListener.h"
#include "translucent/StandardDialog.h"
#include "translucent/TranslucentWnd.h"

#include <objidl.h>
#include <gdiplus.h>

#include <list>
#include <memory>

class CTranslucentDialog : public CDialog, public IRenderListener {
public:
    // The background, drawn for a window at backgroundDpi, and its size
    // becomes the window's size. A window that opens at another DPI, or
    // without a background, asks CreateBackground for its own.
    CTranslucentDialog(UINT nIDTemplate, std::unique_ptr<Gdiplus::Bitmap> pBackground,
                       UINT backgroundDpi = kDefaultDpi);
    ~CTranslucentDialog() override;

    BOOL OnInitDialog() override;
    // Returns a new companion constructed with its template and this dialog as
    // parent, window not yet created; or null for none. Called once per
    // window: as the message loop next runs after the window's first push,
    // or before that when StandardDialog is asked for it.
    virtual std::unique_ptr<CStandardDialog> CreateStandardDialog() = 0;
    // Places what lies inside the companion for a window at dpi: once the
    // companion is made, and again whenever the window's DPI changes.
    virtual void LayOutStandardDialog(UINT dpi) {}
    // The companion, made now if it was not yet; null for none.
    CStandardDialog* StandardDialog();
    // Runs once per window, as the message loop next runs after the
    // window's first push (before the companion is made): for whatever the
    // first frame does not need. The message that runs it is posted with
    // that push, and the loop takes posted messages before input, so what it
    // makes is there for any click or key the player gave meanwhile.
    virtual void OnFirstFrameShown() {}
    // The message posted with the first push; 0 where it could not be had.
    // The window acts on the first that follows its own post and on no other.
    static UINT FirstFrameShownMessage();
    // Registers each control, in drawing order.
    virtual void OnInitControls() = 0;
    // Gives each control its images, fonts and place for a window at dpi:
    // once after OnInitControls, and again whenever the window's DPI changes.
    virtual void LayOutControls(UINT dpi) {}
    // The background for a window at dpi, asked when the window is created
    // and whenever its DPI changes; null keeps the one it has.
    virtual std::unique_ptr<Gdiplus::Bitmap> CreateBackground(UINT dpi) { return nullptr; }
    // The size CreateBackground(dpi) will give, where it is known before the
    // picture is made; 0 x 0 where it is not. A window created without its
    // background is placed by this size and asks for the picture only just
    // before it draws its first frame, so that its creation and the making
    // of the picture need not wait for each other.
    virtual SIZE BackgroundSizeAhead(UINT dpi) { return SIZE{}; }
    // Starts making the window's surface for a background of that size on
    // another thread, from before the window exists: a dialog that knows the
    // size its first background will have. Where the window's background
    // comes out another size, that surface is dropped and another made.
    void MakeSurfaceAhead(SIZE size) { m_renderer.MakeSurfaceAhead(size.cx, size.cy); }

    // The control is drawn after those registered before it.
    void RegisterTranslucentWnd(CTranslucentWnd* pWnd);
    // Composes the whole surface anew and pushes it whole, shown or not.
    void RenderLayeredWindow();
    // Draws what the control changed, and whatever else moved, while the
    // window can be seen; while it is hidden or minimised the changes wait
    // until just before it shows again. While rendering is suppressed the
    // changes are only remembered.
    void OnRenderRequest(CTranslucentWnd* pSender) override;

    // What draws and pushes the window's pixels, for those who check them.
    CLayeredRenderer& Renderer() { return m_renderer; }
    const CLayeredRenderer& Renderer() const { return m_renderer; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    LRESULT OnCreate(const CREATESTRUCTW* pCreate) override;
    bool OnDestroy() override;
    // A drag-movable window moves with the button held anywhere on it.
    bool OnLButtonDown(UINT flags, const POINT& pt) override;
    // Draws and lays the window out for dpi, at the skin's size whatever
    // size the system suggests, its corner at the suggested one.
    void OnDpiChanged(UINT dpi, const RECT& rcSuggested) override;

    std::unique_ptr<CStandardDialog> m_pStandardDlg;
    BLENDFUNCTION m_blend;
    std::unique_ptr<Gdiplus::Bitmap> m_pBackground;
    bool m_bDragMove;
    bool m_bCenterWindow;
    bool m_bRenderSuppressed;
    std::list<CTranslucentWnd*> m_translucentWnds;

private:
    // Asks CreateBackground for the window's DPI and draws on what it gives.
    void TakeNewBackground();
    // Draws and pushes what changed since the last push: only while the
    // window can be seen, unless it is about to be.
    void RenderChanges(bool bAboutToShow);
    void PushAgainOnShow();
    // Makes the companion over the client area, once.
    void MakeStandardDialog();

    CLayeredRenderer m_renderer;
    // Whether anything was ever pushed to the window. Until then it shows
    // nothing, and its first push is the one that shows it.
    bool m_bPushed;
    // Whether the window's first push posted FirstFrameShownMessage and it
    // has yet to be taken.
    bool m_bFirstFrameShownPending;
    // Whether the window was placed by a size known ahead and has yet to ask
    // for its background.
    bool m_bBackgroundPending;
    // Whether the companion was asked for: it is made once at most.
    bool m_bStandardDlgAsked;
};
