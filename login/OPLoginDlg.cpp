#include "login/OPLoginDlg.h"

#include "framework/DataExchange.h"
#include "framework/Dpi.h"
#include "login/ClientSession.h"
#include "login/LoginSkin.h"
#include "login/OPStdDlg.h"
#include "product/SkinImages.h"
#include "product/UiTexts.h"
#include "product/UserMessages.h"
#include "resource.h"

namespace {

constexpr UINT_PTR kRevealTimer = 1;
constexpr UINT kRevealDelayMs = 1000;
constexpr UINT_PTR kAnimationTimer = 2;
constexpr UINT kAnimationPeriodMs = 200;

struct ButtonLayout {
    UINT id;
    UINT picture;
    POINT position;  // in the background picture's frame, above the logo band
};

const ButtonLayout kButtons[COPLoginDlg::kButtonCount] = {
    {IDC_OFFICIAL_SITE, IDB_OFFICIAL_SITE, {830, 120}},
    {IDC_RECHARGE, IDB_RECHARGE, {819, 192}},
    {IDC_FORUM, IDB_FORUM, {819, 264}},
    {IDC_SERVICE, IDB_SERVICE, {830, 336}},
    {IDC_CLOSE, IDB_LOGIN_CLOSE, {873, 27}},
    {IDC_MINIMIZE, IDB_LOGIN_MINIMIZE, {835, 34}},
};

const RECT kLoginPageArea = {312, 75, 804, 495};  // background frame
const POINT kUpdateLabelPosition = {450, 300};     // window position

const UINT kAnimationFrames[] = {IDB_UPDATE_FRAME1, IDB_UPDATE_FRAME2, IDB_UPDATE_FRAME3,
                                 IDB_UPDATE_FRAME4};

// Normal, disabled, hover, pressed, checked: the strip gives three of them.
std::vector<std::unique_ptr<Gdiplus::Bitmap>> ButtonImages(std::vector<std::unique_ptr<Gdiplus::Bitmap>> bands)
{
    bands.resize(3);
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> states(CTranslucentWnd::kStateImageCount);
    states[CTranslucentWnd::kNormal] = std::move(bands[0]);
    states[CTranslucentWnd::kHover] = std::move(bands[1]);
    states[CTranslucentWnd::kPressed] = std::move(bands[2]);
    return states;
}

}  // namespace

COPLoginDlg::COPLoginDlg(std::unique_ptr<Gdiplus::Bitmap> pSkin, UINT skinDpi)
    : CTranslucentDialog(IDD_LOGIN_DIALOG, std::move(pSkin), skinDpi),
      m_pSession(nullptr),
      m_hIcon(::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME))),
      m_nFrame(0)
{
    for (auto& pButton : m_pButtons)
        pButton = std::make_unique<CTranslucentButton>();
    DeferTemplateControls();
    // Its memory is the slowest part of the first frame to write the first
    // time: begun now, it is ready by the time the window draws.
    MakeSurfaceAhead(CLoginSkin::SizeForDpi(skinDpi));
    m_picturesAhead.dpi = skinDpi;
    m_pDecodingAhead = std::make_unique<CBackgroundTask>([this] {
        const UINT dpi = m_picturesAhead.dpi;
        for (const ButtonLayout& button : kButtons)
            m_picturesAhead.strips.push_back(LoadStateStripForDpi(button.picture, dpi));
        for (UINT picture : kAnimationFrames)
            m_picturesAhead.frames.push_back(LoadPictureForDpi(picture, dpi));
    });
}

COPLoginDlg::PicturesAhead COPLoginDlg::TakePicturesAhead(UINT dpi)
{
    if (!m_pDecodingAhead)
        return PicturesAhead{};
    m_pDecodingAhead.reset();
    PicturesAhead pictures = std::move(m_picturesAhead);
    m_picturesAhead = PicturesAhead{};
    if (pictures.dpi != dpi)
        return PicturesAhead{};
    return pictures;
}

COPLoginDlg::~COPLoginDlg()
{
    m_pDecodingAhead.reset();
    // The label only shows a frame; the frames are ours and go after it.
    m_updateLabel.SetImage(nullptr);
}

COPStdDlg* COPLoginDlg::GetLoginPageDlg() { return static_cast<COPStdDlg*>(StandardDialog()); }

Gdiplus::Bitmap* COPLoginDlg::FrameAt(UINT index) const
{
    return index < m_frames.size() ? m_frames[index].get() : nullptr;
}

BOOL COPLoginDlg::DestroyWindow()
{
    if (m_pSession)
        m_pSession->End();
    return CTranslucentDialog::DestroyWindow();
}

void COPLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    CTranslucentDialog::DoDataExchange(pDX);
    for (int i = 0; i < kButtonCount; ++i)
        DDX_Control(pDX, static_cast<int>(kButtons[i].id), *m_pButtons[i]);
    DDX_Control(pDX, IDC_UPDATE_LABEL, m_updateLabel);
}

std::unique_ptr<CStandardDialog> COPLoginDlg::CreateStandardDialog() { return std::make_unique<COPStdDlg>(this); }

std::unique_ptr<Gdiplus::Bitmap> COPLoginDlg::CreateBackground(UINT dpi)
{
    return m_skinSource ? m_skinSource(dpi) : nullptr;
}

SIZE COPLoginDlg::BackgroundSizeAhead(UINT dpi) { return m_skinSource ? CLoginSkin::SizeForDpi(dpi) : SIZE{}; }

void COPLoginDlg::OnInitControls()
{
    for (auto& pButton : m_pButtons)
        RegisterTranslucentWnd(pButton.get());
    RegisterTranslucentWnd(&m_updateLabel);
}

void COPLoginDlg::LayOutControls(UINT dpi)
{
    PicturesAhead ahead = TakePicturesAhead(dpi);
    // A picture the other thread could not read is read here.
    auto readAhead = [](const std::unique_ptr<Gdiplus::Bitmap>& pPicture) {
        return pPicture && pPicture->GetWidth() > 0;
    };
    for (int i = 0; i < kButtonCount; ++i) {
        CTranslucentButton& button = *m_pButtons[i];
        button.SetFontForDpi(dpi);
        std::vector<std::unique_ptr<Gdiplus::Bitmap>> bands;
        if (static_cast<size_t>(i) < ahead.strips.size() && !ahead.strips[i].empty() &&
            readAhead(ahead.strips[i].front()))
            bands = std::move(ahead.strips[i]);
        else
            bands = LoadStateStripForDpi(kButtons[i].picture, dpi);
        button.SetStateImages(ButtonImages(std::move(bands)));
        button.PlaceInDialog(POINT{ScaleForDpi(kButtons[i].position.x, dpi),
                                   ScaleForDpi(kButtons[i].position.y + CLoginSkin::kTopMargin, dpi)});
    }

    // The label shows one of the frames: it lets go of the old ones first.
    m_updateLabel.SetImage(nullptr);
    m_frames.clear();
    for (size_t i = 0; i < ARRAYSIZE(kAnimationFrames); ++i) {
        if (i < ahead.frames.size() && readAhead(ahead.frames[i]))
            m_frames.push_back(std::move(ahead.frames[i]));
        else
            m_frames.emplace_back(LoadPictureForDpi(kAnimationFrames[i], dpi));
    }
    Gdiplus::Bitmap* pFrame = FrameAt(m_nFrame);
    m_updateLabel.SetFontForDpi(dpi);
    m_updateLabel.SetImage(pFrame);
    const int width = pFrame ? static_cast<int>(pFrame->GetWidth()) : 0;
    const int height = pFrame ? static_cast<int>(pFrame->GetHeight()) : 0;
    m_updateLabel.PlaceInDialog(POINT{ScaleForDpi(kUpdateLabelPosition.x, dpi), ScaleForDpi(kUpdateLabelPosition.y, dpi)});
    m_updateLabel.SizeInDialog(SIZE{width, height});
}

void COPLoginDlg::LayOutStandardDialog(UINT dpi)
{
    if (HWND hPage = m_pStandardDlg ? m_pStandardDlg->GetDlgItem(IDC_LOGIN_PAGE) : nullptr)
        ::MoveWindow(hPage, ScaleForDpi(kLoginPageArea.left, dpi),
                     ScaleForDpi(kLoginPageArea.top + CLoginSkin::kTopMargin, dpi),
                     ScaleForDpi(kLoginPageArea.right - kLoginPageArea.left, dpi),
                     ScaleForDpi(kLoginPageArea.bottom - kLoginPageArea.top, dpi), TRUE);
}

BOOL COPLoginDlg::OnInitDialog()
{
    // The icons, the hot key and the tray icon follow the first frame.
    CTranslucentDialog::OnInitDialog();
    return TRUE;
}

void COPLoginDlg::OnFirstFrameShown()
{
    // Run before the loop takes any input: Ctrl+1, the tray icon and the
    // controls are all there for the first key or click.
    UseIconsFor(Dpi());
    if (m_pSession)
        m_pSession->Begin(m_scaledIcons.SmallOr(m_hIcon), [this] { CreateTemplateControls(); });
    else
        CreateTemplateControls();
}

void COPLoginDlg::UseIconsFor(UINT dpi)
{
    // The old icons go only once nothing shows them any more.
    const CWindowIcons previous =
        m_scaledIcons.ApplyTo(m_hWnd, ::GetModuleHandleW(nullptr), IDR_MAINFRAME, dpi, m_hIcon);
    if (m_pSession)
        m_pSession->SetTrayIcon(m_scaledIcons.SmallOr(m_hIcon));
}

void COPLoginDlg::OnDpiChanged(UINT dpi, const RECT& rcSuggested)
{
    CTranslucentDialog::OnDpiChanged(dpi, rcSuggested);
    UseIconsFor(dpi);
    if (COPStdDlg* pLoginPage = GetLoginPageDlg())
        pLoginPage->m_browser.ZoomPagesToWindowScale();
}

void COPLoginDlg::StartAnimation() { SetTimer(kAnimationTimer, kAnimationPeriodMs); }

void COPLoginDlg::OpenLoginPage(const std::wstring& address)
{
    COPStdDlg* pLoginPage = GetLoginPageDlg();
    if (!IsWindow() || !pLoginPage)
        return;
    pLoginPage->CreateLoginPage();
    pLoginPage->m_browser.OpenPage(address);
}

void COPLoginDlg::OnOK() {}

void COPLoginDlg::OnCancel() {}

LRESULT COPLoginDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The client's own messages, the hot key and the icon request are this
    // window's alone: nothing below has any processing for them.
    switch (message) {
    case WM_QUERYDRAGICON:
        return OnQueryDragIcon();
    case WM_GAME_HANDOVER:
        return OnGameHandover(wParam, lParam);
    case WM_TOGGLE_SHOW:
        if (m_pSession)
            m_pSession->ToggleShow();
        return 0;
    case WM_LOGIN_PAGE_LOADED:
        return OnLoginPageLoaded(wParam, lParam);
    case WM_HOTKEY:
        if (m_pSession)
            m_pSession->OnHotKey(wParam);
        return 0;
    case WM_TRAY_NOTIFY:
        return m_pSession ? m_pSession->OnTrayNotify(lParam) : 0;
    case WM_ENDSESSION:
        // The process ends without its windows being destroyed.
        if (wParam && m_pSession)
            m_pSession->GiveSoundBack();
        break;
    default:
        break;
    }
    if (m_pSession && m_pSession->OnTaskbarCreated(message))
        return 0;
    return CTranslucentDialog::WindowProc(message, wParam, lParam);
}

BOOL COPLoginDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    switch (LOWORD(wParam)) {
    case IDC_OFFICIAL_SITE:
        OnOfficialSite();
        return TRUE;
    case IDC_RECHARGE:
        OnRecharge();
        return TRUE;
    case IDC_FORUM:
        OnForum();
        return TRUE;
    case IDC_SERVICE:
        OnService();
        return TRUE;
    case IDC_CLOSE:
    case ID_TRAY_EXIT:
        OnExit();
        return TRUE;
    case IDC_MINIMIZE:
        OnMinimize();
        return TRUE;
    case ID_TRAY_TOGGLE:
        PostMessage(WM_TOGGLE_SHOW, 0, 0);
        return TRUE;
    default:
        return CTranslucentDialog::OnCommand(wParam, lParam);
    }
}

LRESULT COPLoginDlg::OnQueryDragIcon() { return reinterpret_cast<LRESULT>(m_hIcon); }

void COPLoginDlg::OpenInBrowser(const std::wstring& url)
{
    ::ShellExecuteW(nullptr, L"open", url.c_str(), L"", L"", SW_SHOW);
}

void COPLoginDlg::OpenPortalPage(const std::wstring& url)
{
    if (!url.empty())
        OpenInBrowser(url);
}

void COPLoginDlg::OnOfficialSite() { OpenPortalPage(m_strOfficialSiteUrl); }
void COPLoginDlg::OnRecharge() { OpenPortalPage(m_strRechargeUrl); }
void COPLoginDlg::OnForum() { OpenPortalPage(m_strForumUrl); }
void COPLoginDlg::OnService() { OpenPortalPage(m_strServiceUrl); }

void COPLoginDlg::OnExit() { DestroyWindow(); }

void COPLoginDlg::OnMinimize() { ShowWindow(SW_MINIMIZE); }

LRESULT COPLoginDlg::OnGameHandover(WPARAM wParam, LPARAM)
{
    // Only an address this process posted here is a hand-over: whatever
    // else comes with this message, from whichever program, changes nothing.
    const std::unique_ptr<std::wstring> address = TakeText(m_hWnd, WM_GAME_HANDOVER, wParam);
    if (address && m_pSession)
        m_pSession->HandOver(*address);
    return 0;
}

bool COPLoginDlg::StepAside()
{
    COPStdDlg* pLoginPage = GetLoginPageDlg();
    const bool pageShown = pLoginPage && pLoginPage->IsWindowVisible();
    ShowWindow(SW_HIDE);
    if (pLoginPage) {
        pLoginPage->m_browser.ShowWindow(SW_HIDE);
        pLoginPage->ShowWindow(SW_HIDE);
    }
    return pageShown;
}

void COPLoginDlg::ComeBack(bool pageShown)
{
    ShowWindow(SW_SHOW);
    COPStdDlg* pLoginPage = GetLoginPageDlg();
    if (pLoginPage && pageShown) {
        pLoginPage->m_browser.ShowWindow(SW_SHOW);
        pLoginPage->ShowWindow(SW_SHOW);
    }
}

LRESULT COPLoginDlg::OnLoginPageLoaded(WPARAM, LPARAM)
{
    SetTimer(kRevealTimer, kRevealDelayMs);
    return 0;
}

bool COPLoginDlg::OnTimerElapsed(UINT_PTR id)
{
    if (m_pSession && m_pSession->OnTimer(id))
        return true;
    if (id == kRevealTimer) {
        if (m_pStandardDlg)
            m_pStandardDlg->ShowWindow(SW_SHOW);
        KillTimer(kRevealTimer);
        return true;
    }
    if (id == kAnimationTimer) {
        ++m_nFrame;
        if (m_nFrame >= m_frames.size())
            m_nFrame = 0;
        m_updateLabel.SetImage(FrameAt(m_nFrame));
        m_updateLabel.UpdateState();
        return true;
    }
    return CTranslucentDialog::OnTimerElapsed(id);
}

bool COPLoginDlg::OnDestroy()
{
    DiscardQueuedText(m_hWnd, WM_GAME_HANDOVER);
    return CTranslucentDialog::OnDestroy();
}
