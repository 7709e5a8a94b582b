// The file that says which audio sessions a run of the program holds muted.
// The platform keeps a session's mute after the process has ended, so a run
// that ends without giving its sound back (a crash, a killed process, power
// lost) would leave every later run silent; the next run reads this and puts
// it right. The file is replaced whole through a temporary name, so a crash
// half-way leaves the old record or the new one, never a mixture.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

class CMuteRecord {
public:
    // One process among all that ever ran: its id and when it started, since
    // ids are used again.
    struct Process {
        DWORD id = 0;
        ULONGLONG startTime = 0;

        static Process Current();
        // The same process, still running.
        bool StillRuns() const;
    };

    struct Contents {
        Process writer;
        GUID session = {};
        // Endpoint ids of the render devices whose session is muted.
        std::vector<std::wstring> devices;
    };

    enum class Found { kNothing, kUnreadable, kRecord };

    // A record at path; an empty path keeps none (writing fails, reading
    // finds nothing).
    explicit CMuteRecord(std::wstring path = {});
    // folderName\fileName under the user's local application data, looked up
    // when the record is first used rather than while the program starts.
    static CMuteRecord InLocalAppData(std::wstring folderName, std::wstring fileName);

    // Empty when no record is kept, or the platform does not say where the
    // local application data is.
    const std::wstring& Path() const;
    bool IsKept() const { return !Path().empty(); }

    // Replaces the record, making its folder first where needed.
    bool Write(const Contents& contents) const;
    // Fills *pContents only for kRecord.
    Found Read(Contents* pContents) const;
    // Removes the record, and its folder once nothing else is in it.
    void Remove() const;

private:
    mutable std::wstring m_path;
    // Set while the path is still to be looked up.
    mutable std::wstring m_folderName;
    std::wstring m_fileName;
};
