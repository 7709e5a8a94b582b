// A small file of the program's own in a folder that others can write to:
// what stands at its name or at its temporary name (a leftover, a folder, a
// file another program holds, a host's symbolic link to a file outside) and
// what reading, replacing and removing then do, to the file and to whatever
// a link points to.
#include "sound/RecordFile.h"
#include "support/FileTesting.h"
#include "support/HostSide.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace {

const char kOutsideText[] = "not the program's";

bool Exists(const std::wstring& path) { return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

class RecordFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!RunningUnderWine())
            GTEST_SKIP() << "the links are planted from the host under Wine";
        wchar_t temporary[MAX_PATH] = {};
        ::GetTempPathW(MAX_PATH, temporary);
        folder = std::wstring(temporary) + L"QelmarchRecordFileTest";
        RemoveFolder();
        ASSERT_TRUE(::CreateDirectoryW(folder.c_str(), nullptr));
        ASSERT_TRUE(::CreateDirectoryW(Outside().c_str(), nullptr));
        WriteText(Outside() + L"\\target.txt", kOutsideText);
    }

    void TearDown() override
    {
        if (!folder.empty())
            RemoveFolder();
    }

    // Links and all, the host's way: a removal through Wine would follow them.
    void RemoveFolder()
    {
        if (Exists(folder)) {
            EXPECT_TRUE(OnTheHost(L"/bin/rm -rf " + Widen(HostPath(folder)), [&] { return !Exists(folder); }));
        }
    }

    std::wstring In(const wchar_t* name) const { return folder + L"\\" + name; }
    std::wstring Outside() const { return In(L"outside"); }
    std::wstring OutsideFile() const { return Outside() + L"\\target.txt"; }

    void LinkToOutside(const std::wstring& link)
    {
        ASSERT_TRUE(OnTheHost(L"/bin/ln -s " + Widen(HostPath(OutsideFile())) + L" " + Widen(HostPath(link)),
                              [&] { return Exists(link); }));
    }
    // Wine does not list a link to nothing: it is made to a file that then goes.
    void LinkToNowhere(const std::wstring& link)
    {
        const std::wstring soonGone = In(L"soon-gone.txt");
        WriteText(soonGone, "gone");
        ASSERT_TRUE(OnTheHost(L"/bin/ln -s " + Widen(HostPath(soonGone)) + L" " + Widen(HostPath(link)),
                              [&] { return Exists(link); }));
        ASSERT_TRUE(OnTheHost(L"/bin/rm " + Widen(HostPath(soonGone)), [&] { return !Exists(link); }));
    }

    void ExpectOutsideUntouched()
    {
        EXPECT_EQ(kOutsideText, ReadText(OutsideFile())) << "written, moved or removed through a link";
    }

    std::wstring folder;
};

TEST_F(RecordFileTest, ReplacingWritesANewFileWhateverStandsAtTheTemporaryNameAndNeverThroughALink)
{
    const std::wstring path = In(L"record.txt");
    const std::wstring temporary = path + L".new";
    struct Case {
        const char* name;
        std::function<void()> plant;
        bool replaced;
        // What is seen at the temporary name afterwards (Wine shows no link to nothing).
        bool temporarySeen;
    };
    const Case cases[] = {
        {"nothing", [] {}, true, false},
        {"a run's leftover", [&] { WriteText(temporary, "half a rec"); }, true, false},
        {"a read-only leftover",
         [&] {
             WriteText(temporary, "half a rec");
             ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_READONLY);
         },
         true, false},
        {"an empty folder", [&] { ::CreateDirectoryW(temporary.c_str(), nullptr); }, true, false},
        {"a folder with a file in it",
         [&] {
             ::CreateDirectoryW(temporary.c_str(), nullptr);
             WriteText(temporary + L"\\kept.txt", "kept");
         },
         false, true},
        {"a link to a file outside", [&] { LinkToOutside(temporary); }, false, true},
        {"a link to nothing", [&] { LinkToNowhere(temporary); }, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteText(path, "old");
        c.plant();
        if (::testing::Test::HasFatalFailure())
            return;

        EXPECT_EQ(c.replaced, CRecordFile(path).Replace("new"));

        EXPECT_EQ(c.replaced ? "new" : "old", ReadText(path));
        ExpectOutsideUntouched();
        const DWORD attributes = ::GetFileAttributesW(path.c_str());
        EXPECT_EQ(0u, attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY));
        WIN32_FIND_DATAW found{};
        const HANDLE hFind = ::FindFirstFileW(temporary.c_str(), &found);
        EXPECT_EQ(c.temporarySeen, hFind != INVALID_HANDLE_VALUE);
        if (hFind != INVALID_HANDLE_VALUE)
            ::FindClose(hFind);
        if (c.temporarySeen && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
            EXPECT_EQ("kept", ReadText(temporary + L"\\kept.txt"));
        }
        RemoveFolder();
        SetUp();
    }
}

TEST_F(RecordFileTest, ALinkAtTheNameIsReplacedAsANameAndNeitherReadNorRemoved)
{
    const std::wstring path = In(L"record.txt");
    LinkToOutside(path);
    std::string bytes;
    EXPECT_EQ(CRecordFile::Found::kUnreadable, CRecordFile(path).Read(1024, &bytes)) << bytes;
    EXPECT_FALSE(CRecordFile::Remove(path));
    EXPECT_TRUE(Exists(path));
    ExpectOutsideUntouched();

    EXPECT_TRUE(CRecordFile(path).Replace("new"));
    EXPECT_EQ("new", ReadText(path));
    ExpectOutsideUntouched();
    EXPECT_EQ(CRecordFile::Found::kRead, CRecordFile(path).Read(1024, &bytes));
    EXPECT_EQ("new", bytes);
    EXPECT_TRUE(CRecordFile::Remove(path));
    EXPECT_FALSE(Exists(path));
    ExpectOutsideUntouched();
}

TEST_F(RecordFileTest, RemovingTakesReadOnlyFilesAndEmptyFoldersAndLeavesWhatOthersHold)
{
    const std::wstring path = In(L"record.txt");
    struct Case {
        const char* name;
        std::function<void()> plant;
        // Sharing for a handle another program holds meanwhile; none when 0xFFFFFFFF.
        DWORD heldWithSharing;
        bool removed;
        CRecordFile::Found read;
    };
    const auto file = [&] { WriteText(path, "rec"); };
    const DWORD notHeld = 0xFFFFFFFF;
    const Case cases[] = {
        {"nothing", [] {}, notHeld, true, CRecordFile::Found::kNothing},
        {"a file", file, notHeld, true, CRecordFile::Found::kRead},
        {"a read-only file",
         [&] {
             file();
             ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN);
         },
         notHeld, true, CRecordFile::Found::kRead},
        {"an empty folder", [&] { ::CreateDirectoryW(path.c_str(), nullptr); }, notHeld, true,
         CRecordFile::Found::kUnreadable},
        {"a folder with a file in it",
         [&] {
             ::CreateDirectoryW(path.c_str(), nullptr);
             WriteText(path + L"\\kept.txt", "kept");
         },
         notHeld, false, CRecordFile::Found::kUnreadable},
        {"a file held, read shared", file, FILE_SHARE_READ, false, CRecordFile::Found::kRead},
        {"a file held, nothing shared", file, 0, false, CRecordFile::Found::kLocked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.plant();
        {
            std::unique_ptr<HeldFile> held;
            if (c.heldWithSharing != notHeld) {
                held = std::make_unique<HeldFile>(path, c.heldWithSharing);
                ASSERT_TRUE(held->IsHeld());
            }
            std::string bytes;
            EXPECT_EQ(c.read, CRecordFile(path).Read(1024, &bytes));
            EXPECT_EQ(c.read == CRecordFile::Found::kRead ? "rec" : "", bytes);
            EXPECT_EQ(c.removed, CRecordFile::Remove(path));
        }
        EXPECT_EQ(!c.removed, Exists(path));
        RemoveFolder();
        SetUp();
    }
}

}  // namespace
