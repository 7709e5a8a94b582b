// The full path of the running program.
#pragma once

#include <string>

// Empty when the system cannot tell; never cut short, however long the path.
std::wstring GetExecutablePath();
