#include "translucent/TranslucentButton.h"


CTranslucentButton::CTranslucentButton()
    : CTranslucentWnd(Gdiplus::StringAlignmentCenter, 0xFF000000),
      m_pCurrentImage(nullptr),
      m_bHover(false),
      m_bPressed(false),
      m_bChecked(false),
      m_bTracking(false)
{
}

CTranslucentButton::~CTranslucentButton() = default;

void CTranslucentButton::SetStateImages(std::vector<std::unique_ptr<Gdiplus::Bitmap>> images)
{
    m_stateImages = std::move(images);
    if (m_stateImages.size() < kStateImageCount)
        m_stateImages.resize(kStateImageCount);

    m_pCurrentImage = m_stateImages[kNormal].get();
    if (m_pCurrentImage)
        SizeInDialog(SIZE{static_cast<LONG>(m_pCurrentImage->GetWidth()),
                          static_cast<LONG>(m_pCurrentImage->GetHeight())});
}

Gdiplus::Bitmap* CTranslucentButton::ImageFor(StateImage index) const
{
    if (static_cast<size_t>(index) < m_stateImages.size() && m_stateImages[index])
        return m_stateImages[index].get();
    return m_stateImages.empty() ? nullptr : m_stateImages[kNormal].get();
}

Gdiplus::Bitmap* CTranslucentButton::PickImage() const
{
    if (m_bHover)
        return ImageFor(m_bPressed ? kPressed : kHover);
    if (m_bDisabled)
        return ImageFor(kDisabled);
    return ImageFor(m_bChecked ? kChecked : kNormal);
}

void CTranslucentButton::UpdateState()
{
    Gdiplus::Bitmap* const previous = m_pCurrentImage;
    m_pCurrentImage = PickImage();
    if (m_pCurrentImage != previous)
        CTranslucentWnd::UpdateState();
}

void CTranslucentButton::Render(Gdiplus::Graphics& graphics)
{
    DrawImageAndText(graphics, m_pCurrentImage);
}

bool CTranslucentButton::OnMouseMove(UINT flags, const POINT& pt)
{
    if (!m_bTracking) {
        TRACKMOUSEEVENT tme{};
        tme.cbSize = sizeof(tme);
        tme.dwFlags = TME_HOVER | TME_LEAVE;
        tme.hwndTrack = m_hWnd;
        tme.dwHoverTime = 1;
        // The window manager's own, not the common controls' wrapper of it:
        // nothing here needs that library loaded.
        m_bTracking = ::TrackMouseEvent(&tme) != FALSE;
    }
    return CTranslucentWnd::OnMouseMove(flags, pt);
}

bool CTranslucentButton::OnMouseHover(UINT, const POINT&)
{
    m_bHover = true;
    UpdateState();
    return true;
}

bool CTranslucentButton::OnMouseLeave()
{
    m_bHover = false;
    m_bTracking = false;
    UpdateState();
    return true;
}

bool CTranslucentButton::OnLButtonDown(UINT flags, const POINT& pt)
{
    m_bPressed = true;
    UpdateState();
    return CTranslucentWnd::OnLButtonDown(flags, pt);
}

bool CTranslucentButton::OnLButtonUp(UINT flags, const POINT& pt)
{
    m_bPressed = false;
    RECT rcClient{};
    GetClientRect(&rcClient);
    if (::PtInRect(&rcClient, pt)) {
        // The type lives in the low four bits; the rest are text and picture flags.
        switch (GetStyle() & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            m_bChecked = !m_bChecked;
            break;
        default:
            m_bChecked = false;
            break;
        }
    } else {
        m_bHover = false;
    }
    UpdateState();
    return CTranslucentWnd::OnLButtonUp(flags, pt);
}
