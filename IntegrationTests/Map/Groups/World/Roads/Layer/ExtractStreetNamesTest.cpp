// Street names on the built map of every extract of Data/osm, at street zoom over a named part of it: each label
// placed names a road of the extract (read apart with libosmium) and lies on that road's line as the view projects
// the extract's nodes, reads left to right and covers no other; every shield shows a number of the extract's roads;
// and at zoom 17 and three camera distances, the share of the named streets long enough on screen for their name
// that carry it.
#include "Map/Source/Map/Groups/World/Roads/Layer/CRoadsGroup.h"
#include "Map/Source/Map/Views/C3DMapView.h"

#include "Support/Environment/BuildPaths.h"
#include "Support/MapView/MapViewFixture.h"
#include "Support/RoadLabels/PlacedStreetNames.h"
#include "Support/RoadReference/OsmRoads.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Math/Point2.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct ExtractStreets
{
    const char* name;
    const char* iso;  // null for Monaco, which the fixture loads
    Library::DOUBLEPOSITION centre;
    size_t leastPlaced;
};

const ExtractStreets kExtracts[] = {
    {"monaco", nullptr, {742460.0, 4374180.0}, 4},
    {"andorra", "and", {152150.0, 4250700.0}, 2},
    {"krems", "aut", {1561000.0, 4841050.0}, 2},
    {"north-bayreuth", "deu", {1150000.0, 5002000.0}, 2},
    {"liechtenstein", "lie", {952150.0, 4714100.0}, 2},
    {"baltimore", "usa", {-7659460.0, 3928220.0}, 2},
    {"singapore-bayfront", "sgp", {10385900.0, 128460.0}, 2},
    {"moscow", "rus", {3760480.0, 5581490.0}, 2},
};

// Pixels of the label's centre off its road's line, and its turn either way from reading left to right.
constexpr float kOffLine = 4.0f;

float DistanceToSegment(const Library::Point2& point, const Library::Point2& a, const Library::Point2& b)
{
    const Library::Point2 ab = b - a;
    const float squared = ab.x * ab.x + ab.y * ab.y;
    float t = squared > 0.0f ? ((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / squared : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return (point - (a + ab * t)).Length();
}

// The length of the segment within the screen's rectangle (Liang-Barsky clipping).
float LengthOnScreen(const Library::Point2& a, const Library::Point2& b, float width, float height)
{
    const Library::Point2 d = b - a;
    float enter = 0.0f;
    float leave = 1.0f;
    const float p[] = {-d.x, d.x, -d.y, d.y};
    const float q[] = {a.x, width - a.x, a.y, height - a.y};
    for (int side = 0; side < 4; ++side)
    {
        if (p[side] == 0.0f)
        {
            if (q[side] < 0.0f)
                return 0.0f;
            continue;
        }
        const float t = q[side] / p[side];
        if (p[side] < 0.0f)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    return leave > enter ? (leave - enter) * d.Length() : 0.0f;
}

class ExtractStreetNamesTest : public MorvaTest::MapViewFixture, public ::testing::WithParamInterface<ExtractStreets>
{
protected:
    ExtractStreetNamesTest() : MorvaTest::MapViewFixture(Library::CSize{480, 320}) {}

    void SetUp() override
    {
        MorvaTest::MapViewFixture::SetUp();
        if (HasFatalFailure())
            return;
        if (GetParam().iso != nullptr)
            LoadExtractMap({GetParam().name, GetParam().iso});
        m_osm = MorvaTest::RoadReference::ReadOsmRoadNames(
            (MorvaTest::SourceFolder() / "Data/osm" / (std::string(GetParam().name) + ".osm.pbf")).string());
        OnEngine(
            [&]
            {
                View().ToggleGeometryGroup(Map::EGeometryGroup::CityCenter, false);
                m_pRoads =
                    static_cast<Map::CRoadsGroup*>(View().GetGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                if (m_pRoads == nullptr)
                    m_pRoads = static_cast<Map::CRoadsGroup*>(
                        View().CreateGeometryGroupByClass(&Map::CRoadsGroup::m_ClassInfo));
                ASSERT_NE(m_pRoads, nullptr);
            });
    }

    // Pixels from the point to the nearest line of the named roads, as the view projects them.
    float OffRoad(const std::string& name, const Library::Point2& point) const
    {
        float nearest = std::numeric_limits<float>::max();
        const auto found = m_osm.lines.find(name);
        if (found == m_osm.lines.end())
            return nearest;
        for (const std::vector<Library::LONGPOSITION>& line : found->second)
            for (size_t k = 0; k + 1 < line.size(); ++k)
            {
                Library::Point2 a;
                Library::Point2 b;
                if (View().GeoToScreen(a, line[k]) && View().GeoToScreen(b, line[k + 1]))
                    nearest = std::min(nearest, DistanceToSegment(point, a, b));
            }
        return nearest;
    }

    // Pixels of the named roads' lines within the screen, as the view projects them.
    float ShownLength(const std::vector<std::vector<Library::LONGPOSITION>>& lines) const
    {
        float length = 0.0f;
        for (const std::vector<Library::LONGPOSITION>& line : lines)
            for (size_t k = 0; k + 1 < line.size(); ++k)
            {
                Library::Point2 a;
                Library::Point2 b;
                if (View().GeoToScreen(a, line[k]) && View().GeoToScreen(b, line[k + 1]))
                    length += LengthOnScreen(a, b, static_cast<float>(m_Size.cx), static_cast<float>(m_Size.cy));
            }
        return length;
    }

    // Engine thread: of the named streets whose lines within the screen are longer than their name would be (at the
    // median width of a letter of the names placed on screen), how many carry their name on screen.
    std::pair<size_t, size_t> CarryingOfLongEnough()
    {
        const auto width = static_cast<float>(m_Size.cx);
        const auto height = static_cast<float>(m_Size.cy);
        std::set<std::string> labelled;
        std::vector<float> letterWidths;
        for (const MorvaTest::PlacedStreetName& name : MorvaTest::PlacedStreetNames(View(), *m_pRoads))
        {
            if (!name.OnScreen(width, height))
                continue;
            EXPECT_EQ(m_osm.lines.count(name.name), 1u) << name.name << " names no highway of the extract";
            labelled.insert(name.name);
            letterWidths.push_back(name.Width() / static_cast<float>(std::max<size_t>(name.name.size(), 1)));
        }
        std::sort(letterWidths.begin(), letterWidths.end());
        const float letterWidth = letterWidths.empty() ? 7.0f : letterWidths[letterWidths.size() / 2];
        size_t longEnough = 0;
        size_t carrying = 0;
        for (const auto& [name, lines] : m_osm.lines)
        {
            if (ShownLength(lines) <= letterWidth * static_cast<float>(name.size()))
                continue;
            ++longEnough;
            carrying += labelled.count(name);
        }
        return {carrying, longEnough};
    }

    MorvaTest::RoadReference::OsmRoadNames m_osm;
    Map::CRoadsGroup* m_pRoads = nullptr;
};

TEST_P(ExtractStreetNamesTest, PlacedNamesLieOnTheirRoadsReadLeftToRightAndNoneOverlap)
{
    LookDown(GetParam().centre, 250.0f);
    Frames(40);
    OnEngine(
        [&]
        {
            const std::vector<MorvaTest::PlacedStreetName> placed = MorvaTest::PlacedStreetNames(View(), *m_pRoads);
            size_t pieces = 0;
            size_t onRoad = 0;
            float farthest = 0.0f;
            for (const MorvaTest::PlacedStreetName& name : placed)
                for (const MorvaTest::PlacedStreetName::Piece& piece : name.pieces)
                {
                    ++pieces;
                    const float off = OffRoad(name.name, piece.centre);
                    EXPECT_LE(off, kOffLine) << name.name << " lies " << off << " px off its road";
                    onRoad += off <= kOffLine ? 1 : 0;
                    farthest = std::max(farthest, off);
                    EXPECT_LE(std::abs(piece.degrees), 90.0f) << name.name << " reads upside down";
                }
            for (const auto& [one, other] : MorvaTest::OverlappingStreetNames(placed))
                ADD_FAILURE() << one << " over " << other;
            std::printf("%s at street zoom: %zu name labels placed, %zu on their roads, the farthest %.2f px off\n",
                        GetParam().name, pieces, onRoad, static_cast<double>(farthest));
            EXPECT_GE(pieces, GetParam().leastPlaced);
        });
}

// Of the names placed on screen, the median width of a letter; a named street counts when its lines within the
// screen are longer than its name would be at that width. The share of those that carry their name on screen is
// printed at zoom 17 and three camera distances (the layer leaves names out where they would cover others, and
// names are drawn whole or word by word, never letter by letter, where the line runs straight for them, so no share
// is asked for); at zoom 17 no two names overlap (a name that lost its place was drawn over its winner while it faded
// out).
TEST_P(ExtractStreetNamesTest, TheShareOfNamedStreetsThatCarryTheirNameAndNoneOverlapAtZoom17)
{
    float zoom17 = 0.0f;
    OnEngine([&] { zoom17 = View().ConvertZoomLevelToDistance(17.0f); });
    for (const float distance : {zoom17, 250.0f, 500.0f, 1000.0f})
    {
        SCOPED_TRACE(distance);
        LookDown(GetParam().centre, distance);
        Frames(40);
        OnEngine(
            [&]
            {
                const auto [carrying, longEnough] = CarryingOfLongEnough();
                const double share =
                    longEnough > 0 ? static_cast<double>(carrying) / static_cast<double>(longEnough) : 0.0;
                std::printf("%s at %.0f: %zu of %zu named streets long enough for their name carry it (%.0f%%)\n",
                            GetParam().name, static_cast<double>(distance), carrying, longEnough, 100.0 * share);
                EXPECT_GT(longEnough, 0u);
                if (distance != zoom17)
                    return;
                for (const auto& [one, other] :
                     MorvaTest::OverlappingStreetNames(MorvaTest::PlacedStreetNames(View(), *m_pRoads)))
                    ADD_FAILURE() << one << " over " << other;
            });
    }
}

// Over the whole middle of the extract, every shield shows a road number the extract's highways carry; an extract
// whose highways carry none (Singapore's bay front, Ostankino) shows none.
TEST_P(ExtractStreetNamesTest, ShieldsShowNumbersOfTheExtractsRoads)
{
    LookDown(GetParam().centre, 4000.0f);
    Frames(40);
    OnEngine(
        [&]
        {
            const std::vector<std::string> shown = MorvaTest::ShownShieldNumbers(View(), *m_pRoads);
            for (const std::string& number : shown)
                EXPECT_EQ(m_osm.numbers.count(number), 1u) << number << " is no road's number";
            std::printf("%s: %zu shields shown\n", GetParam().name, shown.size());
            EXPECT_EQ(shown.empty(), m_osm.numbers.empty());
        });
}

INSTANTIATE_TEST_SUITE_P(Extracts, ExtractStreetNamesTest, ::testing::ValuesIn(kExtracts),
                         [](const ::testing::TestParamInfo<ExtractStreets>& info)
                         {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });
}  // namespace
