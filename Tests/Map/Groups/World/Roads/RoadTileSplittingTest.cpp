#include "Map/Source/Map/Groups/World/Roads/RoadTileSplitting.h"

#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/MapObjects/IRoadTile.h"
#include "Root/Source/Containers/CContainerEnumerator.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Engine/EngineFixture.h"
#include "Support/Library/FutureTestHelpers.h"
#include "Support/MapView/MonacoRoadNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Library::LONGRECT;
using Map::CRoadType;
using Map::CTile;
using Map::RoadGeometryTile;
using MorvaTest::BuiltMaps::MapPicture;

using RoadList = std::vector<MapReader::IRoadExtended::Ptr>;

// Picture maps built and loaded through the engine; their roads read as the roads layer reads them, through the
// map reader facade, one road tile per element kind.
class RoadTileSplittingTest : public MorvaTest::EngineFixture
{
protected:
    // 100 m a column: a road of a few columns crosses several lines of the 240-unit grid.
    void Load(MapPicture picture)
    {
        picture.metresPerColumn = 100;
        picture.metresPerRow = 100;
        m_drawing = MorvaTest::BuiltMaps::ReadPicture(picture);
        Write(MorvaTest::BuiltMaps::BuildPictureMap(picture).build.folder);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("deu")}));
    }

    Library::LONGPOSITION Junction(char letter) const
    {
        const MapBuilder::GeoPoint at = MorvaTest::BuiltMaps::JunctionPosition(m_drawing, letter);
        return {at.x, at.y};
    }

    // Every road of the map at the level, in reader order.
    MapReader::RoadEnumerator Roads(int level) const
    {
        const LONGRECT everywhere(700000, 4400000, 800000, 4300000);
        RoadList roads;
        auto tiles = TakeInTime(Facade().GetRoads(everywhere, MapReader::Lod(level), MapReader::TElementType::Railway));
        while (const std::shared_ptr<MapReader::IRoadTile> tile = tiles->GetNext())
        {
            MapReader::RoadEnumerator read = TakeInTime(tile->GetData(static_cast<MapReader::ERoadType>(0x7FF)));
            while (const MapReader::IRoadExtended::Ptr road = read->GetNext())
                roads.push_back(road);
        }
        return std::make_unique<Root::CContainerEnumerator<RoadList>>(std::move(roads));
    }

    std::vector<RoadGeometryTile> Split(const std::vector<CTile>& tiles, int level) const
    {
        MapReader::RoadEnumerator roads = Roads(level);
        return Map::SplitRoadData(tiles, roads, Map::RoadGeometrySettings{});
    }

    // A tile around the junctions, grown by a margin.
    LONGRECT Around(std::initializer_list<char> letters, int32_t margin = 1000) const
    {
        LONGRECT rect(INT32_MAX, INT32_MIN, INT32_MIN, INT32_MAX);
        for (const char letter : letters)
        {
            const Library::LONGPOSITION at = Junction(letter);
            rect = LONGRECT(std::min(rect.lLeft, at.lX - margin), std::max(rect.lTop, at.lY + margin),
                            std::max(rect.lRight, at.lX + margin), std::min(rect.lBottom, at.lY - margin));
        }
        return rect;
    }

    MorvaTest::BuiltMaps::Drawing m_drawing;
};

// The cap tips of a type's ribbons, the vertices whose V is -1.
size_t CapTips(const Map::RoadTile3DGeometry::TRoadTypeGeometry& geometry)
{
    return static_cast<size_t>(std::count_if(geometry.textureCoordinates.begin(), geometry.textureCoordinates.end(),
                                             [](const Library::Point2& uv) { return uv.y == -1.0f; }));
}

void ExpectWholeTriangles(const Map::RoadTile3DGeometry::TRoadTypeGeometry& geometry)
{
    EXPECT_EQ(geometry.indices.size() % 3, 0u);
    for (const uint16_t index : geometry.indices)
        ASSERT_LT(index, geometry.vertices.size());
    EXPECT_EQ(geometry.textureCoordinates.size(), geometry.vertices.size());
    EXPECT_EQ(geometry.offsets.size(), geometry.vertices.size());
    EXPECT_EQ(geometry.directions.size(), geometry.vertices.size());
    EXPECT_EQ(geometry.pathValues.size(), geometry.vertices.size());
}

TEST_F(RoadTileSplittingTest, NoRoadsGiveNoTiles)
{
    MapReader::RoadEnumerator none = std::make_unique<Root::CContainerEnumerator<RoadList>>(RoadList{});
    const CTile tile(LONGRECT(0, 2500, 2500, 0), MapReader::Lod(0));
    EXPECT_TRUE(Map::SplitRoadData({tile}, none, {}).empty());
}

//   A--------B          "Triq Ab"
//
//   C--------D          "Triq BA": the same 32-bit text hash, another street
//
// Each name is a street of its own in the one render tile, not merged into the first by its hash.
TEST_F(RoadTileSplittingTest, TwoStreetNamesOfOneHashAreTwoStreets)
{
    ASSERT_EQ(Root::CStringHashKey(Root::CString("Triq Ab")).GetHash(),
              Root::CStringHashKey(Root::CString("Triq BA")).GetHash());
    Load({.picture = R"(
        A--------B

        C--------D
    )",
          .names = {{"AB", "Triq Ab"}, {"CD", "Triq BA"}}});
    std::map<std::string, size_t> geometries;
    for (const Map::RoadNamesTile& tile : MorvaTest::SplitMonacoRoadNames(Facade(), 0, 1000000))
        for (const Map::CStreetNameData& street : tile.streetNames)
            geometries[street.GetName()->GetText().GetBuffer()] += street.GetGeometries().size();
    EXPECT_EQ(geometries, (std::map<std::string, size_t>{{"Triq Ab", 1}, {"Triq BA", 1}}));
}

// The vertices of one piece.
std::vector<Library::Point3> PieceVertices(const Map::RoadTile3DGeometry::TRoadTypeGeometry& geometry,
                                           const Map::PathGeometry& piece)
{
    return {geometry.vertices.begin() + piece.firstVertex,
            geometry.vertices.begin() + piece.firstVertex + piece.vertexCount};
}

float MaxX(const std::vector<Library::Point3>& vertices)
{
    float x = -1e9f;
    for (const Library::Point3& v : vertices)
        x = std::max(x, v.x);
    return x;
}

//   A--------B          one road, wholly inside the tile
//
// At level 0 it is densified at the grid; at levels 1 to 3 it keeps its two points, on the globe.
TEST_F(RoadTileSplittingTest, ARoadInsideATileIsOnePiece)
{
    Load({.picture = "A--------B"});
    const LONGRECT rect = Around({'A', 'B'});
    const std::vector<RoadGeometryTile> flat = Split({CTile(rect, MapReader::Lod(0))}, 0);
    ASSERT_EQ(flat.size(), 1u);
    ASSERT_EQ(flat[0].geometry.types.size(), 1u);
    const auto& geometry = flat[0].geometry.types[0].second;
    ASSERT_EQ(geometry.parts.size(), 1u);
    ExpectWholeTriangles(geometry);
    // About 1100 units east cross four vertical and four diagonal lines of the grid.
    EXPECT_GE(geometry.parts[0].indexCount, 6 * 5);
    EXPECT_EQ(geometry.pathValues.front(), -1.0f);

    // A level above 3 counts as 3.
    for (const int level : {2, 5})
    {
        SCOPED_TRACE(level);
        const std::vector<RoadGeometryTile> globe = Split({CTile(rect, MapReader::Lod(level))}, 0);
        ASSERT_EQ(globe.size(), 1u);
        ASSERT_EQ(globe[0].geometry.types.size(), 1u);
        const auto& onGlobe = globe[0].geometry.types[0].second;
        ExpectWholeTriangles(onGlobe);
        ASSERT_EQ(onGlobe.parts.size(), 1u);
        EXPECT_EQ(onGlobe.parts[0].vertexCount, 4);
        EXPECT_EQ(CapTips(onGlobe), 0u);
        for (const Library::Point3& v : onGlobe.vertices)
            EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z), 5000.0f, 0.01f);
    }
}

//   A-----:-----B       the border between two level-0 tiles runs through the road
//
// Each tile gets one piece; a cut end has neither cap nor join, and reaches just past the border so that the two
// pieces overlap.
TEST_F(RoadTileSplittingTest, ARoadAcrossATileBorderIsCutIntoOnePiecePerTile)
{
    Load({.picture = "A----------B"});
    const LONGRECT both = Around({'A', 'B'});
    const int32_t middle = (Junction('A').lX + Junction('B').lX) / 2;
    const CTile west(LONGRECT(both.lLeft, both.lTop, middle, both.lBottom), MapReader::Lod(0));
    const CTile east(LONGRECT(middle, both.lTop, both.lRight, both.lBottom), MapReader::Lod(0));
    const CTile elsewhere(LONGRECT(0, 2500, 2500, 0), MapReader::Lod(0));
    const std::vector<RoadGeometryTile> split = Split({west, elsewhere, east}, 0);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[0].tile, west);
    EXPECT_EQ(split[1].tile, east);
    for (const RoadGeometryTile& tile : split)
    {
        ASSERT_EQ(tile.geometry.types.size(), 1u);
        const auto& geometry = tile.geometry.types[0].second;
        ASSERT_EQ(geometry.parts.size(), 1u);
        ExpectWholeTriangles(geometry);
    }
    const float westWidth = static_cast<float>(middle - both.lLeft);
    const float reach = MaxX(split[0].geometry.types[0].second.vertices) - westWidth;
    EXPECT_GT(reach, 0.1f);
    EXPECT_LT(reach, 0.3f);
}

//   A--->B----C         a one-way road (V along it, its length as path value) and a two-way one (-1), joined
//                       straight on at B
TEST_F(RoadTileSplittingTest, RoadsJoinStraightOnAndOneWayRoadsCarryTheirLength)
{
    Load({.picture = "A--->B----C"});
    const LONGRECT rect = Around({'A', 'C'});
    const std::vector<RoadGeometryTile> split = Split({CTile(rect, MapReader::Lod(0))}, 0);
    ASSERT_EQ(split.size(), 1u);
    ASSERT_EQ(split[0].geometry.types.size(), 1u);
    const auto& geometry = split[0].geometry.types[0].second;
    ExpectWholeTriangles(geometry);
    ASSERT_EQ(geometry.parts.size(), 2u);
    const float bX = static_cast<float>(Junction('B').lX - rect.lLeft);
    bool sawOneWay = false;
    for (const Map::PathGeometry& piece : geometry.parts)
    {
        const float value = geometry.pathValues[static_cast<size_t>(piece.firstVertex)];
        const Map::EPathDirection direction = geometry.directions[static_cast<size_t>(piece.firstVertex)];
        if (direction == Map::PdAlongGeometry || direction == Map::PdAgainstGeometry)
        {
            sawOneWay = true;
            EXPECT_GT(value, 400.0f);
            // Joined into BC at B: its last pair lies across B, not past it.
            EXPECT_NEAR(MaxX(PieceVertices(geometry, piece)), bX, 0.01f);
        }
        else
        {
            EXPECT_EQ(direction, Map::PdBothWays);
            EXPECT_EQ(value, -1.0f);
        }
    }
    EXPECT_TRUE(sawOneWay);
}

float MinX(const std::vector<Library::Point3>& vertices)
{
    float x = 1e9f;
    for (const Library::Point3& v : vertices)
        x = std::min(x, v.x);
    return x;
}

// Where AB's ribbon ends at B, past B's longitude:
//
//   turning right   A-----B     joined into BC: its outer corner lies half a width (in longitude units) past B
//                         |
//                         C
//   doubling back   A-----B     a deviation of 135 degrees does not join: a plain end, 0.15 past B
//                        /
//                       C
TEST_F(RoadTileSplittingTest, RoadsJoinOnlyWithinAHundredAndTwentyDegrees)
{
    const struct
    {
        const char* name;
        const char* picture;
        float reachMin, reachMax;
    } cases[] = {
        {"turning right", "A-----B\n      |\n      C", 1.9f, 2.3f},
        {"doubling back", "A-----B\n     /\n    C", 0.15f, 0.3f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Load({.picture = c.picture});
        const LONGRECT rect = Around({'A', 'B', 'C'});
        const std::vector<RoadGeometryTile> split = Split({CTile(rect, MapReader::Lod(0))}, 0);
        ASSERT_EQ(split.size(), 1u);
        ASSERT_EQ(split[0].geometry.types.size(), 1u);
        const auto& geometry = split[0].geometry.types[0].second;
        ASSERT_EQ(geometry.parts.size(), 2u);
        // AB is the piece that reaches furthest west.
        const Map::PathGeometry& ab =
            MinX(PieceVertices(geometry, geometry.parts[0])) < MinX(PieceVertices(geometry, geometry.parts[1]))
                ? geometry.parts[0]
                : geometry.parts[1];
        const float reach = MaxX(PieceVertices(geometry, ab)) - static_cast<float>(Junction('B').lX - rect.lLeft);
        EXPECT_GT(reach, c.reachMin);
        EXPECT_LT(reach, c.reachMax);
        ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
    }
}

//   A-----B=====C       BC a ramp: ramps are split first, so its piece leads its type
TEST_F(RoadTileSplittingTest, RampsComeFirst)
{
    Load({.picture = "A-----B-----C", .ramps = {"BC"}});
    const LONGRECT rect = Around({'A', 'C'});
    const std::vector<RoadGeometryTile> split = Split({CTile(rect, MapReader::Lod(0))}, 0);
    ASSERT_EQ(split.size(), 1u);
    ASSERT_EQ(split[0].geometry.types.size(), 1u);
    const auto& geometry = split[0].geometry.types[0].second;
    ASSERT_EQ(geometry.parts.size(), 2u);
    EXPECT_GT(MinX(PieceVertices(geometry, geometry.parts[0])),
              static_cast<float>(Junction('B').lX - rect.lLeft) - 3.0f);
}

// The V of a piece's strip, cap vertices left out, in vertex order.
std::vector<float> StripV(const Map::RoadTile3DGeometry::TRoadTypeGeometry& geometry, const Map::PathGeometry& piece)
{
    size_t first = static_cast<size_t>(piece.firstVertex);
    size_t end = first + static_cast<size_t>(piece.vertexCount);
    if (geometry.textureCoordinates[first].y == -1.0f)
        first += 4;
    if (geometry.textureCoordinates[end - 1].y == -1.0f)
        end -= 4;
    std::vector<float> v;
    for (size_t i = first; i < end; ++i)
        v.push_back(geometry.textureCoordinates[i].y);
    return v;
}

// The distance along a road, V, as its pieces in one to three level-0 tiles carry it (the tiles cut side by side
// through the road): a one-way road's V grows along its geometry through every join of the ribbon and goes on across
// each tile border where the piece before stopped, up to the road's whole length; each piece's path value is its own
// length. A two-way road's V stays 0.
TEST_F(RoadTileSplittingTest, TheDistanceAlongARoadGoesOnAcrossJoinsAndTiles)
{
    const struct
    {
        const char* name;
        const char* picture;
        int tiles;
        bool floating;
    } cases[] = {
        {"one way in one tile", "A--------->B", 1, true},
        {"one way across a border", "A--------->B", 2, true},
        {"one way across two borders", "A--------->B", 3, true},
        {"against its geometry across two borders", "A<---------B", 3, true},
        {"two way across a border", "A----------B", 2, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Load({.picture = c.picture});
        const LONGRECT rect = Around({'A', 'B'});
        const float width = static_cast<float>(rect.lRight - rect.lLeft);
        std::vector<CTile> tiles;
        for (int t = 0; t < c.tiles; ++t)
            tiles.emplace_back(LONGRECT(rect.lLeft + static_cast<int32_t>(width * t / c.tiles), rect.lTop,
                                        rect.lLeft + static_cast<int32_t>(width * (t + 1) / c.tiles), rect.lBottom),
                               MapReader::Lod(0));
        const std::vector<RoadGeometryTile> whole = Split({CTile(rect, MapReader::Lod(0))}, 0);
        const std::vector<RoadGeometryTile> split = Split(tiles, 0);
        ASSERT_EQ(whole.size(), 1u);
        ASSERT_EQ(split.size(), tiles.size());
        const auto& wholeGeometry = whole[0].geometry.types[0].second;
        ASSERT_EQ(wholeGeometry.parts.size(), 1u);
        const float length = wholeGeometry.pathValues.front();

        std::vector<std::vector<float>> pieces;
        for (const RoadGeometryTile& tile : split)
        {
            const auto& geometry = tile.geometry.types[0].second;
            ASSERT_EQ(geometry.parts.size(), 1u);
            const Map::PathGeometry& piece = geometry.parts[0];
            const std::vector<float> v = StripV(geometry, piece);
            ASSERT_FALSE(v.empty());
            if (!c.floating)
            {
                EXPECT_EQ(*std::min_element(v.begin(), v.end()), 0.0f);
                EXPECT_EQ(*std::max_element(v.begin(), v.end()), 0.0f);
                EXPECT_EQ(geometry.pathValues[static_cast<size_t>(piece.firstVertex)], -1.0f);
                continue;
            }
            // Each quad owns its four vertices: the pair that ends one quad and the pair that starts the next share V.
            for (size_t i = 2; i + 2 < v.size(); i += 4)
                EXPECT_EQ(v[i], v[i + 2]) << "at strip vertex " << i;
            EXPECT_TRUE(std::is_sorted(v.begin(), v.end()));
            EXPECT_NEAR(geometry.pathValues[static_cast<size_t>(piece.firstVertex)], v.back() - v.front(), 0.01f);
            pieces.push_back(v);
        }
        ASSERT_TRUE(m_manager->UnloadMaps({Library::CIso("deu")}));
        if (!c.floating)
            continue;
        std::sort(pieces.begin(), pieces.end());
        EXPECT_EQ(pieces.front().front(), 0.0f);
        for (size_t i = 1; i < pieces.size(); ++i)
            EXPECT_NEAR(pieces[i].front(), pieces[i - 1].back(), 1.5f) << "at border " << i;
        EXPECT_NEAR(pieces.back().back(), length, 1.5f);
        EXPECT_GT(length, 900.0f);
    }
}

// On the workers the engine hands in, as the continuation of the road read; a failed read fails the splitting.
TEST_F(RoadTileSplittingTest, TheSplittingRunsAsTheContinuationOfTheRead)
{
    Load({.picture = "A--------B"});
    Library::LFThreadPool workers("road splitting", 2);
    ASSERT_TRUE(workers.TryCreate());
    const auto settings = std::make_shared<const Map::RoadGeometrySettings>();
    const std::vector<CTile> tiles{CTile(Around({'A', 'B'}), MapReader::Lod(0))};
    const Map::SplitRoads split =
        TakeInTime(Map::SplitRoadDataOn(workers, Library::MakeReadyFuture(Roads(0)), tiles, settings));
    ASSERT_EQ(split.tiles.size(), 1u);
    // The roads stay for their names.
    ASSERT_NE(split.roads, nullptr);

    Library::CFuture<Map::SplitRoads> failed = Map::SplitRoadDataOn(
        workers,
        Library::MakeExceptionalFuture<MapReader::RoadEnumerator>(std::make_exception_ptr(std::runtime_error("cut"))),
        tiles, settings);
    AwaitInTime(failed);
    EXPECT_THROW(failed.GetValue(), std::runtime_error);
}
}  // namespace
