// The Linux machine under Wine, seen from a test: whether there is one, its
// path for a path of this process, and its programs, started from here.
#pragma once

#include <windows.h>

#include <string>

bool RunningUnderWine();
// Empty when not under Wine or when the path has no host path.
std::string HostPath(const std::wstring& path);
// Starts a host program (an absolute host path and its arguments, as one
// command line) without waiting for it. Wine does not give such a program
// a process handle that can be waited on: whoever needs its end has to see
// what it does.
bool StartHostCommand(const std::wstring& commandLine);
