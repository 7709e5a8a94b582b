#include "framework/DialogTemplate.h"

#include "framework/Diagnostics.h"

#include <cstring>

namespace {

// The fixed part of an extended template, up to its rectangle.
#pragma pack(push, 1)
struct DialogHeader {
    WORD dlgVer;
    WORD signature;
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    WORD cDlgItems;
    short x, y, cx, cy;
};
struct ControlHeader {
    DWORD helpID;
    DWORD exStyle;
    DWORD style;
    short x, y, cx, cy;
    DWORD id;
};
#pragma pack(pop)

// The system's own control classes, named in a template by number; made by
// name, they are found through the process's activation context like any
// other.
const wchar_t* ClassForAtom(WORD atom)
{
    switch (atom) {
    case 0x0080:
        return L"Button";
    case 0x0081:
        return L"Edit";
    case 0x0082:
        return L"Static";
    case 0x0083:
        return L"ListBox";
    case 0x0084:
        return L"ScrollBar";
    case 0x0085:
        return L"ComboBox";
    default:
        return nullptr;
    }
}

// Reads the template's bytes in order, each read checked against its end.
class Reader {
public:
    Reader(const BYTE* begin, size_t size) : m_begin(begin), m_at(begin), m_end(begin + size) {}

    bool ok() const { return m_ok; }
    size_t Offset() const { return static_cast<size_t>(m_at - m_begin); }

    template <typename T>
    T Read()
    {
        T value{};
        if (!Take(sizeof(T)))
            return value;
        std::memcpy(&value, m_at - sizeof(T), sizeof(T));
        return value;
    }
    // A string or a number (0xFFFF and the number); an empty one is a lone 0.
    void ReadStringOrNumber(std::wstring* pText, WORD* pNumber)
    {
        const WORD first = Read<WORD>();
        if (first == 0xFFFF) {
            *pNumber = Read<WORD>();
            return;
        }
        for (WORD ch = first; m_ok && ch != 0; ch = Read<WORD>())
            pText->push_back(static_cast<wchar_t>(ch));
    }
    void Skip(size_t bytes) { Take(bytes); }
    void AlignToDword()
    {
        const size_t misalignment = Offset() % sizeof(DWORD);
        if (misalignment)
            Take(sizeof(DWORD) - misalignment);
    }

private:
    bool Take(size_t bytes)
    {
        if (!m_ok || static_cast<size_t>(m_end - m_at) < bytes) {
            m_ok = false;
            return false;
        }
        m_at += bytes;
        return true;
    }

    const BYTE* m_begin;
    const BYTE* m_at;
    const BYTE* m_end;
    bool m_ok = true;
};

}  // namespace

bool CDialogTemplate::Load(HINSTANCE hInstance, UINT nIDTemplate)
{
    m_hInstance = nullptr;
    m_dialogAlone.clear();
    m_controls.clear();
    HRSRC hInfo = ::FindResourceW(hInstance, MAKEINTRESOURCEW(nIDTemplate), MAKEINTRESOURCEW(5));
    HGLOBAL hData = hInfo ? ::LoadResource(hInstance, hInfo) : nullptr;
    const auto* pBytes = hData ? static_cast<const BYTE*>(::LockResource(hData)) : nullptr;
    const DWORD size = hInfo ? ::SizeofResource(hInstance, hInfo) : 0;
    if (!pBytes || size < sizeof(DialogHeader))
        return false;

    Reader reader(pBytes, size);
    const auto header = reader.Read<DialogHeader>();
    if (header.dlgVer != 1 || header.signature != 0xFFFF)
        return false;
    std::wstring ignoredText;
    WORD ignoredNumber = 0;
    reader.ReadStringOrNumber(&ignoredText, &ignoredNumber);  // menu
    reader.ReadStringOrNumber(&ignoredText, &ignoredNumber);  // class
    reader.ReadStringOrNumber(&ignoredText, &ignoredNumber);  // caption
    if (header.style & DS_SETFONT) {
        reader.Skip(sizeof(WORD) + sizeof(WORD) + 2 * sizeof(BYTE));
        reader.ReadStringOrNumber(&ignoredText, &ignoredNumber);
    }
    const size_t dialogSize = reader.Offset();

    std::vector<Control> controls;
    for (WORD i = 0; i < header.cDlgItems && reader.ok(); ++i) {
        reader.AlignToDword();
        const auto item = reader.Read<ControlHeader>();
        Control control;
        control.exStyle = item.exStyle;
        control.style = item.style;
        control.rcDialogUnits = RECT{item.x, item.y, item.cx, item.cy};
        control.id = item.id;
        reader.ReadStringOrNumber(&control.className, &control.classAtom);
        reader.ReadStringOrNumber(&control.title, &control.titleOrdinal);
        const WORD extra = reader.Read<WORD>();
        if (extra) {
            // Handed over as the dialog manager hands it: its size first.
            control.creationData.resize(sizeof(WORD) + extra);
            std::memcpy(control.creationData.data(), &extra, sizeof(WORD));
            for (WORD b = 0; b < extra; ++b)
                control.creationData[sizeof(WORD) + b] = reader.Read<BYTE>();
        }
        if (control.className.empty() && !ClassForAtom(control.classAtom)) {
            TraceW(L"dialog template ", nIDTemplate, L": control ", control.id, L" of unknown class ",
                   control.classAtom);
            return false;
        }
        controls.push_back(std::move(control));
    }
    if (!reader.ok()) {
        TraceW(L"dialog template ", nIDTemplate, L" ends before its controls do");
        return false;
    }

    m_dialogAlone.assign((dialogSize + sizeof(DWORD) - 1) / sizeof(DWORD), 0);
    std::memcpy(m_dialogAlone.data(), pBytes, dialogSize);
    reinterpret_cast<DialogHeader*>(m_dialogAlone.data())->cDlgItems = 0;
    m_controls = std::move(controls);
    m_hInstance = hInstance;
    return true;
}

const DLGTEMPLATE* CDialogTemplate::WithoutControls() const
{
    return m_dialogAlone.empty() ? nullptr : reinterpret_cast<const DLGTEMPLATE*>(m_dialogAlone.data());
}

size_t CDialogTemplate::CreateControls(HWND hDlg) const
{
    const auto hFont = static_cast<WPARAM>(::SendMessageW(hDlg, WM_GETFONT, 0, 0));
    size_t made = 0;
    for (const Control& control : m_controls) {
        // Each of x, y, width and height in dialog units, turned into pixels
        // one by one as the dialog manager turns them.
        RECT rc = control.rcDialogUnits;
        ::MapDialogRect(hDlg, &rc);
        const wchar_t* className = control.className.empty() ? ClassForAtom(control.classAtom)
                                                             : control.className.c_str();
        std::wstring title = control.title;
        if (control.titleOrdinal)
            title = std::wstring{wchar_t(0xFFFF), static_cast<wchar_t>(control.titleOrdinal)};
        void* pCreationData = control.creationData.empty() ? nullptr : const_cast<BYTE*>(control.creationData.data());
        HWND hControl = TraceIfZero(
            ::CreateWindowExW(control.exStyle | WS_EX_NOPARENTNOTIFY, className, title.c_str(),
                              control.style | WS_CHILD, rc.left, rc.top, rc.right, rc.bottom, hDlg,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(control.id)), m_hInstance,
                              pCreationData),
            L"CreateWindowExW of dialog control ", control.id);
        if (!hControl)
            continue;
        ++made;
        if (hFont)
            ::SendMessageW(hControl, WM_SETFONT, hFont, 0);
        if (::SendMessageW(hControl, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON)
            ::SendMessageW(hDlg, DM_SETDEFID, control.id, 0);
    }
    return made;
}
