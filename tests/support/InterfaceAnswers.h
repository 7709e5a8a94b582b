// What a COM object answers to QueryInterface, checked against a table: each
// row an interface and the pointer it must come back as, or null where the
// object must refuse it (E_NOINTERFACE, and null in the out-parameter).
#pragma once

#include <windows.h>
#include <unknwn.h>

#include <gtest/gtest.h>

#include <vector>

struct InterfaceAnswer {
    const IID* iid;
    const char* name;
    const void* answer;
};

// Every row asked in turn; each failure names the row's interface.
void ExpectInterfaceAnswers(IUnknown* pObject, const std::vector<InterfaceAnswer>& answers);
