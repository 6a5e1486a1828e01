#pragma once

#include "Library/Source/Input/CPointerEventArgs.h"
#include "Library/Source/Math/Point2.h"
#include "Library/Source/Screen/CPoint.h"
#include "Library/Source/Screen/CRect.h"
#include "Library/Source/Screen/CSize.h"
#include "Library/Source/Screen/CSizeChangedEventArgs.h"
#include "Library/Source/Screen/TMargin.h"
#include "PAL/System/Sigslot.h"
#include "Root/Source/Base/CBaseObject.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Renderer
{
// A rectangle of the engine's user interface: it lays itself out in the size its superview gives it (alignment,
// requested size and margins), holds subviews, passes pointer events down and announces size changes and pointer
// events through signals. Frames are in the coordinates of the superview's frame (its top-left corner is 0, 0).
//
//   auto view = std::make_shared<Renderer::CView>(100, 50, Renderer::CView::HaCenter, Renderer::CView::VaTop,
//                                                 Library::TMargin<float>{10, 0, 20, 0});
//   parent->AddSubview(view);                         // laid out in the parent's frame size at once
//   view->m_sigSizeChanged.connect(&listener, &CListener::OnSize);
//
// Nothing here draws. Engine thread only.
class CView : public Root::CBaseObject
{
    DECLARE_CLASS(Renderer::CView)

public:
    enum EHorizontalAlignment : int32_t
    {
        HaStretch,
        HaLeft,
        HaCenter,
        HaRight
    };
    enum EVerticalAlignment : int32_t
    {
        VaStretch,
        VaTop,
        VaCenter,
        VaBottom
    };
    using SubviewList = std::vector<std::shared_ptr<CView>>;

    CView() = default;
    // A negative width or height becomes 0.
    CView(int32_t width, int32_t height, EHorizontalAlignment horizontal, EVerticalAlignment vertical,
          const Library::TMargin<float>& margin);
    // Subviews that live on lose their superview.
    ~CView() override;
    CView(const CView&) = delete;
    CView& operator=(const CView&) = delete;

    // False for none and for a view that is a subview here already; a view of another superview moves here.
    bool AddSubview(std::shared_ptr<CView> view);
    bool RemoveSubview(CView* view);
    bool RemoveFromSuperview();
    const SubviewList& Subviews() const { return m_vecSubviews; }
    CView* Superview() const { return m_pSuperview; }

    // Lays out in the size, then resizes the subviews with the new frame size and signals the change.
    void Resize(const Library::CSize& size);
    // Lays out only.
    void Arrange(const Library::CSize& size);
    Library::CRect Frame() const { return m_Frame; }
    int32_t ActualWidth() const { return m_Frame.right - m_Frame.left; }
    int32_t ActualHeight() const { return m_Frame.bottom - m_Frame.top; }
    Library::CSize RequestedSize() const { return Library::CSize{m_nWidth, m_nHeight}; }

    // Each lays out again in the last layout size.
    void SetHorizontalAlign(EHorizontalAlignment alignment);
    void SetVerticalAlign(EVerticalAlignment alignment);
    void SetMargin(const Library::TMargin<float>& margin);
    EHorizontalAlignment HorizontalAlign() const { return m_eHorizontalAlignment; }
    EVerticalAlignment VerticalAlign() const { return m_eVerticalAlignment; }
    const Library::TMargin<float>& Margin() const { return m_Margin; }
    Library::Point2 MarginOffset() const { return Library::Point2(m_Margin.left, m_Margin.top); }
    // The requested size follows the layout size in proportion.
    void SetAutoresizing(bool autoresizing) { m_bAutoresizing = autoresizing; }
    bool Autoresizing() const { return m_bAutoresizing; }

    // The subviews first, last added first, each with a fresh copy in its own coordinates; the view's own signal
    // only when none of them handled it.
    void ProcessPointerEvent(Library::CPointerEventArgs& args);
    void TranslatePointFromSuperview(Library::CPoint& /*point*/) const {}

    virtual void Update(float elapsed);

    // The new frame size and the previous one.
    sigslot::signal<const Library::CSizeChangedEventArgs&> m_sigSizeChanged;
    // A handler may mark the event handled.
    sigslot::signal<Library::CPointerEventArgs&> m_sigPointerEvent;

private:
    // A fresh copy of the event at this view's local position, not handled, stamped now.
    Library::CPointerEventArgs LocalCopy(const Library::CPointerEventArgs& args) const;

    SubviewList m_vecSubviews;
    Library::CRect m_Frame;
    int32_t m_nWidth = 0;
    int32_t m_nHeight = 0;
    EHorizontalAlignment m_eHorizontalAlignment = HaLeft;
    EVerticalAlignment m_eVerticalAlignment = VaTop;
    Library::TMargin<float> m_Margin;
    Library::CSize m_LastSize;
    bool m_bAutoresizing = false;
    CView* m_pSuperview = nullptr;
};
}  // namespace Renderer

DECLARE_ENUM(Renderer::CView::EHorizontalAlignment)
DECLARE_ENUM(Renderer::CView::EVerticalAlignment)
