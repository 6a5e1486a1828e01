// The public lane-assist view over the engine's on the built Monaco: made on its native view while the caller
// waits, reported on the main thread, drawn on the engine's clock until it is deleted; a view deleted at once reports
// nothing; an engine without navigation makes none, and the view says so.
#include "Interface/Core/Map/PublicMapViewFixture.h"

#include "Core/Map/LaneAssist/LaneAssistView.h"

#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace
{
using Morva::Map::ELaneAssistType;
using Morva::Map::LaneAssistView;

// What ViewCreated said.
struct CCreated : Morva::Sigslot::has_slots<>
{
    void Heard(LaneAssistView* const view, const bool created)
    {
        pView = view;
        bCreated = created;
    }

    LaneAssistView* pView = nullptr;
    std::optional<bool> bCreated;
};

class PublicLaneAssistViewTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    PublicLaneAssistViewTest() : PublicMapViewFixture({}, {Context::EModule::Navigation}) {}

    MorvaTest::CMemoryHostView m_Lanes{240, 160};
};

// Made on its native view, reported true on the main thread after the creator's work; drawn every 32 ms of the
// engine's clock while it lives; nothing more once deleted.
TEST_F(PublicLaneAssistViewTest, AViewDrawsOnItsNativeViewUntilDeleted)
{
    CCreated heard;
    LaneAssistView* view = LaneAssistView::CreateImpl(&m_Lanes, ELaneAssistType::Simple);
    view->ViewCreated.connect(&heard, &CCreated::Heard);
    EXPECT_FALSE(heard.bCreated.has_value());
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return heard.bCreated.has_value(); }, std::chrono::seconds(0)));
    EXPECT_TRUE(*heard.bCreated);
    EXPECT_EQ(heard.pView, view);
    EXPECT_EQ(view->GetNativeView(), &m_Lanes);

    view->Resize(200, 120);
    view->PointerPressed(10, 10, 0);
    view->PointerCanceled();
    Advance(std::chrono::milliseconds(320));
    const size_t drawn = m_Lanes.m_vecFrames.size();
    EXPECT_GE(drawn, 8u);
    view->Enable(false);
    view->Resize(100, 60);
    LaneAssistView::Delete(view);
    LaneAssistView::Delete(nullptr);
    const size_t deleted = m_Lanes.m_vecFrames.size();
    Advance(std::chrono::milliseconds(320));
    EXPECT_EQ(m_Lanes.m_vecFrames.size(), deleted);
}

// A view deleted before the main thread runs again never reports.
TEST_F(PublicLaneAssistViewTest, AViewDeletedAtOnceReportsNothing)
{
    CCreated heard;
    LaneAssistView* view = LaneAssistView::CreateImpl(&m_Lanes, static_cast<ELaneAssistType>(7));
    view->ViewCreated.connect(&heard, &CCreated::Heard);
    LaneAssistView::Delete(view);
    Dispatch::RunMainQueueUntil([] { return false; }, std::chrono::nanoseconds(0));
    EXPECT_FALSE(heard.bCreated.has_value());
}

class PublicLaneAssistViewWithoutNavigationTest : public InterfaceTest::PublicMapViewFixture
{
protected:
    MorvaTest::CMemoryHostView m_Lanes{240, 160};
};

// Without navigation the engine makes no lane-assist view: the view reports false, and each call says why and does
// nothing.
TEST_F(PublicLaneAssistViewWithoutNavigationTest, TheViewSaysItHasNoEngineView)
{
    CCreated heard;
    LaneAssistView* view = LaneAssistView::CreateImpl(&m_Lanes, ELaneAssistType::Old);
    view->ViewCreated.connect(&heard, &CCreated::Heard);
    ASSERT_TRUE(Dispatch::RunMainQueueUntil([&] { return heard.bCreated.has_value(); }, std::chrono::seconds(0)));
    EXPECT_FALSE(*heard.bCreated);
    CLogCapture log;
    EXPECT_EQ(view->GetNativeView(), nullptr);
    view->Resize(200, 120);
    const std::vector<std::string> lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "E LaneAssistView not created yet - you have to wait for created signal."),
              2);
    LaneAssistView::Delete(view);
    Advance(std::chrono::milliseconds(100));
    EXPECT_TRUE(m_Lanes.m_vecFrames.empty());
}
}  // namespace
