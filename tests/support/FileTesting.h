// Small files for the tests of what the program keeps on the disk, and the
// Linux machine's programs run from a test, waited for by what they do.
#pragma once

#include "framework/Handles.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>

// A new file at path holding text, or a failure of the running test.
void WriteText(const std::wstring& path, const std::string& text);
// The first 256 bytes of a file; empty for one that cannot be read.
std::string ReadText(const std::wstring& path);
std::wstring Widen(const std::string& text);
// Runs a host program and waits until `done` holds: Wine gives no handle to wait on.
::testing::AssertionResult OnTheHost(const std::wstring& command, const std::function<bool()>& done);

// A handle another program holds on a file, with the sharing it grants,
// until it lets go.
class HeldFile {
public:
    HeldFile(const std::wstring& path, DWORD share)
        : m_file(::CreateFileW(path.c_str(), GENERIC_READ, share, nullptr, OPEN_EXISTING, 0, nullptr))
    {
    }
    bool IsHeld() const { return m_file.ok(); }

private:
    ScopedHandle m_file;
};
