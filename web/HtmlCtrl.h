// A browser view used as an ordinary child control of a dialog: created in
// place of a placeholder control, owned by its dialog object, and showing
// pages without border, scroll bars, help menu or context menu.
#pragma once

#include "framework/HtmlView.h"

class CHtmlCtrl : public CHtmlView {
public:
    CHtmlCtrl();
    ~CHtmlCtrl() override;


    // Replaces the parent's child nID by the control, with the child's id,
    // style and rectangle. FALSE, creating nothing, when there is no such
    // child; otherwise the result of Create.
    BOOL CreateFromPlaceholder(UINT nID, CWnd* pParent);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // The object belongs to its dialog: the window's end does not delete it.
    void PostNcDestroy() override;
    HRESULT OnShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved, IDispatch* pdispReserved) override;
    HRESULT OnGetHostInfo(DOCHOSTUIINFO* pInfo) override;

protected:
    void OnDestroy();
};
