#include "support/InterfaceAnswers.h"

void ExpectInterfaceAnswers(IUnknown* pObject, const std::vector<InterfaceAnswer>& answers)
{
    ASSERT_NE(nullptr, pObject);
    for (const InterfaceAnswer& row : answers) {
        void* pv = reinterpret_cast<void*>(1);
        const HRESULT hr = pObject->QueryInterface(*row.iid, &pv);
        EXPECT_EQ(row.answer ? S_OK : E_NOINTERFACE, hr) << row.name;
        EXPECT_EQ(row.answer, pv) << row.name;
        if (SUCCEEDED(hr) && pv)
            static_cast<IUnknown*>(pv)->Release();
    }
    void** const noSlot = nullptr;
    EXPECT_EQ(E_POINTER, pObject->QueryInterface(IID_IUnknown, noSlot));
}
