// The IUnknown of the COM objects the program makes itself: the reference
// count and a QueryInterface that answers exactly the interfaces listed.
//
//   class CSite : public ComObject<IOleClientSite, IOleInPlaceSite,
//                                  ComAlias<IOleWindow, IOleInPlaceSite>> { ... };
//
// Each listed interface is a base of the object and is answered as itself;
// IUnknown is answered through the first. A ComAlias answers one more
// interface through a listed one: a base interface that several listed ones
// share (IOleWindow), or a dispinterface whose calls come through IDispatch.
// Anything else is E_NOINTERFACE.
//
// An object starts with one reference, its creator's (hand it to a ComPtr),
// and deletes itself when the last goes; the count is safe from any thread,
// because the system may call from one of its own. The destructor is virtual
// and protected: only the last Release deletes.
#pragma once

#include <windows.h>
#include <unknwn.h>

// Answers Alias's interface id with the object's Through, one of the listed
// interfaces. An entry of the list only: no base.
template <typename Alias, typename Through>
struct ComAlias {};

namespace com_object_detail {

template <typename Entry>
struct EntryTraits {
    using Answered = Entry;
    using Through = Entry;
    static constexpr bool kIsAlias = false;
};

template <typename Alias, typename Through_>
struct EntryTraits<ComAlias<Alias, Through_>> {
    using Answered = Alias;
    using Through = Through_;
    static constexpr bool kIsAlias = true;
};

template <typename First, typename...>
struct FirstOf {
    using Type = First;
};

}  // namespace com_object_detail

template <typename... Entries>
class ComObject : public Entries... {
    using First = typename com_object_detail::FirstOf<Entries...>::Type;
    static_assert(!com_object_detail::EntryTraits<First>::kIsAlias,
                  "IUnknown is answered through the first entry, which must be an interface of the object");

public:
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override
    {
        if (!ppv)
            return E_POINTER;
        *ppv = nullptr;
        if (IsEqualIID(riid, __uuidof(IUnknown)))
            *ppv = static_cast<IUnknown*>(static_cast<First*>(this));
        else
            (void)((*ppv = Answer<Entries>(riid)) || ...);
        if (!*ppv)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(::InterlockedIncrement(&m_cRef)); }

    ULONG STDMETHODCALLTYPE Release() override
    {
        const LONG cRef = ::InterlockedDecrement(&m_cRef);
        if (cRef == 0)
            delete this;
        return static_cast<ULONG>(cRef);
    }

protected:
    ComObject() : m_cRef(1) {}
    virtual ~ComObject() = default;

private:
    template <typename Entry>
    void* Answer(REFIID riid)
    {
        using Traits = com_object_detail::EntryTraits<Entry>;
        if (!IsEqualIID(riid, __uuidof(typename Traits::Answered)))
            return nullptr;
        return static_cast<typename Traits::Through*>(this);
    }

    LONG volatile m_cRef;
};
