// The program's manifest as built into it: the same resources are linked
// into this test program, so its RT_MANIFEST is the one the program carries.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace {

std::string BuiltManifest()
{
    HRSRC hInfo = ::FindResourceW(nullptr, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    if (!hInfo)
        return {};
    HGLOBAL hData = ::LoadResource(nullptr, hInfo);
    const void* pData = hData ? ::LockResource(hData) : nullptr;
    return pData ? std::string(static_cast<const char*>(pData), ::SizeofResource(nullptr, hInfo)) : std::string();
}

// The text between the first opening tag named `tag` (with its attributes)
// and its closing tag, and the opening tag itself; empty when either is
// missing.
struct Element {
    std::string openingTag;
    std::string content;
};
Element FindElement(const std::string& xml, const std::string& tag, size_t from = 0, size_t to = std::string::npos)
{
    size_t open = xml.find("<" + tag, from);
    // Not a longer name that starts with this one.
    while (open != std::string::npos && xml.find_first_of(" >", open + 1 + tag.size()) != open + 1 + tag.size())
        open = xml.find("<" + tag, open + 1);
    if (open == std::string::npos || open >= to)
        return {};
    const size_t openEnd = xml.find('>', open);
    const size_t close = xml.find("</" + tag + ">", open);
    if (openEnd == std::string::npos || close == std::string::npos || close > to)
        return {};
    return {xml.substr(open, openEnd + 1 - open), xml.substr(openEnd + 1, close - openEnd - 1)};
}

TEST(ManifestTest, DeclaresPerMonitorAwarenessInTheWindowsSettings)
{
    const std::string manifest = BuiltManifest();
    ASSERT_FALSE(manifest.empty());

    const size_t settingsStart = manifest.find("<asmv3:windowsSettings>");
    const size_t settingsEnd = manifest.find("</asmv3:windowsSettings>");
    ASSERT_NE(std::string::npos, settingsStart);
    ASSERT_NE(std::string::npos, settingsEnd);
    const Element application = FindElement(manifest, "asmv3:application");
    EXPECT_NE(std::string::npos, application.openingTag.find("xmlns:asmv3=\"urn:schemas-microsoft-com:asm.v3\""));
    EXPECT_NE(std::string::npos, application.content.find("<asmv3:windowsSettings>"));

    const Element dpiAware = FindElement(manifest, "dpiAware", settingsStart, settingsEnd);
    EXPECT_EQ("true/pm", dpiAware.content);
    EXPECT_NE(std::string::npos,
              dpiAware.openingTag.find("xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\""));

    const Element dpiAwareness = FindElement(manifest, "dpiAwareness", settingsStart, settingsEnd);
    EXPECT_EQ("PerMonitorV2, PerMonitor", dpiAwareness.content);
    EXPECT_NE(std::string::npos,
              dpiAwareness.openingTag.find("xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\""));
}

}  // namespace
