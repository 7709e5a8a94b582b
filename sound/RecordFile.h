// A small file of the program's own under a name in a folder that others can
// also write to: read whole, replaced whole, removed, each without ever
// acting through a link that stands at the name. Whatever a link points to
// is never written, moved or removed, and the name is never taken to hold
// what the link's target holds.
//
// Wine does not show a host's symbolic link to a file as a reparse point, and
// removing or renaming such a name there removes or moves its target: what
// stands at a name is taken to be the name itself only when the system,
// asked through the handle, finds it under that very name.
#pragma once

#include <windows.h>

#include <string>

class CRecordFile {
public:
    explicit CRecordFile(std::wstring path);

    const std::wstring& Path() const { return m_path; }

    enum class Found {
        kNothing,
        // Another holds it open and shares no reading: nothing can be said of it.
        kLocked,
        // A link, a folder, too large, or not readable.
        kUnreadable,
        kRead,
    };
    // Fills *pBytes only for kRead; anything larger than largest is unreadable.
    Found Read(DWORD largest, std::string* pBytes) const;

    // Writes bytes to a new file at the temporary name (the name and ".new"),
    // on the disk before it takes the name, so that a crash half-way leaves
    // the old file or the new one. Whatever stands at the temporary name goes
    // first, unless it is a link or a folder with something in it: then, as
    // when the name itself cannot be replaced, nothing changes and false.
    bool Replace(const std::string& bytes) const;

    // Removes the file, or an empty folder, at path; a read-only file too.
    // True when nothing stands at path any more. A link stays, and so does
    // its target.
    static bool Remove(const std::wstring& path);
    bool Remove() const { return Remove(m_path); }

private:
    std::wstring m_path;
};
