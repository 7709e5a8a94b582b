// A tiny in-process COM server, as a page's plug-in would be: registered by
// its full path in a folder of its own, beside a library it imports.
#pragma once

#include <windows.h>

// {6B1F2A3C-4D5E-4F60-8192-A3B4C5D6E7F8}
constexpr CLSID CLSID_QelmarchTestPlugin = {
    0x6b1f2a3c, 0x4d5e, 0x4f60, {0x81, 0x92, 0xa3, 0xb4, 0xc5, 0xd6, 0xe7, 0xf8}};
#define QELMARCH_TEST_PLUGIN_CLSID L"{6B1F2A3C-4D5E-4F60-8192-A3B4C5D6E7F8}"

// The folder, beside the test programs, and the two files in it.
#define QELMARCH_TEST_PLUGIN_FOLDER L"plugin"
#define QELMARCH_TEST_PLUGIN_FILE L"qelmarch_test_plugin.dll"
#define QELMARCH_TEST_PLUGIN_HELPER_FILE L"qelmarch_test_plugin_helper.dll"

// What the helper library answers, and so what the plug-in's object needs.
constexpr int kQelmarchTestPluginAnswer = 42;
