// The full path of the running program, and the parts of a path.
#pragma once

#include <string>

// Empty when the system cannot tell; never cut short, however long the path.
std::wstring GetExecutablePath();
// The text after the last backslash, or else after the last slash, or else the whole path.
std::wstring GetFileNamePart(const std::wstring& path);
// The text before the last backslash, or else before the last slash, or else empty.
std::wstring GetDirectoryPart(const std::wstring& path);
