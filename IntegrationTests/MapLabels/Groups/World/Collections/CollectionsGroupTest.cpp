// The label collection group in a map view over Monaco: seeded random labels of every group placed without two
// covering each other, in the order of group and priority; labels that stay fade in and out over the frames of the
// virtual clock instead of jumping; a switched-off group and a frame without a grid.
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"

#include "Map/Source/Map/Groups/MapLayerKinds.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionAlpha.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionDraw.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/MapView/MapViewFixture.h"

#include "Library/Source/Screen/TRect.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <tuple>
#include <vector>

namespace MapTest
{
// A label of a fixed screen rectangle that records what the group made of it.
class CProbeLabel : public Map::CCollectionDraw
{
public:
    void UpdateAndDraw(C3DMapView& view, Map::CCollectionRegion& region, bool bDraw) override
    {
        ++m_nCalls;
        m_bPlaced = bDraw && region.TryPlace(m_Rect);
        m_bDrawn = bDraw;
        m_nOrder = bDraw ? (*m_pOrder)++ : -1;
        m_nOpacity = m_Alpha.GetCurrentAlpha(view, m_bPlaced);
    }

    Library::TRect<float> m_Rect;
    Library::LONGPOSITION m_Position;  // INT32_MIN: screen-anchored
    Map::ECollectionGroup m_eGroup = Map::ECollectionGroup::Poi;
    int m_nPriority = 0;
    int* m_pOrder = nullptr;
    int m_nCalls = 0;
    bool m_bPlaced = false;
    bool m_bDrawn = false;
    int m_nOrder = -1;
    int m_nOpacity = 0;
    Map::CCollectionAlpha m_Alpha;
};

// Submits its labels every frame. It comes after the collection group in the view, so it submits while the engine
// prepares the layers' data: after the group has laid its grid and before the group's update.
class CLabelSource : public C3DMapBaseGroup
{
    DECLARE_CLASS(MapTest::CLabelSource)

public:
    void PrepareData(const MapReader::Lod& /*lod*/, const MapReader::Lod& /*preferred*/) override
    {
        auto* collections = static_cast<Map::CCollectionsGroup*>(
            GetView()->GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
        m_nOrder = 0;
        for (CProbeLabel& label : m_vecLabels)
        {
            label.m_nCalls = 0;
            label.m_pOrder = &m_nOrder;
            if (label.m_Position.lX == INT32_MIN)
                collections->AddScreenDraw(&label, label.m_eGroup, label.m_nPriority);
            else
                collections->AddCollectionDraw(&label, label.m_Position, label.m_eGroup, label.m_nPriority);
        }
    }

    std::vector<CProbeLabel> m_vecLabels;
    int m_nOrder = 0;
};
}  // namespace MapTest

BEGIN_REGISTER_CLASS(MapTest::CLabelSource, C3DMapBaseGroup)
END_REGISTER_CLASS()

namespace
{
using MapTest::CProbeLabel;

constexpr Library::DOUBLEPOSITION kMonaco{742460.0, 4373840.0};

class CollectionsGroupTest : public MorvaTest::MapViewFixture
{
protected:
    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // Only the test's own labels: Monaco's place names, POIs and house numbers stay off.
        OnEngine(
            [&]
            {
                View().ToggleGeometryGroup(Map::EGeometryGroup::CityCenter, false);
                View().ToggleGeometryGroup(Map::EGeometryGroup::Pois, false);
                View().ToggleGeometryGroup(Map::EGeometryGroup::AddressPoint, false);
            });
        LookDown(kMonaco, 2000.0f);
        OnEngine(
            [&]
            {
                m_pCollections = static_cast<Map::CCollectionsGroup*>(
                    View().GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
                m_pSource = static_cast<MapTest::CLabelSource*>(
                    View().CreateGeometryGroupByClass(&MapTest::CLabelSource::m_ClassInfo));
            });
        ASSERT_NE(m_pCollections, nullptr);
        ASSERT_NE(m_pSource, nullptr);
    }

    std::vector<CProbeLabel>& Labels() const { return m_pSource->m_vecLabels; }

    Map::CCollectionsGroup* m_pCollections = nullptr;
    MapTest::CLabelSource* m_pSource = nullptr;
};

// Random labels over the screen and, for the geo-anchored ones, over Monaco's part of the grid.
std::vector<CProbeLabel> RandomLabels(std::mt19937& random, size_t count)
{
    std::uniform_real_distribution<float> x(-20.0f, 250.0f);
    std::uniform_real_distribution<float> y(-10.0f, 185.0f);
    std::uniform_real_distribution<float> width(8.0f, 70.0f);
    std::uniform_real_distribution<float> height(6.0f, 18.0f);
    std::uniform_int_distribution<int> group(4, 14);
    std::uniform_int_distribution<int> priority(0, 9);
    std::uniform_int_distribution<int32_t> longitude(741500, 743400);
    std::uniform_int_distribution<int32_t> latitude(4373200, 4374500);
    std::bernoulli_distribution onScreen(0.3);
    std::vector<CProbeLabel> labels(count);
    for (CProbeLabel& label : labels)
    {
        const float left = x(random);
        const float top = y(random);
        label.m_Rect = Library::TRect<float>{left, top, left + width(random), top + height(random)};
        label.m_eGroup = static_cast<Map::ECollectionGroup>(group(random));
        label.m_nPriority = priority(random);
        label.m_Position = onScreen(random) ? Library::LONGPOSITION(INT32_MIN, INT32_MIN)
                                            : Library::LONGPOSITION(longitude(random), latitude(random));
    }
    return labels;
}

auto SortKey(const CProbeLabel& label)
{
    return std::tuple(label.m_eGroup, label.m_nPriority, label.m_Position.lX, label.m_Position.lY);
}

// Over seeded random label sets: every label is called once per submission; the placement pass runs in the order of
// group, priority and position; no two placed rectangles overlap; and a label left out lost to one placed before it.
TEST_F(CollectionsGroupTest, RandomLabelsArePlacedWithoutCoveringEachOtherInPrecedenceOrder)
{
    std::mt19937 random(85);
    for (int round = 0; round < 12; ++round)
    {
        SCOPED_TRACE(round);
        OnEngine([&] { Labels() = RandomLabels(random, 150 + 40 * static_cast<size_t>(round)); });
        Frames(1);
        OnEngine(
            [&]
            {
                std::vector<const CProbeLabel*> passed;
                for (const CProbeLabel& label : Labels())
                {
                    EXPECT_EQ(label.m_nCalls, 1);
                    if (label.m_bDrawn)
                        passed.push_back(&label);
                }
                std::sort(passed.begin(), passed.end(), [](auto* a, auto* b) { return a->m_nOrder < b->m_nOrder; });
                ASSERT_GT(passed.size(), 100u);
                for (size_t k = 1; k < passed.size(); ++k)
                    EXPECT_FALSE(SortKey(*passed[k]) < SortKey(*passed[k - 1])) << k;
                size_t placed = 0;
                for (size_t k = 0; k < passed.size(); ++k)
                {
                    const CProbeLabel& label = *passed[k];
                    bool lost = false;
                    for (size_t j = 0; j < k; ++j)
                    {
                        if (!passed[j]->m_bPlaced || !passed[j]->m_Rect.Overlaps(label.m_Rect))
                            continue;
                        EXPECT_FALSE(label.m_bPlaced) << "label " << k << " covers label " << j;
                        lost = true;
                    }
                    const bool offScreen = !label.m_Rect.Overlaps(Library::TRect<float>{0, 0, 256, 192});
                    EXPECT_EQ(label.m_bPlaced, !lost && !offScreen) << k;
                    placed += label.m_bPlaced ? 1u : 0u;
                }
                EXPECT_GT(placed, 10u);
                const std::vector<Map::CollectionStats::StatCollection>& stats =
                    m_pCollections->GetStats().Collections();
                ASSERT_EQ(stats.size(), 15u);
                uint32_t all = 0;
                uint32_t visible = 0;
                for (const auto& counted : stats)
                {
                    all += counted.m_nAll;
                    visible += counted.m_nVisible;
                }
                EXPECT_EQ(all, Labels().size());
                EXPECT_EQ(visible, passed.size());
                EXPECT_FALSE(m_pCollections->GetGridRect().IsValid());
            });
    }
}

// A label that stays placed fades in, one frame's ramp at a time, and fades out once a label of a lower group takes
// its place; on the 40 ms frames of the clock the opacity never moves by more than 41 in a frame.
TEST_F(CollectionsGroupTest, ALabelThatStaysFadesRatherThanJumps)
{
    OnEngine(
        [&]
        {
            Labels().resize(2);
            Labels()[0].m_Rect = Library::TRect<float>{100, 80, 160, 96};
            Labels()[0].m_Position = Library::LONGPOSITION(742460, 4373840);
            Labels()[0].m_eGroup = Map::ECollectionGroup::Poi;
            // Off screen until it moves over the first one.
            Labels()[1].m_Rect = Library::TRect<float>{400, 300, 460, 316};
            Labels()[1].m_eGroup = Map::ECollectionGroup::City;
            Labels()[1].m_Position = Library::LONGPOSITION(742470, 4373850);
        });
    std::vector<int> opacities;
    const auto frame = [&]
    {
        Frames(1);
        OnEngine([&] { opacities.push_back(Labels()[0].m_nOpacity); });
    };
    for (int k = 0; k < 20; ++k)
        frame();
    OnEngine([&] { Labels()[1].m_Rect = Library::TRect<float>{120, 85, 180, 101}; });
    for (int k = 0; k < 20; ++k)
        frame();
    OnEngine(
        [&]
        {
            EXPECT_FLOAT_EQ(View().GetFrameSeconds(), 0.04f);
            EXPECT_TRUE(Labels()[1].m_bPlaced);
            EXPECT_FALSE(Labels()[0].m_bPlaced);
        });
    EXPECT_EQ(opacities.front(), 0);
    EXPECT_EQ(opacities[19], 255);
    EXPECT_EQ(opacities.back(), 0);
    for (size_t k = 1; k < opacities.size(); ++k)
        EXPECT_LE(std::abs(opacities[k] - opacities[k - 1]), 41) << k;
    // Visible again after the first 0.2 s, still opaque for 0.2 s after it was covered.
    EXPECT_EQ(opacities[4], 0);
    EXPECT_GT(opacities[6], 0);
    EXPECT_EQ(opacities[24], 255);
}

// Switched off, the group hands every request back unplaced and counts nothing; a screen-anchored request goes
// before a geo-anchored one of the same group and priority, and a lower group before a higher whatever the
// priorities.
TEST_F(CollectionsGroupTest, OrderAndTheSwitchedOffGroup)
{
    OnEngine(
        [&]
        {
            Labels().resize(3);
            Labels()[0].m_Position = Library::LONGPOSITION(742460, 4373840);
            Labels()[0].m_eGroup = Map::ECollectionGroup::City;
            Labels()[1].m_Position = Library::LONGPOSITION(INT32_MIN, INT32_MIN);
            Labels()[1].m_eGroup = Map::ECollectionGroup::City;
            Labels()[2].m_Position = Library::LONGPOSITION(742000, 4373500);
            Labels()[2].m_eGroup = Map::ECollectionGroup::Country;
            Labels()[2].m_nPriority = 1000;
        });
    Frames(1);
    OnEngine(
        [&]
        {
            EXPECT_EQ(Labels()[2].m_nOrder, 0);
            EXPECT_EQ(Labels()[1].m_nOrder, 1);
            EXPECT_EQ(Labels()[0].m_nOrder, 2);
            m_pCollections->m_bEnabled = false;
            m_pSource->PrepareData(MapReader::Lod::FromNew(0), MapReader::Lod::FromNew(0));
            for (const CProbeLabel& label : Labels())
            {
                EXPECT_EQ(label.m_nCalls, 1);
                EXPECT_FALSE(label.m_bDrawn);
            }
            // The statistics keep the last enabled frame's.
            EXPECT_EQ(m_pCollections->GetStats().Collections().at(5).m_nAll, 2u);
            m_pCollections->m_bEnabled = true;
        });
}

// Without a grid (after the frame's placement pass) every geo-anchored request is handed back unplaced; a
// screen-anchored one still waits for the next pass.
TEST_F(CollectionsGroupTest, WithoutAGridGeoAnchoredRequestsAreHandedBack)
{
    OnEngine(
        [&]
        {
            ASSERT_FALSE(m_pCollections->GetGridRect().IsValid());
            CProbeLabel geo;
            geo.m_pOrder = &m_pSource->m_nOrder;
            m_pCollections->AddCollectionDraw(&geo, Library::LONGPOSITION(742460, 4373840), Map::ECollectionGroup::Poi,
                                              0);
            EXPECT_EQ(geo.m_nCalls, 1);
            EXPECT_FALSE(geo.m_bDrawn);
            m_pCollections->AddCollectionDraw(nullptr, Library::LONGPOSITION(742460, 4373840),
                                              Map::ECollectionGroup::Poi, 0);
        });
}
}  // namespace
