// The IUnknown every COM object of the program shares: it answers what its
// list names, through the interface the list names, and nothing else; it
// counts, and it deletes itself at the last release only.
#include "framework/ComObject.h"
#include "framework/Handles.h"
#include "support/InterfaceAnswers.h"

#include <gtest/gtest.h>

#include <ocidl.h>
#include <oleidl.h>

namespace {

int g_destroyed = 0;

// Two interfaces that share a base (IOleWindow), so one of them must be
// named to answer it.
class TwoWindows : public ComObject<IOleInPlaceSiteWindowless, IOleInPlaceUIWindow,
                                    ComAlias<IOleWindow, IOleInPlaceUIWindow>> {
public:
    TwoWindows() = default;

    // IOleWindow
    HRESULT STDMETHODCALLTYPE GetWindow(HWND*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL) override { return E_NOTIMPL; }
    // IOleInPlaceSite
    HRESULT STDMETHODCALLTYPE CanInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnUIActivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE GetWindowContext(IOleInPlaceFrame**, IOleInPlaceUIWindow**, LPRECT, LPRECT,
                                               LPOLEINPLACEFRAMEINFO) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Scroll(SIZE) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnUIDeactivate(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivate() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DiscardUndoState() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE DeactivateAndUndo() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnPosRectChange(LPCRECT) override { return S_OK; }
    // IOleInPlaceSiteEx
    HRESULT STDMETHODCALLTYPE OnInPlaceActivateEx(BOOL*, DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE OnInPlaceDeactivateEx(BOOL) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE RequestUIActivate() override { return S_OK; }
    // IOleInPlaceSiteWindowless
    HRESULT STDMETHODCALLTYPE CanWindowlessActivate() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE GetCapture() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE SetCapture(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFocus() override { return S_FALSE; }
    HRESULT STDMETHODCALLTYPE SetFocus(BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetDC(LPCRECT, DWORD, HDC*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ReleaseDC(HDC) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InvalidateRect(LPCRECT, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE InvalidateRgn(HRGN, BOOL) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ScrollRect(INT, INT, LPCRECT, LPCRECT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE AdjustRect(LPRECT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE OnDefWindowMessage(UINT, WPARAM, LPARAM, LRESULT*) override { return S_FALSE; }
    // IOleInPlaceUIWindow
    HRESULT STDMETHODCALLTYPE GetBorder(LPRECT) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE RequestBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetBorderSpace(LPCBORDERWIDTHS) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE SetActiveObject(IOleInPlaceActiveObject*, LPCOLESTR) override { return S_OK; }

private:
    ~TwoWindows() override { ++g_destroyed; }
};

TEST(ComObject, AnswersExactlyItsListThroughTheInterfacesItNames)
{
    ComPtr<TwoWindows> object(new TwoWindows());
    auto* const pSite = static_cast<IOleInPlaceSiteWindowless*>(object.get());
    auto* const pUIWindow = static_cast<IOleInPlaceUIWindow*>(object.get());
    ASSERT_NE(static_cast<void*>(pSite), static_cast<void*>(pUIWindow));

    ExpectInterfaceAnswers(pSite, {
                                      {&IID_IUnknown, "IUnknown", pSite},
                                      {&IID_IOleInPlaceSiteWindowless, "IOleInPlaceSiteWindowless", pSite},
                                      {&IID_IOleInPlaceUIWindow, "IOleInPlaceUIWindow", pUIWindow},
                                      {&IID_IOleWindow, "IOleWindow", pUIWindow},
                                      // Bases of a listed interface that the list does not name.
                                      {&IID_IOleInPlaceSite, "IOleInPlaceSite", nullptr},
                                      {&IID_IOleInPlaceSiteEx, "IOleInPlaceSiteEx", nullptr},
                                      {&IID_IOleInPlaceFrame, "IOleInPlaceFrame", nullptr},
                                      {&IID_IDispatch, "IDispatch", nullptr},
                                  });
}

TEST(ComObject, CountsEveryReferenceAndDeletesItselfAtTheLast)
{
    g_destroyed = 0;
    auto* const pObject = new TwoWindows();
    EXPECT_EQ(2u, pObject->AddRef());
    IOleWindow* pWindow = nullptr;
    ASSERT_EQ(S_OK, pObject->QueryInterface(IID_IOleWindow, reinterpret_cast<void**>(&pWindow)));
    EXPECT_EQ(2u, pWindow->Release());
    EXPECT_EQ(1u, pObject->Release());
    EXPECT_EQ(0, g_destroyed);
    EXPECT_EQ(0u, static_cast<IOleInPlaceUIWindow*>(pObject)->Release());
    EXPECT_EQ(1, g_destroyed);
}

}  // namespace
