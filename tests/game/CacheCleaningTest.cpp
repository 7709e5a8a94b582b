// Cleaning the browser component's cache: URL cache entries other than
// cookies, and a folder tree emptied without following links out of it.
#include "game/CacheCleaning.h"
#include "game/UrlCache.h"
#include "support/HostSide.h"

#include <gtest/gtest.h>

#include <wininet.h>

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
    void TearDown() override { RemoveTree(root); }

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
    std::wstring MakeFile(const std::wstring& relative, DWORD attributes = FILE_ATTRIBUTE_NORMAL)
    {
        const std::wstring full = root + L"\\" + relative;
        HANDLE hFile = ::CreateFileW(full.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, attributes, nullptr);
        if (hFile != INVALID_HANDLE_VALUE)
            ::CloseHandle(hFile);
        return full;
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

// A symbolic link to a folder. Wine's own link creation reports success and
// makes nothing, so there the host makes the link; its process cannot be
// waited for, so the link is.
::testing::AssertionResult MakeFolderLink(const std::wstring& target, const std::wstring& link)
{
    if (!RunningUnderWine()) {
        if (::CreateSymbolicLinkW(link.c_str(), target.c_str(),
                                  SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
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
        const ::testing::AssertionResult linked = MakeFolderLink(outside, cache + L"\\link");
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

}  // namespace
