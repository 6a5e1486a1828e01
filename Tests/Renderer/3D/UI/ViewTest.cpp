/*
 * Checks the layout, ownership and event routing of views and of the window that holds them.
 * Arrange computes a frame inside the margins of a given size, Resize does the same and also
 * signals, and both sizes and pointer events travel from a parent down to its subviews. Recorders
 * connected to the signals keep what was fired, so the tests can tell a silent layout from a
 * signalled one. Parents share ownership of their subviews, while a subview merely points back at
 * its parent, so that pointer has to be cleared when the parent goes.
 */
#include "Renderer/Source/3D/UI/CWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
using Library::CSize;
using Library::TMargin;
using Renderer::CView;
using Renderer::CWindow;

// Records what a view's signals fire and can mark pointer events handled.
struct CRecorder : sigslot::has_slots<>
{
    // Connects to both signals. The has_slots base disconnects when the recorder is destroyed, so
    // a recorder may go before the view it listens to.
    explicit CRecorder(CView& view, bool handles = false) : m_bHandles(handles)
    {
        view.m_sigSizeChanged.connect(this, &CRecorder::OnSize);
        view.m_sigPointerEvent.connect(this, &CRecorder::OnPointer);
    }
    void OnSize(const Library::CSizeChangedEventArgs& args) { m_vecSizes.push_back(args); }
    void OnPointer(Library::CPointerEventArgs& args)
    {
        // The copy is taken before the mark is written, so a recorded event shows the state in
        // which it arrived. The mark is overwritten either way: a recorder that does not handle
        // events writes false.
        m_vecPointers.push_back(args);
        args.m_bHandled = m_bHandles;
    }

    bool m_bHandles;
    std::vector<Library::CSizeChangedEventArgs> m_vecSizes;
    std::vector<Library::CPointerEventArgs> m_vecPointers;
};

// A parent 300 x 200 wide and a child of requested width 100 (height 40) with margins left 10 and right 20:
//
//   0  10                                        280 300
//   |--|----------------- 270 -------------------|---|
//          HaLeft [10, 110)   HaCenter [95, 195)   HaRight [180, 280)   HaStretch [10, 280)
struct LayoutCase
{
    // Becomes part of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* name;
    int32_t width;
    CView::EHorizontalAlignment alignment;
    TMargin<float> margin;
    int32_t left;
    int32_t right;
    // The requested width after the layout, which differs from the given one when stretching
    // stores the filled width or a negative width is raised to 0.
    int32_t requestedAfter;
};

class ViewLayout : public testing::TestWithParam<LayoutCase>
{
};

// The margins leave 300 - 10 - 20 = 270. Centring puts the child at 10 + (270 - 100) / 2 = 95, and
// right alignment at 300 - 20 - 100 = 180.
TEST_P(ViewLayout, PlacesTheRequestedWidthInsideTheMargins)
{
    const LayoutCase& c = GetParam();
    CView view(c.width, 40, c.alignment, CView::VaTop, c.margin);
    view.Arrange(CSize{300, 200});
    EXPECT_EQ(view.Frame().left, c.left);
    EXPECT_EQ(view.Frame().right, c.right);
    EXPECT_EQ(view.RequestedSize().cx, c.requestedAfter);
}

// Clamping narrows the frame to 300 but keeps the request of 400, so a larger parent could still
// grant it. An unknown alignment fills the space like stretching, yet leaves the request at 100.
// Margins lose their fraction one by one: 0.9 counts as 0 on each side.
INSTANTIATE_TEST_SUITE_P(
    CView, ViewLayout,
    testing::Values(LayoutCase{"left", 100, CView::HaLeft, {10, 0, 20, 0}, 10, 110, 100},
                    LayoutCase{"center", 100, CView::HaCenter, {10, 0, 20, 0}, 95, 195, 100},
                    LayoutCase{"right", 100, CView::HaRight, {10, 0, 20, 0}, 180, 280, 100},
                    LayoutCase{"stretch", 100, CView::HaStretch, {10, 0, 20, 0}, 10, 280, 270},
                    LayoutCase{"too_wide_is_clamped", 400, CView::HaLeft, {0, 0, 0, 0}, 0, 300, 400},
                    LayoutCase{"margins_truncated", 100, CView::HaLeft, {0.9f, 0, 0.9f, 0}, 0, 100, 100},
                    LayoutCase{"unknown_alignment_fills", 100, static_cast<CView::EHorizontalAlignment>(7),
                               {10, 0, 20, 0}, 10, 280, 100},
                    LayoutCase{"negative_width_is_zero", -5, CView::HaRight, {0, 0, 0, 0}, 300, 300, 0}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return info.param.name; });

// The margins are left, top, right, bottom. Bottom alignment ends the frame at 100 - 10 = 90 and
// starts it 40 higher, at 50. Centring uses the 85 between the margins: 45 / 2 is 22 in whole
// numbers, so the top is 27.
TEST(CView, VerticalAlignmentAndAutoresizing)
{
    CView view(50, 40, CView::HaLeft, CView::VaBottom, TMargin<float>{0, 5, 0, 10});
    view.Arrange(CSize{200, 100});
    EXPECT_EQ(view.Frame(), Library::CRect(0, 50, 50, 90));
    view.SetVerticalAlign(CView::VaCenter);  // laid out again in the last size
    EXPECT_EQ(view.Frame().top, 5 + (85 - 40) / 2);

    // Autoresizing scales the requested width with the parent: from 200 to 400 it doubles, so 50
    // becomes 100.
    view.SetAutoresizing(true);
    view.Arrange(CSize{400, 100});
    EXPECT_EQ(view.RequestedSize().cx, 100);
    EXPECT_EQ(view.ActualWidth(), 100);
}

// The parent's margins take 20 from the width and 40 from the height, so 300 x 200 leaves 280 x
// 160. The child fills that area, and its frame starts at 0, 0 because it is relative to the
// parent's.
TEST(CView, SubviewsAreResizedWithTheFrameAndSignal)
{
    CView parent(0, 0, CView::HaStretch, CView::VaStretch, TMargin<float>{10, 20, 10, 20});
    auto child = std::make_shared<CView>(0, 0, CView::HaStretch, CView::VaStretch, TMargin<float>{});
    CRecorder parentEvents(parent);
    CRecorder childEvents(*child);
    parent.Resize(CSize{300, 200});
    ASSERT_TRUE(parent.AddSubview(child));  // laid out in the parent's frame size at once
    EXPECT_EQ(child->Frame(), Library::CRect(0, 0, 280, 160));
    EXPECT_EQ(child->Superview(), &parent);

    parent.Resize(CSize{300, 200});  // the same size signals too
    ASSERT_EQ(parentEvents.m_vecSizes.size(), 2u);
    EXPECT_EQ(parentEvents.m_vecSizes[1].m_NewSize, (CSize{280, 160}));
    EXPECT_EQ(parentEvents.m_vecSizes[1].m_PreviousSize, (CSize{280, 160}));
    parent.Resize(CSize{100, 100});
    // The last event is read because how many the child received is not what this test fixes.
    EXPECT_EQ(childEvents.m_vecSizes.back().m_NewSize, (CSize{80, 60}));
    EXPECT_EQ(childEvents.m_vecSizes.back().m_PreviousSize, (CSize{280, 160}));
}

// A view has one parent at a time: adding it elsewhere takes it out of the old list, after which
// the old parent can no longer remove it. Adding it twice to the same parent or adding null is
// refused and changes nothing.
TEST(CView, SubviewsMoveBetweenParentsAndOutliveThem)
{
    auto first = std::make_unique<CView>();
    CView second;
    auto child = std::make_shared<CView>();
    auto other = std::make_shared<CView>();
    ASSERT_TRUE(first->AddSubview(child));
    EXPECT_FALSE(first->AddSubview(child));  // already there
    EXPECT_FALSE(first->AddSubview(nullptr));
    ASSERT_TRUE(first->AddSubview(other));
    ASSERT_TRUE(second.AddSubview(child));  // moved
    EXPECT_EQ(first->Subviews().size(), 1u);
    EXPECT_EQ(child->Superview(), &second);
    EXPECT_FALSE(first->RemoveSubview(child.get()));

    // The test still holds the other child, so it survives its parent. Its back pointer must be
    // null by now, or the next call would reach into a destroyed view.
    first.reset();
    EXPECT_EQ(other->Superview(), nullptr);
    EXPECT_FALSE(other->RemoveFromSuperview());
    EXPECT_TRUE(child->RemoveFromSuperview());
    EXPECT_TRUE(second.Subviews().empty());
}

// A parent subtracts its frame's origin before it passes an event on: (120, 40) in a frame at
// (100, 30) arrives as (20, 10). Both children cover that point. The bystander's recorder writes
// false into its mark, yet the event must come back handled.
TEST(CView, PointerEventsReachChildrenInTheirCoordinates)
{
    CView root(300, 200, CView::HaLeft, CView::VaTop, TMargin<float>{100, 30, 0, 0});
    root.Arrange(CSize{500, 500});  // the frame starts at (100, 30)
    auto handler = std::make_shared<CView>(300, 200, CView::HaLeft, CView::VaTop, TMargin<float>{});
    auto bystander = std::make_shared<CView>(300, 200, CView::HaLeft, CView::VaTop, TMargin<float>{});
    root.AddSubview(handler);
    root.AddSubview(bystander);
    CRecorder rootEvents(root);
    CRecorder handlerEvents(*handler, /*handles=*/true);
    CRecorder bystanderEvents(*bystander);

    Library::CPointerEventArgs event;
    event.m_iX = 120;
    event.m_iY = 40;
    event.m_eType = Library::CPointerEventArgs::Pressed;
    event.m_nPointerId = 3;
    root.ProcessPointerEvent(event);
    EXPECT_TRUE(event.m_bHandled);
    EXPECT_EQ(event.m_iX, 120);  // the event's own position stays
    ASSERT_EQ(handlerEvents.m_vecPointers.size(), 1u);
    EXPECT_EQ(handlerEvents.m_vecPointers[0].m_iX, 20);
    EXPECT_EQ(handlerEvents.m_vecPointers[0].m_iY, 10);
    EXPECT_EQ(handlerEvents.m_vecPointers[0].m_nPointerId, 3u);
    EXPECT_EQ(bystanderEvents.m_vecPointers.size(), 1u);  // the others get it all the same
    EXPECT_TRUE(rootEvents.m_vecPointers.empty());        // handled below: the parent's signal is silent

    root.ProcessPointerEvent(event);  // a handled event is left alone
    EXPECT_EQ(handlerEvents.m_vecPointers.size(), 1u);
    handler->RemoveFromSuperview();
    // The mark has to be cleared on a copy, since the first event is already handled and would be
    // ignored. With the handling child gone, the parent's own signal fires, and its position is
    // relative to the parent's frame too.
    Library::CPointerEventArgs unhandled = event;
    unhandled.m_bHandled = false;
    root.ProcessPointerEvent(unhandled);
    EXPECT_FALSE(unhandled.m_bHandled);
    ASSERT_EQ(rootEvents.m_vecPointers.size(), 1u);
    EXPECT_EQ(rootEvents.m_vecPointers[0].m_iX, 20);
}

// Keeps each event the window passes to its own hook, apart from what the main view's signal
// reports.
struct CRecordingWindow : CWindow
{
    void OnPointerEvent(const Library::CPointerEventArgs& args) override { m_vecEvents.push_back(args); }
    std::vector<Library::CPointerEventArgs> m_vecEvents;
};

// Unlike CView::Resize, the window compares sizes first: repeating 800 x 480 fires nothing, and
// 480 x 800 fires once. Setting the main view lays it out in the given size without a size signal.
TEST(CWindow, ResizesItsMainViewOnlyOnAChange)
{
    CRecordingWindow window;
    Library::CPointerEventArgs event;
    window.PointerEvent(event);  // without a main view the window still hears it
    EXPECT_EQ(window.m_vecEvents.size(), 1u);

    auto view = std::make_shared<CView>(0, 0, CView::HaStretch, CView::VaStretch, TMargin<float>{});
    CRecorder events(*view);
    window.SetMainView(CSize{800, 480}, view);
    EXPECT_EQ(view->ActualWidth(), 800);
    EXPECT_TRUE(events.m_vecSizes.empty());  // laid out, not resized
    window.Resize(CSize{800, 480});
    EXPECT_TRUE(events.m_vecSizes.empty());
    window.Resize(CSize{480, 800});
    ASSERT_EQ(events.m_vecSizes.size(), 1u);
    EXPECT_EQ(events.m_vecSizes[0].m_NewSize, (CSize{480, 800}));
    // The event goes to the main view and to the window's hook alike. The window's count is 2
    // because it also heard the event sent before there was a view.
    window.PointerEvent(event);
    EXPECT_EQ(events.m_vecPointers.size(), 1u);
    EXPECT_EQ(window.m_vecEvents.size(), 2u);
}
}  // namespace
