// Monaco's street names and road-number shields drawn through the label collections in a map view over the built
// Monaco: the records split from the map's road tiles as the roads layer splits them, handed to the label
// collections every frame by a layer of the test in the roads layer's place. Every name drawn lies along its road
// and reads from left to right, every shield stands on a road that carries its number; the pictures show them.
#include "Map/Source/Map/Groups/World/Roads/LabelViews/CRoadSignView.h"
#include "Map/Source/Map/Groups/World/Roads/LabelViews/CStreetNameView.h"

#include "Map/Source/Map/Groups/C3DMapBaseGroup.h"
#include "Map/Source/Map/Groups/World/Collections/CCollectionsGroup.h"
#include "Map/Source/Map/Groups/World/Roads/Labels/CRoadLabelResources.h"
#include "Map/Source/Map/Utils/Proximity/ProximityCheck.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/MapView/MonacoRoadNames.h"
#include "Support/Pictures/Picture.h"

#include "Library/Source/Math/Point3.h"
#include "Root/Source/Base/RTTIRegistration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace MorvaTest
{
// The street-name and shield views of the given records, handed to the label collections in every frame's
// preparation, after the collections prepared theirs: what the roads layer does with its records.
class RoadLabelsLayer : public C3DMapBaseGroup
{
    DECLARE_CLASS(MorvaTest::RoadLabelsLayer)

public:
    void Init() override
    {
        m_pResources = std::make_unique<Map::CRoadLabelResources>(m_pMapView->GetSkinManager());
        m_pResources->Load();
        m_pResources->RefreshRectGlyph();
    }
    void Show(std::vector<Map::CStreetNameData> streets, std::vector<Map::CRoadSignData> signs)
    {
        m_streets = std::move(streets);
        m_signs = std::move(signs);
        m_views.clear();
        m_shields.clear();
        for (size_t i = 0; i < m_streets.size(); ++i)
            m_views.emplace_back(*m_pResources, Map::CVectorPtr<Map::CStreetNameData>(m_streets, i));
        for (size_t i = 0; i < m_signs.size(); ++i)
            m_shields.emplace_back(*m_pResources, Map::CVectorPtr<Map::CRoadSignData>(m_signs, i));
    }
    void PrepareData(const MapReader::Lod& /*current*/, const MapReader::Lod& /*preferred*/) override
    {
        auto* collections = static_cast<Map::CCollectionsGroup*>(
            m_pMapView->GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
        const Library::LONGRECT area = GetVisibleArea();
        if (collections == nullptr || !area.IsValid())
            return;
        const Map::ProximityCheck near(area.GetCenter(), 20000.0f);
        for (Map::CStreetNameView& view : m_views)
            view.Update(m_pResources->m_resRoadSettings.Get()->m_majorRoadsDelimiter, *collections, near, area);
        for (Map::CRoadSignView& shield : m_shields)
        {
            const Map::CRoadSignData& sign = shield.GetRecord();
            if (!sign.GetPositions().empty() && shield.UpdateName(m_pMapView->GetDrawer()))
                collections->AddCollectionDraw(&shield, sign.GetPositions().front().GetPosition(),
                                               Map::ECollectionGroup::RoadSign, static_cast<int>(sign.GetType()));
        }
    }
    const std::vector<Map::CStreetNameView>& GetViews() const { return m_views; }
    const std::vector<Map::CRoadSignView>& GetShields() const { return m_shields; }

private:
    std::unique_ptr<Map::CRoadLabelResources> m_pResources;
    std::vector<Map::CStreetNameData> m_streets;
    std::vector<Map::CRoadSignData> m_signs;
    std::vector<Map::CStreetNameView> m_views;
    std::vector<Map::CRoadSignView> m_shields;
};
}  // namespace MorvaTest

BEGIN_REGISTER_CLASS(MorvaTest::RoadLabelsLayer, C3DMapBaseGroup)
END_REGISTER_CLASS()

namespace
{
using namespace MorvaTest::MonacoRoadLabelViews;

class RoadLabelsTest : public MorvaTest::MapViewFixture
{
protected:
    RoadLabelsTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        // One render tile over all of Monaco, so that a street's pieces of every road tile meet in one record.
        std::map<std::pair<uint32_t, Map::CRoadType::EType>, Map::CStreetNameData> streets;
        std::map<std::string, Map::CRoadSignData> signs;
        for (Map::RoadNamesTile& tile : MorvaTest::SplitMonacoRoadNames(Facade(), 0, 100000))
        {
            for (Map::CRoadSignData& sign : tile.roadSigns)
            {
                const std::string key = sign.GetKey().GetText().GetBuffer();
                if (auto found = signs.find(key); found != signs.end())
                    found->second.Merge(std::move(sign));
                else
                    signs.emplace(key, std::move(sign));
            }
            for (Map::CStreetNameData& street : tile.streetNames)
            {
                const auto key = std::pair(street.GetName()->GetHash(), street.GetType());
                if (auto found = streets.find(key); found != streets.end())
                    found->second.Merge(std::move(street));
                else
                    streets.emplace(key, std::move(street));
            }
        }
        std::vector<Map::CStreetNameData> records;
        for (auto& [key, street] : streets)
        {
            street.ComputePolylines();
            records.push_back(std::move(street));
        }
        std::vector<Map::CRoadSignData> shields;
        for (auto& [key, sign] : signs)
            shields.push_back(std::move(sign));
        OnEngine(
            [&]
            {
                // Only the roads' labels: Monaco's place names, POIs and house numbers stay off.
                View().ToggleGeometryGroup(Map::EGeometryGroup::CityCenter, false);
                View().ToggleGeometryGroup(Map::EGeometryGroup::Pois, false);
                View().ToggleGeometryGroup(Map::EGeometryGroup::AddressPoint, false);
                m_pLayer = static_cast<MorvaTest::RoadLabelsLayer*>(
                    View().CreateGeometryGroupByClass(&MorvaTest::RoadLabelsLayer::m_ClassInfo));
                ASSERT_NE(m_pLayer, nullptr);
                m_pLayer->Show(std::move(records), std::move(shields));
            });
    }

    MorvaTest::RoadLabelsLayer* m_pLayer = nullptr;
};

// The screen distance from the point to the segment.
float DistanceToSegment(const Library::Point2& p, const Library::Point2& a, const Library::Point2& b)
{
    const Library::Point2 ab = b - a;
    const float t = std::clamp((p - a).Dot(ab) / std::max(ab.LengthSquared(), 1e-6f), 0.0f, 1.0f);
    return (p - (a + ab * t)).Length();
}

// Every piece of every name laid out stands on its own street line, turned along it (along a segment, or the chord of
// a gentle bend) and reading from left to right; several streets get their names.
TEST_F(RoadLabelsTest, EveryNameLiesAlongItsRoadAndReadsFromLeftToRight)
{
    LookDown(kMonteCarlo, kStreetDistance);
    Frames(12);
    OnEngine(
        [&]
        {
            size_t named = 0;
            for (const Map::CStreetNameView& street : m_pLayer->GetViews())
            {
                for (const Map::PolylineNameView& line : street.GetLineViews())
                {
                    const auto& points = line.GetLine().GetGeometry();
                    std::vector<Library::Point2> screen(points.size(), Library::Point2::Invalid);
                    for (size_t i = 0; i < points.size(); ++i)
                        View().GeoToScreen(screen[i], points[i].GetSurfacePoint(View()));
                    for (const Map::PolylineNameView::NameData& instance : line.GetInstances())
                    {
                        named += instance.labels.empty() ? 0 : 1;
                        for (const Map::Label& label : instance.labels)
                        {
                            SCOPED_TRACE(label.text.GetText().GetBuffer());
                            const float radians = label.angle.Get() * 3.14159265f / 180.0f;
                            const Library::Point2 along(std::cos(radians), -std::sin(radians));
                            EXPECT_GE(along.x, -1e-3f) << "upside down";
                            const Library::Point2 centre =
                                label.position + Library::Point2(label.size.cx * 0.5f, label.size.cy * 0.5f);
                            // The piece's centre on the line, and both ends of its baseline within its height of
                            // the line: it runs along the road, on a segment or on the chord of a gentle bend.
                            const auto offLine = [&screen](const Library::Point2& point)
                            {
                                float nearest = 1e9f;
                                for (size_t i = 0; i + 1 < screen.size(); ++i)
                                    nearest = std::min(nearest, DistanceToSegment(point, screen[i], screen[i + 1]));
                                return nearest;
                            };
                            const Library::Point2 half = along * (label.size.cx * 0.5f);
                            EXPECT_LT(offLine(centre), 3.0f);
                            EXPECT_LE(offLine(centre - half), static_cast<float>(label.size.cy)) << "not along its road";
                            EXPECT_LE(offLine(centre + half), static_cast<float>(label.size.cy)) << "not along its road";
                        }
                    }
                }
            }
            EXPECT_GE(named, 4u);
        });
}

// The same names as a picture, on OpenGL ES 3 and 2: each along its street, upright, none over another. A name
// changes about half a percent of the picture, so no more than a tenth of a percent may differ.
constexpr double kOneNameShare = 0.001;

class GLRoadLabelsPictureTest : public RoadLabelsTest
{
};

TEST_F(GLRoadLabelsPictureTest, MonteCarloStreets)
{
    LookDown(kMonteCarlo, kStreetDistance);
    Frames(12);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapLabels/Groups/World/Roads/Pictures/monte-carlo-streets.png",
        IsES3() ? "monte-carlo-streets" : "monte-carlo-streets-es2", 24, kOneNameShare));
}
// Monaco's numbered roads from above, with the shields of their numbers in their rules' colours: the French A roads
// red, the D roads yellow, the others white with a black border. Every one of the 25 road numbers has its rule.
TEST_F(GLRoadLabelsPictureTest, MonacoShields)
{
    OnEngine(
        [&]
        {
            ASSERT_EQ(m_pLayer->GetShields().size(), 25u);
            for (const Map::CRoadSignView& shield : m_pLayer->GetShields())
                EXPECT_NE(shield.GetRecord().GetRule(), nullptr) << shield.GetRecord().GetText().GetText().GetBuffer();
        });
    LookDown(kAllOfMonaco, kShieldDistance);
    Frames(40);
    EXPECT_TRUE(MorvaTest::MatchesPicture(
        LastFrame(), MorvaTest::SourceFolder() / "Tests/MapLabels/Groups/World/Roads/Pictures/monaco-shields.png",
        IsES3() ? "monaco-shields" : "monaco-shields-es2", 24, kOneNameShare));
}
// A street line is handed to the collections while it lies in the area and near the camera, anchored at its
// rectangle's middle: in the street-name group up to the delimiter's road type, in the minor one above it, with
// its road type as priority.
TEST_F(RoadLabelsTest, AStreetIsAMinorStreetAboveTheDelimiter)
{
    const Library::LONGPOSITION from{742300, 4374100};
    const Library::LONGPOSITION to{742500, 4374200};
    const Map::ProximityCheck near(from, 2000.0f);
    const struct
    {
        const char* name;
        Map::CRoadType::EType type;
        Library::LONGRECT area;
        Map::ECollectionGroup group;
        uint32_t handed;
    } cases[] = {
        {"at the delimiter",
         Map::CRoadType::RtMajor,
         {742000, 4375000, 743000, 4373000},
         Map::ECollectionGroup::StreetName,
         1},
        {"above it",
         Map::CRoadType::RtSecondary,
         {742000, 4375000, 743000, 4373000},
         Map::ECollectionGroup::MinorStreetName,
         1},
        {"outside the area",
         Map::CRoadType::RtMajor,
         {744000, 4375000, 745000, 4373000},
         Map::ECollectionGroup::StreetName,
         0},
    };
    OnEngine(
        [&]
        {
            auto& collections = *static_cast<Map::CCollectionsGroup*>(
                View().GetGeometryGroupByClass(&Map::CCollectionsGroup::m_ClassInfo));
            Map::CRoadLabelResources resources(View().GetSkinManager());
            const auto handedTo = [&](Map::ECollectionGroup group)
            {
                const auto& stats = collections.GetStats().Collections();
                const auto index = static_cast<size_t>(group);
                return index < stats.size() ? stats[index].m_nAll : 0u;
            };
            for (const auto& c : cases)
            {
                SCOPED_TRACE(c.name);
                std::vector<Map::CStreetNameData> records;
                records.emplace_back(std::make_shared<Root::CStringHashKey>("Rue Grimaldi"), c.type);
                records.back().AddGeometry({from, Library::LONGPOSITION{742400, 4374150}, to});
                records.back().ComputePolylines();
                ASSERT_EQ(records.back().GetStreetLines().size(), 1u);
                Map::CStreetNameView view(resources, Map::CVectorPtr<Map::CStreetNameData>(records, 0));
                const uint32_t before = handedTo(c.group);
                view.Update(Map::CRoadType::RtMajor, collections, near, c.area);
                EXPECT_EQ(handedTo(c.group) - before, c.handed);
                ASSERT_EQ(view.GetLineViews().size(), 1u);
                EXPECT_EQ(view.GetLineViews()[0].GetPosition(), (Library::LONGPOSITION{742400, 4374150}));
            }
        });
}
}  // namespace
