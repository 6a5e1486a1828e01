/*
 * Lays out a tree of views and routes pointer events through it. Resize arranges a view, then
 * recurses into its subviews, and only then signals, so size signals arrive from the leaves
 * upwards. Events go down as local copies and only the handled flag comes back. A superview shares
 * ownership of its subviews, while the pointer back up is raw and has to be cleared whenever the
 * link ends.
 */
#include "Renderer/Source/3D/UI/CView.h"

#include "PAL/System/CLowTime.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <algorithm>

namespace Renderer
{
namespace
{
// The start and the length of one axis inside the space [margin, margin + available).
struct Span
{
    int32_t start;
    int32_t length;
};

// 0 stretch, 1 at the start, 2 centred, 3 at the end; the two enumerations number their constants alike.
Span Place(int32_t alignment, int32_t& requested, int32_t available, int32_t marginStart)
{
    // With 300 available, 100 requested and a start margin of 10, centring starts at 110 and the
    // end alignment at 210. Stretching overwrites the request itself, so a view later switched to
    // another alignment keeps the stretched size.
    switch (alignment)
    {
    case 0:
        requested = available;
        return {marginStart, available};
    case 1:
        return {marginStart, requested};
    case 2:
        return {(available - requested) / 2 + marginStart, requested};
    case 3:
        return {available + marginStart - requested, requested};
    default:
        return {marginStart, available};
    }
}

int32_t Scaled(int32_t requested, int32_t now, int32_t before)
{
    // Without a positive earlier size there is no proportion, and the request stays. The result is
    // cut to a whole number: 50 going from 400 to 300 becomes 37.
    const float factor = before > 0 ? static_cast<float>(now) / static_cast<float>(before) : 1.0f;
    return static_cast<int32_t>(static_cast<float>(requested) * factor);
}
}  // namespace

// Stores the request only; the frame is computed by the first Arrange or Resize.
CView::CView(int32_t width, int32_t height, EHorizontalAlignment horizontal, EVerticalAlignment vertical,
             const Library::TMargin<float>& margin)
    : m_nWidth(std::max(width, 0)), m_nHeight(std::max(height, 0)), m_eHorizontalAlignment(horizontal),
      m_eVerticalAlignment(vertical), m_Margin(margin)
{
}

CView::~CView()
{
    // A subview may be held elsewhere too; its raw pointer would otherwise outlive this view.
    for (const std::shared_ptr<CView>& view : m_vecSubviews)
        view->m_pSuperview = nullptr;
}

bool CView::AddSubview(std::shared_ptr<CView> view)
{
    if (view == nullptr || view->m_pSuperview == this)
        return false;
    // Leaving the old superview comes first, so that a view is never in two lists. The by-value
    // pointer keeps the view alive while the old list drops it.
    if (view->m_pSuperview != nullptr)
        view->m_pSuperview->RemoveSubview(view.get());
    view->m_pSuperview = this;
    m_vecSubviews.push_back(view);
    view->Resize(Library::CSize{ActualWidth(), ActualHeight()});
    return true;
}

bool CView::RemoveSubview(CView* view)
{
    const auto found = std::find_if(m_vecSubviews.begin(), m_vecSubviews.end(),
                                    [view](const std::shared_ptr<CView>& subview) { return subview.get() == view; });
    if (view == nullptr || found == m_vecSubviews.end())
        return false;
    // Cleared before the erase, which may release the last reference and destroy the view.
    view->m_pSuperview = nullptr;
    m_vecSubviews.erase(found);
    return true;
}

// If the superview's list held the last reference, this view is gone when the call returns, so
// nothing of it may be touched afterwards.
bool CView::RemoveFromSuperview()
{
    return m_pSuperview != nullptr && m_pSuperview->RemoveSubview(this);
}

void CView::Resize(const Library::CSize& size)
{
    // Has to be read before Arrange replaces the frame. The signal goes out even when both sizes
    // are equal.
    const Library::CSize previous{ActualWidth(), ActualHeight()};
    Arrange(size);
    const Library::CSize frameSize{ActualWidth(), ActualHeight()};
    for (const std::shared_ptr<CView>& view : m_vecSubviews)
        view->Resize(frameSize);
    m_sigSizeChanged.emit(Library::CSizeChangedEventArgs{frameSize, previous});
}

void CView::Arrange(const Library::CSize& size)
{
    if (m_bAutoresizing)
    {
        // Scales against the previous layout size, so this must precede the update of m_LastSize.
        // The setters pass that same size, which makes the factor 1 and leaves the request alone.
        m_nWidth = Scaled(m_nWidth, size.cx, m_LastSize.cx);
        m_nHeight = Scaled(m_nHeight, size.cy, m_LastSize.cy);
    }
    m_LastSize = size;
    const auto left = static_cast<int32_t>(m_Margin.left);
    const auto top = static_cast<int32_t>(m_Margin.top);
    const int32_t availableWidth = size.cx - (static_cast<int32_t>(m_Margin.right) + left);
    const int32_t availableHeight = size.cy - (static_cast<int32_t>(m_Margin.bottom) + top);
    Span x = Place(m_eHorizontalAlignment, m_nWidth, availableWidth, left);
    Span y = Place(m_eVerticalAlignment, m_nHeight, availableHeight, top);
    // Keeps an oversized request inside the margins: 300 centred in 200 with margins 10 and 20
    // would start at -55, but is moved to 10 and cut to 170. Margins wider than the space give
    // length 0.
    x.start = std::max(x.start, left);
    y.start = std::max(y.start, top);
    x.length = std::max(std::min(x.length, availableWidth), 0);
    y.length = std::max(std::min(y.length, availableHeight), 0);
    m_Frame = Library::CRect(x.start, y.start, x.start + x.length, y.start + y.length);
}

// As with the other two setters, only this frame changes: subviews keep their layout and no size
// signal is sent until the next Resize.
void CView::SetHorizontalAlign(EHorizontalAlignment alignment)
{
    m_eHorizontalAlignment = alignment;
    Arrange(m_LastSize);
}

void CView::SetVerticalAlign(EVerticalAlignment alignment)
{
    m_eVerticalAlignment = alignment;
    Arrange(m_LastSize);
}

void CView::SetMargin(const Library::TMargin<float>& margin)
{
    m_Margin = margin;
    Arrange(m_LastSize);
}

Library::CPointerEventArgs CView::LocalCopy(const Library::CPointerEventArgs& args) const
{
    Library::CPointerEventArgs copy = args;
    copy.m_bHandled = false;
    // The event arrives in the superview's coordinates: x = 130 with a frame starting at 110
    // becomes 20.
    copy.m_iX = args.m_iX - m_Frame.left;
    copy.m_iY = args.m_iY - m_Frame.top;
    copy.m_dwTime = CLowTime::TimeGetTickApp();
    return copy;
}

void CView::ProcessPointerEvent(Library::CPointerEventArgs& args)
{
    if (args.m_bHandled)
        return;
    // A handler may change the list: the subviews of the moment get the event.
    const SubviewList subviews = m_vecSubviews;
    // There is no test against the frames, and the loop does not stop at a handled event: each
    // sibling still gets its own unhandled copy, and the results are combined.
    for (auto view = subviews.rbegin(); view != subviews.rend(); ++view)
    {
        Library::CPointerEventArgs copy = LocalCopy(args);
        (*view)->ProcessPointerEvent(copy);
        args.m_bHandled = args.m_bHandled || copy.m_bHandled;
    }
    if (args.m_bHandled)
        return;
    Library::CPointerEventArgs copy = LocalCopy(args);
    m_sigPointerEvent.emit(copy);
    args.m_bHandled = copy.m_bHandled;
}

// An override has to call this one, or the subviews below it get no updates.
void CView::Update(float elapsed)
{
    for (const std::shared_ptr<CView>& view : m_vecSubviews)
        view->Update(elapsed);
}
}  // namespace Renderer

BEGIN_REGISTER_CLASS(Renderer::CView, Root::CBaseObject)
END_REGISTER_CLASS()

BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CView::EHorizontalAlignment, "Renderer::CView")
ENUM_CONST(HaStretch)
ENUM_CONST(HaLeft)
ENUM_CONST(HaCenter)
ENUM_CONST(HaRight)
END_REGISTER_ENUM()

BEGIN_REGISTER_ENUM_IN_SCOPE(Renderer::CView::EVerticalAlignment, "Renderer::CView")
ENUM_CONST(VaStretch)
ENUM_CONST(VaTop)
ENUM_CONST(VaCenter)
ENUM_CONST(VaBottom)
END_REGISTER_ENUM()
