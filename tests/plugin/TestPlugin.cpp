// The plug-in: one class whose objects can only be made once the helper
// library beside it has been loaded with it.
#include "TestPlugin.h"

#include <unknwn.h>

// An import, so the loader has to find the helper while it loads this library. If it can't,
// loading fails and DllGetClassObject is never reached.
extern "C" __declspec(dllimport) int QelmarchTestPluginAnswer();

namespace {

// Counts its own references and deletes itself at zero, so it must be made with new. It answers to
// IUnknown alone.
class PluginObject final : public IUnknown {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        if (iid != IID_IUnknown) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = this;
        AddRef();
        return S_OK;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ::InterlockedIncrement(&m_refs); }
    ULONG STDMETHODCALLTYPE Release() override
    {
        // Kept in a local because m_refs is gone once the object has deleted itself.
        const ULONG refs = ::InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }

private:
    LONG m_refs = 1;
};

// Static and never freed: its reference count is left to the module.
class PluginFactory : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        if (iid != IID_IUnknown && iid != IID_IClassFactory) {
            *ppv = nullptr;
            return E_NOINTERFACE;
        }
        *ppv = static_cast<IClassFactory*>(this);
        return S_OK;
    }
    // Fixed answers that track nothing, which is why QueryInterface above hands out the factory
    // without calling AddRef.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* pOuter, REFIID iid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (pOuter)
            return CLASS_E_NOAGGREGATION;
        if (QelmarchTestPluginAnswer() != kQelmarchTestPluginAnswer)
            return E_UNEXPECTED;
        // Born with one reference, held here. A successful QueryInterface makes it two, and
        // Release leaves the caller's one. For a refused iid, Release takes it from one to zero
        // and frees it, with *ppv null.
        auto* pObject = new PluginObject;
        const HRESULT hr = pObject->QueryInterface(iid, ppv);
        pObject->Release();
        return hr;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

PluginFactory g_factory;

}  // namespace

extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID iid, void** ppv)
{
    if (!ppv)
        return E_POINTER;
    *ppv = nullptr;
    // The class is checked first; the factory then decides whether it has the interface asked for.
    if (clsid != CLSID_QelmarchTestPlugin)
        return CLASS_E_CLASSNOTAVAILABLE;
    return g_factory.QueryInterface(iid, ppv);
}

// Stays loaded for the life of the test process.
extern "C" __declspec(dllexport) HRESULT STDAPICALLTYPE DllCanUnloadNow() { return S_FALSE; }
