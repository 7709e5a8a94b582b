// Cleaning the browser component's cache: URL cache entries other than
// cookies, and a folder tree emptied without following links out of it.
#include "game/CacheCleaning.h"
#include "game/UrlCache.h"
#include "support/HostSide.h"

#include <gtest/gtest.h>

#include <wininet.h>

#include <iterator>
#include <string>
#include <vector>

namespace {

bool CommitEntry(const std::wstring& url, DWORD type, const wchar_t* extension)
{
    wchar_t file[MAX_PATH] = {};
    if (!::CreateUrlCacheEntryW(url.c_str(), 0, extension, file, 0))
        return false;
    HANDLE hFile = ::CreateFileW(file, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (hFile == INVALID_HANDLE_VALUE)
        return false;
    DWORD written = 0;
    ::WriteFile(hFile, "content", 7, &written, nullptr);
    ::CloseHandle(hFile);
    const FILETIME never{};
    return ::CommitUrlCacheEntryW(url.c_str(), file, never, never, type, nullptr, 0, nullptr, nullptr) != FALSE;
}

bool InUrlCache(const std::wstring& url)
{
    DWORD size = 0;
    ::GetUrlCacheEntryInfoW(url.c_str(), nullptr, &size);
    return ::GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

TEST(UrlCacheTest, EverythingButCookiesGoes)
{
    const std::wstring page = L"http://127.0.0.1/clean/index.html";
    const std::wstring image = L"http://127.0.0.1/clean/hero.png";
    const std::wstring cookie = L"Cookie:player@127.0.0.1/";
    ASSERT_TRUE(CommitEntry(page, NORMAL_CACHE_ENTRY, L"html"));
    ASSERT_TRUE(CommitEntry(image, NORMAL_CACHE_ENTRY, L"png"));
    ASSERT_TRUE(CommitEntry(cookie, COOKIE_CACHE_ENTRY, L"txt"));
    ASSERT_TRUE(InUrlCache(page));

    EXPECT_TRUE(ClearUrlCache());
    EXPECT_FALSE(InUrlCache(page));
    EXPECT_FALSE(InUrlCache(image));
    EXPECT_TRUE(InUrlCache(cookie));

    // Again: only the cookie is left to walk over, and it stays.
    ClearUrlCache();
    EXPECT_TRUE(InUrlCache(cookie));
}

// A scratch folder under the temporary folder, removed again afterwards.
class FolderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH] = {};
        ASSERT_GT(::GetTempPathW(MAX_PATH, temp), 0u);
        root = std::wstring(temp) + L"qelmarch-clean-" + std::to_wstring(::GetCurrentProcessId());
        ASSERT_TRUE(::CreateDirectoryW(root.c_str(), nullptr));
    }
    void TearDown() override
    {
        // Under Wine every removal by name follows a host's link, so a link
        // left behind would take its target first and then hold the folder:
        // the host removes the scratch tree, links as links.
        const std::string hostRoot = HostPath(root);
        if (RunningUnderWine() && !hostRoot.empty() &&
            StartHostCommand(L"/bin/rm -rf " + std::wstring(hostRoot.begin(), hostRoot.end()))) {
            for (int i = 0; i < 100 && ::GetFileAttributesW(root.c_str()) != INVALID_FILE_ATTRIBUTES; ++i)
                ::Sleep(50);
            return;
        }
        RemoveTree(root);
    }

    static void RemoveTree(const std::wstring& folder)
    {
        WIN32_FIND_DATAW found{};
        HANDLE hFind = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (hFind != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                const std::wstring full = folder + L"\\" + name;
                ::SetFileAttributesW(full.c_str(), FILE_ATTRIBUTE_NORMAL);
                if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
                    !(found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                    RemoveTree(full);
                else if (!::DeleteFileW(full.c_str()))
                    ::RemoveDirectoryW(full.c_str());
            } while (::FindNextFileW(hFind, &found));
            ::FindClose(hFind);
        }
        ::RemoveDirectoryW(folder.c_str());
    }

    std::wstring MakeFolder(const std::wstring& relative)
    {
        const std::wstring full = root + L"\\" + relative;
        ::CreateDirectoryW(full.c_str(), nullptr);
        return full;
    }
    std::wstring MakeFile(const std::wstring& relative, DWORD attributes = FILE_ATTRIBUTE_NORMAL,
                          const std::string& content = std::string())
    {
        const std::wstring full = root + L"\\" + relative;
        HANDLE hFile = ::CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
        if (hFile != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            if (!content.empty())
                ::WriteFile(hFile, content.data(), static_cast<DWORD>(content.size()), &written, nullptr);
            ::CloseHandle(hFile);
        }
        return full;
    }
    std::string Content(const std::wstring& relative) const
    {
        HANDLE hFile = ::CreateFileW((root + L"\\" + relative).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                     OPEN_EXISTING, 0, nullptr);
        if (hFile == INVALID_HANDLE_VALUE)
            return "(missing)";
        char buffer[256] = {};
        DWORD read = 0;
        ::ReadFile(hFile, buffer, sizeof(buffer), &read, nullptr);
        ::CloseHandle(hFile);
        return std::string(buffer, read);
    }
    DWORD Attributes(const std::wstring& relative) const
    {
        return ::GetFileAttributesW((root + L"\\" + relative).c_str());
    }
    bool Exists(const std::wstring& relative) const
    {
        return ::GetFileAttributesW((root + L"\\" + relative).c_str()) != INVALID_FILE_ATTRIBUTES;
    }

    std::wstring root;
};

TEST_F(FolderTest, EmptiesTheTreeDepthFirstAndKeepsDesktopIni)
{
    MakeFolder(L"a");
    MakeFolder(L"a\\b");
    MakeFolder(L"a\\b\\c");
    MakeFolder(L"d");
    MakeFolder(L"e");
    for (const wchar_t* file : {L"top.dat", L"a\\one.dat", L"a\\b\\two.dat", L"a\\b\\c\\three.dat", L"d\\four.dat"})
        MakeFile(file);
    MakeFile(L"a\\b\\locked.dat", FILE_ATTRIBUTE_READONLY);
    MakeFile(L"desktop.ini");
    MakeFile(L"d\\Desktop.INI");
    MakeFolder(L"e\\DESKTOP.ini");
    MakeFile(L"e\\DESKTOP.ini\\inside.dat");

    EXPECT_TRUE(DeleteFolderContents(root));

    EXPECT_TRUE(Exists(L""));
    for (const wchar_t* gone : {L"top.dat", L"a", L"a\\b\\locked.dat"})
        EXPECT_FALSE(Exists(gone)) << gone;
    // Each "desktop.ini", whatever its case, stays, and so does its folder.
    for (const wchar_t* kept : {L"desktop.ini", L"d\\Desktop.INI", L"e\\DESKTOP.ini\\inside.dat"})
        EXPECT_TRUE(Exists(kept)) << kept;
    EXPECT_FALSE(Exists(L"d\\four.dat"));

    // A second run finds nothing more to do.
    EXPECT_TRUE(DeleteFolderContents(root));
    EXPECT_TRUE(Exists(L"desktop.ini"));
}

TEST_F(FolderTest, FolderThatCannotBeListedIsReportedAndNothingElseIsTouched)
{
    MakeFile(L"keep.dat");
    EXPECT_FALSE(DeleteFolderContents(root + L"\\gone"));
    // Without a folder the pattern would name the drive's root.
    EXPECT_FALSE(DeleteFolderContents(L""));
    EXPECT_TRUE(Exists(L"keep.dat"));
}

// A symbolic link to a folder or a file. Wine's own link creation reports
// success and makes nothing, so there the host makes the link; its process
// cannot be waited for, so the link is.
::testing::AssertionResult MakeSymbolicLink(const std::wstring& target, const std::wstring& link, bool toFolder)
{
    if (!RunningUnderWine()) {
        if (::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                  (toFolder ? SYMBOLIC_LINK_FLAG_DIRECTORY : 0) |
                                      SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "CreateSymbolicLinkW failed with " << ::GetLastError();
    }
    const std::string hostTarget = HostPath(target);
    const std::string hostLink = HostPath(link);
    if (hostTarget.empty() || hostLink.empty())
        return ::testing::AssertionFailure() << "no host path";
    if (!StartHostCommand(L"/bin/ln -s " + std::wstring(hostTarget.begin(), hostTarget.end()) + L" " +
                          std::wstring(hostLink.begin(), hostLink.end())))
        return ::testing::AssertionFailure() << "/bin/ln could not be started";
    for (int i = 0; i < 100; ++i) {
        if (::GetFileAttributesW(link.c_str()) != INVALID_FILE_ATTRIBUTES)
            return ::testing::AssertionSuccess();
        ::Sleep(50);
    }
    return ::testing::AssertionFailure() << "the host made no link";
}

class LinkTest : public FolderTest {
protected:
    // The cache with some junk and a link in it to a folder outside.
    void MakeCacheWithLinkTo(const std::wstring& outside)
    {
        cache = MakeFolder(L"cache");
        MakeFile(L"cache\\junk.dat");
        const ::testing::AssertionResult linked = MakeSymbolicLink(outside, cache + L"\\link", true);
        // Natively, making a link takes a privilege the account may not hold;
        // under Wine the host makes it, so it has to be there.
        if (!linked && !RunningUnderWine())
            GTEST_SKIP() << "no symbolic link could be made: " << linked.message();
        ASSERT_TRUE(linked);
        ASSERT_NE(::GetFileAttributesW((cache + L"\\link").c_str()) & FILE_ATTRIBUTE_REPARSE_POINT, 0u);
    }

    std::wstring cache;
};

TEST_F(LinkTest, WhatALinkToAFolderPointsToStays)
{
    const std::wstring outside = MakeFolder(L"outside");
    MakeFile(L"outside\\precious.dat");
    MakeFolder(L"outside\\nested");
    MakeFile(L"outside\\nested\\also.dat");
    MakeCacheWithLinkTo(outside);
    if (IsSkipped() || HasFatalFailure())
        return;

    EXPECT_TRUE(DeleteFolderContents(cache));

    EXPECT_FALSE(Exists(L"cache\\junk.dat"));
    EXPECT_TRUE(Exists(L"outside\\precious.dat"));
    EXPECT_TRUE(Exists(L"outside\\nested\\also.dat"));
}

// Wine resolves a host's link to a folder for removal: RemoveDirectoryW works
// on the folder it points to (a full one, as here, stays) and no file call
// removes the link itself.
TEST_F(LinkTest, ALinkToAFolderGoesItself)
{
    if (RunningUnderWine())
        GTEST_SKIP() << "Wine cannot remove a link to a folder; that the link itself goes is checked on Windows";
    const std::wstring outside = MakeFolder(L"outside");
    MakeFile(L"outside\\precious.dat");
    MakeCacheWithLinkTo(outside);
    if (IsSkipped() || HasFatalFailure())
        return;

    EXPECT_TRUE(DeleteFolderContents(cache));

    EXPECT_FALSE(Exists(L"cache\\link")) << "the link itself stays";
    EXPECT_TRUE(Exists(L"outside\\precious.dat"));
}

// Under Wine, RemoveDirectoryW on a host's link to a folder removes the folder
// it points to when that is empty.
TEST_F(LinkTest, AnEmptyFolderALinkPointsToStays)
{
    const std::wstring outside = MakeFolder(L"outside");
    MakeCacheWithLinkTo(outside);
    if (IsSkipped() || HasFatalFailure())
        return;

    EXPECT_TRUE(DeleteFolderContents(cache));

    EXPECT_FALSE(Exists(L"cache\\junk.dat"));
    EXPECT_TRUE(Exists(L"outside"));
    // Wine offers no call that removes the link alone; on Windows it goes.
    EXPECT_EQ(Exists(L"cache\\link"), RunningUnderWine());
}

// A player who moved the cache to another drive left a link in its place:
// the cleaning follows that one link and empties the folder where it is.
TEST_F(FolderTest, ACacheFolderBehindALinkIsEmptiedWhereItIs)
{
    MakeFolder(L"moved");
    MakeFolder(L"moved\\sub");
    MakeFile(L"moved\\top.dat");
    MakeFile(L"moved\\sub\\deep.dat");
    const ::testing::AssertionResult linked = MakeSymbolicLink(root + L"\\moved", root + L"\\cache", true);
    if (!linked && !RunningUnderWine())
        GTEST_SKIP() << "no symbolic link could be made: " << linked.message();
    ASSERT_TRUE(linked);

    EXPECT_TRUE(DeleteFolderContents(root + L"\\cache"));

    for (const wchar_t* gone : {L"moved\\top.dat", L"moved\\sub"})
        EXPECT_FALSE(Exists(gone)) << gone;
    EXPECT_TRUE(Exists(L"moved"));
}

// Every kind of link to a file outside the cache the player's machine can
// hold, each target with content of its own, some read-only.
struct FileLinkCase {
    const wchar_t* name;
    bool symbolic;  // else a hard link: a second name of the file itself
    bool readOnly;
};
constexpr FileLinkCase kFileLinks[] = {
    {L"symbolic.dat", true, false},
    {L"symbolic-readonly.dat", true, true},
    {L"hard.dat", false, false},
    {L"hard-readonly.dat", false, true},
};

TEST_F(FolderTest, LinksToFilesOutsideGoAsLinksAndTheirTargetsStayAsTheyWere)
{
    const std::wstring cache = MakeFolder(L"cache");
    MakeFolder(L"cache\\sub");
    MakeFile(L"cache\\junk.dat", FILE_ATTRIBUTE_NORMAL, "junk");
    MakeFile(L"cache\\locked.dat", FILE_ATTRIBUTE_READONLY, "junk");
    MakeFile(L"cache\\sub\\deep.dat", FILE_ATTRIBUTE_NORMAL, "junk");
    MakeFolder(L"outside");
    std::vector<DWORD> attributesBefore;
    bool symbolicLinksMade = true;
    for (const FileLinkCase& link : kFileLinks) {
        const std::wstring target = MakeFile(std::wstring(L"outside\\") + link.name,
                                              link.readOnly ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_NORMAL,
                                              "precious");
        attributesBefore.push_back(Attributes(std::wstring(L"outside\\") + link.name));
        const std::wstring name = cache + L"\\" + link.name;
        if (link.symbolic) {
            const ::testing::AssertionResult linked = MakeSymbolicLink(target, name, false);
            // Natively, making a link takes a privilege the account may not
            // hold; under Wine the host makes it, so it has to be there.
            if (!linked && !RunningUnderWine()) {
                symbolicLinksMade = false;
                continue;
            }
            ASSERT_TRUE(linked) << link.name;
        } else {
            ASSERT_TRUE(::CreateHardLinkW(name.c_str(), target.c_str(), nullptr)) << link.name;
        }
    }

    EXPECT_TRUE(DeleteFolderContents(cache));

    for (const wchar_t* gone : {L"cache\\junk.dat", L"cache\\locked.dat", L"cache\\sub"})
        EXPECT_FALSE(Exists(gone)) << gone;
    for (size_t i = 0; i < std::size(kFileLinks); ++i) {
        const FileLinkCase& link = kFileLinks[i];
        const std::wstring target = std::wstring(L"outside\\") + link.name;
        EXPECT_EQ(Content(target), "precious") << link.name;
        EXPECT_EQ(Attributes(target), attributesBefore[i]) << link.name;
        if (link.symbolic && !symbolicLinksMade)
            continue;
        const std::wstring name = std::wstring(L"cache\\") + link.name;
        // The one name of a read-only file goes only where the system removes
        // it regardless of the attribute, which Wine does not.
        if (!link.symbolic && link.readOnly) {
            if (RunningUnderWine()) {
                EXPECT_EQ(Attributes(name), attributesBefore[i]) << link.name;
            }
        } else {
            EXPECT_FALSE(Exists(name)) << link.name << " is still in the cache";
        }
    }
    if (!symbolicLinksMade)
        GTEST_SKIP() << "no symbolic link could be made; the hard links were checked";
}

}  // namespace
