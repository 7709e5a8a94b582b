#include "game/GameDlg.h"

#include "framework/FontFallback.h"
#include "product/SkinImages.h"
#include "product/UiTexts.h"
#include "product/UserMessages.h"
#include "framework/Menu.h"
#include "framework/WinApp.h"
#include "game/FrameImages.h"
#include "game/UrlCache.h"
#include "resource.h"

#include <commctrl.h>
#include <exdisp.h>
#include <shlobj.h>
#include <windowsx.h>

int g_nPageWidth = 1440;
int g_nPageHeight = 660;

namespace {

constexpr int kDefaultPageWidth = 1440;
constexpr int kDefaultPageHeight = 660;

// Where the title bar's parts sit, in window pixels.
constexpr int kIconX = 5;
constexpr int kIconY = 4;
constexpr int kIconSize = 16;
constexpr Gdiplus::REAL kCaptionX = 25.0f;
constexpr Gdiplus::REAL kCaptionY = 5.0f;
constexpr Gdiplus::REAL kCaptionWidth = 300.0f;
constexpr Gdiplus::REAL kCaptionHeight = 15.0f;
constexpr Gdiplus::REAL kCaptionPoints = 9.0f;
constexpr int kButtonTop = 4;
// Distance from the window's right edge to each button's right edge.
constexpr int kCloseOffset = 5;
constexpr int kMinimizeOffset = 38;
constexpr int kHideOffset = 71;
constexpr int kSettingsOffset = 110;
// The settings menu opens this far below its button.
constexpr int kMenuGap = 2;
constexpr int kToolTipDelayMs = 50;

// The window's whole-window device context, released to it.
class WindowDC {
public:
    explicit WindowDC(HWND hWnd) : m_hWnd(hWnd), m_hDC(hWnd ? ::GetWindowDC(hWnd) : nullptr) {}
    ~WindowDC()
    {
        if (m_hDC)
            ::ReleaseDC(m_hWnd, m_hDC);
    }
    WindowDC(const WindowDC&) = delete;
    WindowDC& operator=(const WindowDC&) = delete;
    HDC get() const { return m_hDC; }

private:
    HWND m_hWnd;
    HDC m_hDC;
};

int WidthOf(const Gdiplus::Image* image)
{
    return image ? static_cast<int>(const_cast<Gdiplus::Image*>(image)->GetWidth()) : 0;
}

int HeightOf(const Gdiplus::Image* image)
{
    return image ? static_cast<int>(const_cast<Gdiplus::Image*>(image)->GetHeight()) : 0;
}

std::vector<std::unique_ptr<Gdiplus::Bitmap>> LoadStateImages(UINT id)
{
    std::unique_ptr<Gdiplus::Bitmap> strip(LoadPngResource(id));
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> images;
    for (Gdiplus::Bitmap* state : SplitStateStrip(strip.get()))
        images.emplace_back(state);
    return images;
}

POINT PointFrom(LPARAM lParam) { return POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

bool IsDesktopIni(const wchar_t* name)
{
    return ::CompareStringOrdinal(name, -1, L"desktop.ini", -1, TRUE) == CSTR_EQUAL;
}

}  // namespace

CGameDlg::CGameDlg()
    : CDialogEx(IDD_GAME_DIALOG, nullptr),
      m_hIcon(::LoadIconW(AfxGetResourceHandle(), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_rcClose{},
      m_rcMinimize{},
      m_rcSettings{},
      m_rcHide{},
      m_rcTitleBar{},
      m_strTitle(g_strGameTitle),
      m_nTitleHeight(0),
      m_nEdgePieceHeight(-1),
      m_nBottomPieceWidth(-1)
{
    m_closeImages = LoadStateImages(IDB_GAME_CLOSE);
    m_minimizeImages = LoadStateImages(IDB_GAME_MINIMIZE);
    m_settingsImages = LoadStateImages(IDB_GAME_SETTINGS);
    m_hideImages = LoadStateImages(IDB_GAME_HIDE);

    std::unique_ptr<Gdiplus::Bitmap> title(LoadPngResource(IDB_GAME_TITLE_BAR));
    m_pTitleImage.reset(CreateCanvas(static_cast<UINT>(WidthOf(title.get())),
                                     static_cast<UINT>(HeightOf(title.get()))));
    DrawImageAt(m_pTitleImage.get(), title.get(), 0, 0);

    m_pLeftEdgeImage.reset(LoadPngResource(IDB_GAME_LEFT_EDGE));
    m_pRightEdgeImage.reset(LoadPngResource(IDB_GAME_RIGHT_EDGE));
    m_pBottomEdgeImage.reset(LoadPngResource(IDB_GAME_BOTTOM_EDGE));

    for (Button button : {kClose, kMinimize, kSettings, kHide}) {
        std::vector<Gdiplus::Bitmap*> looks;
        for (const auto& look : ImagesOf(button))
            looks.push_back(look.get());
        m_pButtonLooks[button] = std::make_unique<CBlendBitmap>(looks);
    }
}

CGameDlg::~CGameDlg() = default;

CGameDlg* CGameDlg::Open(CWnd& owner, ITrayTipOwner& trayTipOwner, const std::wstring& address)
{
    auto* pGameDlg = new CGameDlg();
    pGameDlg->SetTrayTipOwner(&trayTipOwner);
    pGameDlg->Create(IDD_GAME_DIALOG, &owner);
    pGameDlg->FitToWorkArea();
    pGameDlg->ArrangeWindow();
    pGameDlg->ModifyStyleEx(0, WS_EX_APPWINDOW, 0);
    pGameDlg->m_browser.Navigate2(address, 0, nullptr, nullptr, nullptr, 0);
    pGameDlg->ShowWindow(SW_SHOW);
    return pGameDlg;
}

BOOL CGameDlg::OnInitDialog()
{
    CDialogEx::OnInitDialog();
    SetWindowText(m_strTitle);
    m_browser.CreateFromPlaceholder(IDC_GAME_PAGE, this);
    if (m_toolTip.Create(this)) {
        m_toolTip.Activate(TRUE);
        m_toolTip.SetDelayTime(TTDT_AUTOMATIC, kToolTipDelayMs);
    }
    return TRUE;
}

int CGameDlg::TitleHeight() const { return HeightOf(m_pTitleImage.get()); }
int CGameDlg::LeftEdgeWidth() const { return WidthOf(m_pLeftEdgeImage.get()); }
int CGameDlg::RightEdgeWidth() const { return WidthOf(m_pRightEdgeImage.get()); }
int CGameDlg::BottomEdgeHeight() const { return HeightOf(m_pBottomEdgeImage.get()); }

BOOL CGameDlg::FitToWorkArea()
{
    RECT rcWork{};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);
    const int frameWidth = LeftEdgeWidth() + RightEdgeWidth();
    const int frameHeight = TitleHeight() + BottomEdgeHeight();
    const int workWidth = rcWork.right - rcWork.left;
    const int workHeight = rcWork.bottom - rcWork.top;
    BOOL changed = FALSE;

    if (workWidth < frameWidth + kDefaultPageWidth) {
        g_nPageWidth = workWidth - frameWidth;
        changed = TRUE;
    } else if (g_nPageWidth != kDefaultPageWidth) {
        g_nPageWidth = kDefaultPageWidth;
        changed = TRUE;
    }

    if (workHeight < frameHeight + kDefaultPageHeight) {
        g_nPageHeight = workHeight - frameHeight;
        changed = TRUE;
    } else if (g_nPageHeight != kDefaultPageHeight) {
        g_nPageHeight = kDefaultPageHeight;
        changed = TRUE;
    }
    return changed;
}

void CGameDlg::ArrangeWindow()
{
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    MoveWindow(rcWindow.left, rcWindow.top, LeftEdgeWidth() + g_nPageWidth + RightEdgeWidth(),
               TitleHeight() + g_nPageHeight + BottomEdgeHeight(), TRUE);
    CenterWindow();

    GetWindowRect(&rcWindow);
    RECT rcPage{};
    rcPage.left = rcWindow.left + LeftEdgeWidth();
    rcPage.top = rcWindow.top + TitleHeight();
    rcPage.right = rcPage.left + g_nPageWidth;
    rcPage.bottom = rcPage.top + g_nPageHeight;
    ScreenToClient(&rcPage);
    if (m_browser.GetSafeHwnd())
        m_browser.MoveWindow(rcPage, TRUE);
}

void CGameDlg::RefreshPage() { m_browser.Refresh2(REFRESH_COMPLETELY); }

BOOL CGameDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_MOUSEMOVE)
        RelayToolTip(pMsg);

    if (pMsg->message == WM_KEYDOWN) {
        switch (pMsg->wParam) {
        case VK_TAB:
            return TRUE;
        case VK_RETURN:
        case VK_ESCAPE:
            // Straight to the page, past the dialog's keyboard handling, so
            // they never act as OK or Cancel.
            ::TranslateMessage(pMsg);
            ::DispatchMessageW(pMsg);
            return TRUE;
        case VK_F5:
            RefreshPage();
            break;
        default:
            break;
        }
    }
    return CDialogEx::PreTranslateMessage(pMsg);
}

LRESULT CGameDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        OnClose();
        return 0;
    case WM_GAME_TITLE:
        return OnGameTitle(wParam, lParam);
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), PointFrom(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        OnLButtonDblClk(static_cast<UINT>(wParam), PointFrom(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(static_cast<UINT>(wParam), PointFrom(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), PointFrom(lParam));
        return 0;
    case WM_DESTROY:
        DiscardQueuedTitles();
        break;
    default:
        break;
    }
    return CDialogEx::WindowProc(message, wParam, lParam);
}

BOOL CGameDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDOK) {
        OnOkCommand();
        return TRUE;
    }
    return CDialogEx::OnCommand(wParam, lParam);
}

LRESULT CGameDlg::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CDialogEx::DefWindowProc(message, wParam, lParam);
    if (!m_hWnd || !::IsWindow(m_hWnd))
        return result;
    switch (message) {
    case WM_MOVE:
    case WM_PAINT:
    case WM_NOTIFY:
    case WM_NCPAINT:
    case WM_NCACTIVATE: {
        // The platform has painted what it paints; the frame goes over it.
        WindowDC dc(m_hWnd);
        if (dc.get())
            PaintFrame(dc.get());
        break;
    }
    default:
        break;
    }
    return result;
}

// Closing the game window ends the client: the window it was created for
// (the login window) goes, and every window it owns with it.
void CGameDlg::OnClose()
{
    Default();
    if (CWnd* pOwner = GetParentWnd())
        pOwner->DestroyWindow();
}

void CGameDlg::OnOkCommand()
{
    CDialogEx::OnOK();
    if (CWnd* pOwner = GetParentWnd())
        pOwner->DestroyWindow();
}

LRESULT CGameDlg::OnGameTitle(WPARAM wParam, LPARAM)
{
    std::unique_ptr<std::wstring> title(reinterpret_cast<std::wstring*>(wParam));
    if (!title)
        return 0;
    m_strTitle = *title;
    SetWindowText(m_strTitle);
    // A minimised window shows the new caption at its next frame paint.
    if (::IsIconic(m_hWnd))
        return 0;
    WindowDC dc(m_hWnd);
    if (dc.get()) {
        RECT rcWindow{};
        GetWindowRect(&rcWindow);
        Gdiplus::Graphics graphics(dc.get());
        PaintTitleBar(graphics, dc.get(), rcWindow);
    }
    return 0;
}

// Titles still queued when the window goes would otherwise never be freed.
void CGameDlg::DiscardQueuedTitles()
{
    MSG msg;
    while (::PeekMessageW(&msg, m_hWnd, WM_GAME_TITLE, WM_GAME_TITLE, PM_REMOVE))
        delete reinterpret_cast<std::wstring*>(msg.wParam);
}

void CGameDlg::PaintFrame(HDC hDC)
{
    if (!m_hWnd || !hDC || ::IsIconic(m_hWnd))
        return;
    RECT rcWindow{};
    GetWindowRect(&rcWindow);
    const int width = rcWindow.right - rcWindow.left;
    const int height = rcWindow.bottom - rcWindow.top;

    Gdiplus::Graphics graphics(hDC);
    PaintTitleBar(graphics, hDC, rcWindow);

    // The side edges carry the bottom corners; the bottom edge fills the
    // space between them. The page area is left alone.
    UpdateEdgePieces(width, height);
    graphics.Flush(Gdiplus::FlushIntentionSync);
    if (m_pLeftEdgePiece)
        m_pLeftEdgePiece->Draw(hDC, 0, m_nTitleHeight);
    if (m_pRightEdgePiece)
        m_pRightEdgePiece->Draw(hDC, width - m_pRightEdgePiece->Width(), m_nTitleHeight);
    if (m_pBottomEdgePiece)
        m_pBottomEdgePiece->Draw(hDC, LeftEdgeWidth(), height - m_pBottomEdgePiece->Height());
}

void CGameDlg::PaintTitleBar(Gdiplus::Graphics& graphics, HDC hDC, const RECT& rcWindow)
{
    const int width = rcWindow.right - rcWindow.left;
    const CBlendBitmap* bar = TitleBarPiece(width);
    const int barHeight = bar ? bar->Height() : 0;
    graphics.Flush(Gdiplus::FlushIntentionSync);
    if (const CBlendBitmap* captioned = CaptionedTitleBar(bar)) {
        captioned->Draw(hDC, 0, 0);
        m_rcTitleBar = RECT{0, 0, width, barHeight};
    } else {
        if (bar)
            bar->Draw(hDC, 0, 0);
        m_rcTitleBar = RECT{0, 0, width, barHeight};
        DrawCaption(graphics);
    }
    if (m_hIcon && hDC) {
        // The icon goes on with the platform's own icon drawing, after what
        // the imaging library has drawn so far.
        graphics.Flush(Gdiplus::FlushIntentionSync);
        ::DrawIconEx(hDC, kIconX, kIconY, m_hIcon, kIconSize, kIconSize, 0, nullptr, DI_NORMAL);
    }
    m_nTitleHeight = barHeight;
    DrawButtons(graphics, rcWindow, kNoButton, kNormal);
}

const CBlendBitmap* CGameDlg::TitleBarPiece(int width)
{
    if (!m_pTitleBarPiece || m_pTitleBarPiece->Width() != width) {
        FramePixels bar;
        m_pTitleBarPiece =
            BuildTitleBarPixels(m_pTitleImage.get(), width, bar) ? std::make_unique<CBlendBitmap>(bar) : nullptr;
    }
    return m_pTitleBarPiece.get();
}

const CBlendBitmap* CGameDlg::CaptionedTitleBar(const CBlendBitmap* bar)
{
    if (!bar || !bar->IsOpaque())
        return nullptr;
    if (!m_pCaptionedTitleBar || m_pCaptionedTitleBar->Width() != bar->Width() || m_strCaptionedTitle != m_strTitle) {
        m_pCaptionedTitleBar.reset();
        std::unique_ptr<CBlendBitmap> captioned = bar->Clone();
        if (!captioned->DC())
            return nullptr;
        {
            Gdiplus::Graphics graphics(captioned->DC());
            DrawCaption(graphics);
        }
        m_pCaptionedTitleBar = std::move(captioned);
        m_strCaptionedTitle = m_strTitle;
    }
    return m_pCaptionedTitleBar.get();
}

void CGameDlg::UpdateEdgePieces(int width, int height)
{
    const int sideHeight = height - m_nTitleHeight;
    if (sideHeight != m_nEdgePieceHeight) {
        FramePixels edge;
        m_pLeftEdgePiece = BuildSideEdgePixels(m_pLeftEdgeImage.get(), sideHeight, edge)
                               ? std::make_unique<CBlendBitmap>(edge)
                               : nullptr;
        m_pRightEdgePiece = BuildSideEdgePixels(m_pRightEdgeImage.get(), sideHeight, edge)
                                ? std::make_unique<CBlendBitmap>(edge)
                                : nullptr;
        m_nEdgePieceHeight = sideHeight;
    }
    const int bottomWidth = width - LeftEdgeWidth() - RightEdgeWidth();
    if (bottomWidth != m_nBottomPieceWidth) {
        FramePixels edge;
        m_pBottomEdgePiece = BuildBottomEdgePixels(m_pBottomEdgeImage.get(), bottomWidth, edge)
                                 ? std::make_unique<CBlendBitmap>(edge)
                                 : nullptr;
        m_nBottomPieceWidth = bottomWidth;
    }
}

void CGameDlg::DrawCaption(Gdiplus::Graphics& graphics)
{
    if (m_strTitle.empty())
        return;
    if (!m_pCaptionFont)
        m_pCaptionFont.reset(CreateFontWithFallback(L"\u5B8B\u4F53", kCaptionPoints));
    if (!m_pCaptionFont)
        return;
    const Gdiplus::StringFormat format;
    const Gdiplus::SolidBrush brush(Gdiplus::Color(0xFF, 0xFF, 0xFF, 0xFF));
    const Gdiplus::RectF box(kCaptionX, kCaptionY, kCaptionWidth, kCaptionHeight);
    graphics.DrawString(m_strTitle.c_str(), static_cast<INT>(m_strTitle.size()), m_pCaptionFont.get(), box, &format,
                        &brush);
}

void CGameDlg::DrawCloseButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState)
{
    DrawButton(graphics, rcWindow, kClose, nState);
}

void CGameDlg::DrawMinimizeButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState)
{
    DrawButton(graphics, rcWindow, kMinimize, nState);
}

void CGameDlg::DrawSettingsButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState)
{
    DrawButton(graphics, rcWindow, kSettings, nState);
}

void CGameDlg::DrawHideButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, int nState)
{
    DrawButton(graphics, rcWindow, kHide, nState);
}

const CGameDlg::ImageList& CGameDlg::ImagesOf(Button button) const
{
    switch (button) {
    case kClose:
        return m_closeImages;
    case kMinimize:
        return m_minimizeImages;
    case kSettings:
        return m_settingsImages;
    default:
        return m_hideImages;
    }
}

void CGameDlg::DrawButton(Gdiplus::Graphics& graphics, const RECT& rcWindow, Button button, int nState)
{
    RECT* rect = nullptr;
    int offset = 0;
    switch (button) {
    case kClose:
        rect = &m_rcClose;
        offset = kCloseOffset;
        break;
    case kMinimize:
        rect = &m_rcMinimize;
        offset = kMinimizeOffset;
        break;
    case kSettings:
        rect = &m_rcSettings;
        offset = kSettingsOffset;
        break;
    case kHide:
        rect = &m_rcHide;
        offset = kHideOffset;
        break;
    default:
        return;
    }
    const ImageList& images = ImagesOf(button);
    const bool known = nState >= 0 && static_cast<size_t>(nState) < images.size();
    Gdiplus::Bitmap* image = known ? images[nState].get() : nullptr;
    const int width = WidthOf(image);
    const int height = HeightOf(image);
    const int x = (rcWindow.right - rcWindow.left) - offset - width;
    if (image && m_pButtonLooks[button]) {
        // The looks are stacked in the prepared bitmap in list order.
        int top = 0;
        for (int i = 0; i < nState; ++i)
            top += HeightOf(images[i].get());
        HDC hDC = graphics.GetHDC();
        m_pButtonLooks[button]->DrawPart(hDC, x, kButtonTop, 0, top, width, height);
        graphics.ReleaseHDC(hDC);
    }
    *rect = RECT{x, kButtonTop, x + width, kButtonTop + height};
}

void CGameDlg::DrawButtons(Gdiplus::Graphics& graphics, const RECT& rcWindow, Button active, int nActiveState)
{
    for (Button button : {kClose, kMinimize, kSettings, kHide})
        DrawButton(graphics, rcWindow, button, button == active ? nActiveState : kNormal);
}

CGameDlg::Button CGameDlg::ButtonAt(POINT point) const
{
    if (::PtInRect(&m_rcClose, point))
        return kClose;
    if (::PtInRect(&m_rcMinimize, point))
        return kMinimize;
    if (::PtInRect(&m_rcSettings, point))
        return kSettings;
    if (::PtInRect(&m_rcHide, point))
        return kHide;
    return kNoButton;
}

BOOL CGameDlg::IsOnTitleBarBackground(POINT point) const
{
    return ::PtInRect(&m_rcTitleBar, point) && ButtonAt(point) == kNoButton;
}

void CGameDlg::OnMouseMove(UINT, POINT point)
{
    {
        WindowDC dc(m_hWnd);
        if (dc.get()) {
            RECT rcWindow{};
            GetWindowRect(&rcWindow);
            Gdiplus::Graphics graphics(dc.get());
            DrawButtons(graphics, rcWindow, ButtonAt(point), kHover);
        }
    }
    Default();
}

void CGameDlg::OnLButtonDown(UINT, POINT point)
{
    bool drag = false;
    if (::PtInRect(&m_rcTitleBar, point)) {
        WindowDC dc(m_hWnd);
        if (dc.get()) {
            RECT rcWindow{};
            GetWindowRect(&rcWindow);
            Gdiplus::Graphics graphics(dc.get());
            const Button button = ButtonAt(point);
            if (button != kNoButton)
                DrawButton(graphics, rcWindow, button, kPressed);
            else
                drag = true;
        }
    }
    // The platform's move loop follows the pointer until the button is
    // released; no device context is held meanwhile.
    if (drag)
        SendMessage(WM_SYSCOMMAND, SC_MOVE | HTCAPTION, 0);
    if (IsWindow())
        Default();
}

void CGameDlg::OnLButtonUp(UINT, POINT point)
{
    switch (ButtonAt(point)) {
    case kClose:
        SendMessage(WM_CLOSE, 0, 0);
        break;
    case kMinimize:
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, MAKELPARAM(point.x, point.y));
        break;
    case kSettings:
        ShowSettingsMenu();
        break;
    case kHide:
        // The owner keeps the client's show/hide state.
        if (CWnd* pOwner = GetParentWnd())
            pOwner->SendMessage(WM_TOGGLE_SHOW, 0, 0);
        break;
    default:
        break;
    }
    // Closing ends the window: nothing is left to process the release.
    if (IsWindow())
        Default();
}

void CGameDlg::OnLButtonDblClk(UINT, POINT point)
{
    if (IsOnTitleBarBackground(point)) {
        if (FitToWorkArea())
            ArrangeWindow();
        else
            CenterWindow();
    }
    Default();
}

void CGameDlg::RelayToolTip(MSG* pMsg)
{
    const POINT point{static_cast<LONG>(LOWORD(pMsg->lParam)), static_cast<LONG>(HIWORD(pMsg->lParam))};
    const Button button = ButtonAt(point);
    if (button == kNoButton || !m_toolTip.GetSafeHwnd())
        return;
    // One tool, the whole window, whose text follows the button under the pointer.
    const std::wstring& label = g_strTitleButtonTips[button];
    if (m_toolTip.GetToolCount() == 0)
        m_toolTip.AddTool(this, label);
    else
        m_toolTip.UpdateTipText(label, this);
    m_toolTip.RelayEvent(pMsg);
}

void CGameDlg::ShowSettingsMenu()
{
    RECT rcButton = m_rcSettings;
    ClientToScreen(&rcButton);

    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    menu.AppendMenu(MF_STRING, ID_GAME_REFRESH, g_strRefreshItem);
    menu.AppendMenu(MF_STRING, ID_GAME_CLEARCACHE, g_strClearCacheItem);

    // Returns once the player has chosen (the command) or dismissed it (0).
    const UINT command = static_cast<UINT>(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, rcButton.left,
                                                            rcButton.bottom + kMenuGap, 0, m_hWnd, nullptr));
    switch (command) {
    case ID_GAME_REFRESH:
        RefreshPage();
        break;
    case ID_GAME_CLEARCACHE:
        ClearCache();
        break;
    default:
        break;
    }
}

void CGameDlg::ClearCache()
{
    ClearUrlCache();
    wchar_t folder[MAX_PATH] = {};
    if (::SHGetSpecialFolderPathW(nullptr, folder, CSIDL_INTERNET_CACHE, FALSE))
        DeleteFolderContents(folder);
}

BOOL CGameDlg::DeleteFolderContents(const std::wstring& folder)
{
    // "\*.*" alone would list the root of the current drive.
    if (folder.empty())
        return FALSE;
    WIN32_FIND_DATAW found{};
    HANDLE hFind = ::FindFirstFileW((folder + L"\\*.*").c_str(), &found);
    if (hFind == INVALID_HANDLE_VALUE)
        return FALSE;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L".." || IsDesktopIni(name.c_str()))
            continue;
        const std::wstring full = folder + L"\\" + name;

        // A link is judged by itself, never by what it points to: it is not
        // entered and its target's attributes are not touched. Asking again
        // also catches a folder swapped for a link since it was listed.
        const DWORD attributes = ::GetFileAttributesW(full.c_str());
        const bool isLink = (found.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) ||
                            (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT));
        if (!isLink && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            ::SetFileAttributesW(full.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);

        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            if (!isLink)
                DeleteFolderContents(full);
            ::RemoveDirectoryW(full.c_str());
        } else {
            ::DeleteFileW(full.c_str());
        }
    } while (::FindNextFileW(hFind, &found));
    ::FindClose(hFind);
    return TRUE;
}
