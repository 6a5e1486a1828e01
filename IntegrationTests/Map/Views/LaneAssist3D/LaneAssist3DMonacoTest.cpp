// When the lane-assist view makes its picture again and when it keeps or drops it, over the lanes of exit 56 of
// the A8 (LaneAssist3DMonacoFixture.h).
#include "Map/Views/LaneAssist3D/LaneAssist3DMonacoFixture.h"
#include "Support/Log/CLogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace
{
using Navigation::CRouteRoadData;

constexpr const char* kNoGenerator = "E No lane assist geometry generator set. Cannot create geometry.";

class LaneAssist3DMonaco : public MorvaTest::LaneAssist3DMonacoFixture
{
protected:
    void SetUp() override
    {
        LaneAssist3DMonacoFixture::SetUp();
        if (HasFatalFailure())
            return;
        m_Roads = FirstLanes({MorvaTest::kA8West, MorvaTest::kAfter57});
        ASSERT_GE(m_Roads.size(), 2u);
    }
    // The picture drawn now: null when none.
    const Renderer::CGeometryObject* Drawn() const
    {
        return m_pView->GetDrawCalls().empty() ? nullptr : m_pView->GetDrawCalls().front().m_pObject;
    }

    std::vector<CRouteRoadData> m_Roads;
};

TEST_F(LaneAssist3DMonaco, TheSameRoadsMakeNoNewPictureUntilTheLocationOrTheRoadsChange)
{
    MakeView(Map::LatSimple);
    // No fix yet: the roads are kept, nothing drawn.
    Report(m_Roads, true);
    EXPECT_FALSE(m_pView->GeometryValid());
    EXPECT_EQ(Drawn(), nullptr);
    // The location becomes valid: the same roads now make the picture, around the vehicle.
    DriveIntoJunction(m_Roads);
    Report(m_Roads, true);
    ASSERT_TRUE(m_pView->GeometryValid());
    const Renderer::CGeometryObject* first = Drawn();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_pView->GetDrawCalls().size(), 1u);
    const Library::DOUBLEPOSITION anchor = m_pView->AnchorPosition();
    // Moving on with the same roads keeps the picture and its anchor.
    Drive(m_Roads.front().m_geometry.back(), 0.0f);
    Report(m_Roads, true);
    EXPECT_EQ(Drawn(), first);
    EXPECT_EQ(m_pView->AnchorPosition(), anchor);
    // Other roads (one fewer) make a new one at the new place.
    Report({m_Roads.begin() + 1, m_Roads.end()}, true);
    ASSERT_TRUE(m_pView->GeometryValid());
    EXPECT_NE(m_pView->AnchorPosition(), anchor);
}

TEST_F(LaneAssist3DMonaco, AHiddenResultRemovesThePictureUntilItsRoadsAreShownAgain)
{
    DriveIntoJunction(m_Roads);
    MakeView(Map::LatOld);
    Report(m_Roads, true);
    ASSERT_TRUE(m_pView->GeometryValid());
    Report({}, false);
    EXPECT_FALSE(m_pView->GeometryValid());
    EXPECT_TRUE(m_pView->GetDrawCalls().empty());
    EXPECT_EQ(m_pView->LanesInfo().m_roads.size(), m_Roads.size());
    // The same roads shown again draw the picture again.
    Report(m_Roads, true);
    EXPECT_TRUE(m_pView->GeometryValid());
    EXPECT_NE(Drawn(), nullptr);
    // No roads: no picture.
    Report({}, true);
    EXPECT_FALSE(m_pView->GeometryValid());
    EXPECT_TRUE(m_pView->GetDrawCalls().empty());
}

TEST_F(LaneAssist3DMonaco, DebugModeAddsNoDrawCallWithoutDebugLines)
{
    DriveIntoJunction(m_Roads);
    MakeView(Map::LatOld);
    OnEngine(
        [&]
        {
            m_pView->m_bDebugMode = true;
            m_pView->SetRoads(m_Roads, /*force=*/true);
        });
    ASSERT_TRUE(m_pView->GeometryValid());
    EXPECT_EQ(m_pView->GetDrawCalls().size(), 1u);
}

TEST_F(LaneAssist3DMonaco, WithoutAGeneratorEveryNewRequestIsLogged)
{
    CLogCapture log;
    DriveIntoJunction(m_Roads);
    MakeView(Map::LatNone);
    Report(m_Roads, true);
    EXPECT_FALSE(m_pView->GeometryValid());
    OnEngine([&] { m_pView->SetRoads(m_Roads, /*force=*/true); });
    // No anchor is ever taken, so with a valid location the same roads ask again.
    Report(m_Roads, true);
    EXPECT_EQ(log.Count(kNoGenerator), 3u);
    EXPECT_TRUE(m_pView->GetDrawCalls().empty());
}

TEST_F(LaneAssist3DMonaco, WithoutItsLaneTextureTheViewStillDraws)
{
    CLogCapture log;
    ASSERT_TRUE(std::filesystem::remove(m_roots.Bundle("res/textures/laneassist.png")));
    DriveIntoJunction(m_Roads);
    MakeView(Map::LatSimple);
    Report(m_Roads, true);
    EXPECT_TRUE(m_pView->GeometryValid());
    EXPECT_FALSE(Frame().m_vecPixels.empty());
    EXPECT_EQ(log.CountContaining("Cannot load lane assist texture"), 1u);
}
}  // namespace
