// The file that says which audio sessions a run of the program holds muted.
// The platform keeps a session's mute after the process has ended, so a run
// that ends without giving its sound back (a crash, a killed process, power
// lost) would leave every later run silent; the next run reads this and puts
// it right. The file is replaced whole through a temporary name, so a crash
// half-way leaves the old record or the new one, never a mixture, and never
// through a link that stands at either name.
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

    // kLocked: another program holds the file and shares no reading, so its
    // writer cannot be known; it is left as it is.
    enum class Found { kNothing, kLocked, kUnreadable, kRecord };

    // A record at path; an empty path keeps none (writing fails, reading
    // finds nothing). A writer that cannot keep its record there keeps it
    // beside it under a name of its own, or under that name in the fallback
    // folder, when there is one, where path's folder cannot be used.
    explicit CMuteRecord(std::wstring path = {}, std::wstring fallbackFolder = {});
    // folderName\fileName under the user's local application data, and the
    // fallback folder folderName in the user's temporary folder, looked up
    // when the record is first used rather than while the program starts.
    static CMuteRecord InLocalAppData(std::wstring folderName, std::wstring fileName);

    // Empty when no record is kept, or the platform does not say where the
    // local application data is.
    const std::wstring& Path() const;
    bool IsKept() const { return !Path().empty(); }

    // Where writer may keep its record, in the order to try: this one, the
    // name of writer's own beside it (the file name with "-" and the
    // process id), and that name in the fallback folder.
    std::vector<CMuteRecord> PlacesFor(const Process& writer) const;
    // Every record, of whichever writer, that stands where PlacesFor puts
    // them: this one first, then the others found.
    std::vector<CMuteRecord> LeftBehind() const;

    // Replaces the record, making its folder first where needed.
    bool Write(const Contents& contents) const;
    // Fills *pContents only for kRecord.
    Found Read(Contents* pContents) const;
    // Removes the record, a read-only one too, with its note (below), and
    // its folder once nothing else is in it. False when the record stays.
    bool Remove() const;

    // For a record whose sound was given back but that cannot be removed: a
    // note beside it that this record, as it stands, is done with, so that
    // no later run gives its sound back again (by then the player's own
    // mute, perhaps).
    bool NoteGivenBack() const;
    bool WasGivenBack() const;

private:
    mutable std::wstring m_path;
    mutable std::wstring m_fallbackFolder;
    // Set while the paths are still to be looked up.
    mutable std::wstring m_folderName;
    std::wstring m_fileName;
};
