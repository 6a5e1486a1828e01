#include "Library/Source/Async/CFuture.h"
#include "MapBuilder/Network/SeaBuilder.h"
#include "MapReader/Source/MapReader/Areas/IAreaTile.h"
#include "MapReader/Source/MapReader/MMFMap.h"

#include "Support/Engine/EngineFixture.h"
#include "Support/Environment/BuildPaths.h"
#include "Support/OsmExtract/ReadOsmExtract.h"
#include "Support/Samples/OsmBlobs.h"

#include <osmium/osm/way.hpp>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
using Point = std::array<double, 2>;  // 1e-5 degree, longitude first
using Ring = std::vector<Point>;

template <class T> T Take(Library::CFuture<T> future)
{
    EXPECT_EQ(future.WaitFor(std::chrono::minutes(1)), Library::EFutureStatus::Ready);
    return future.GetValue();
}

bool InRing(const Point& p, const Ring& ring)
{
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    {
        const Point& a = ring[i];
        const Point& b = ring[j];
        if ((a[1] > p[1]) != (b[1] > p[1]) && p[0] < a[0] + (b[0] - a[0]) * (p[1] - a[1]) / (b[1] - a[1]))
            inside = !inside;
    }
    return inside;
}

// The extract read with libosmium alone: the closed ways tagged "building" at the mean of their nodes, and the
// "natural=coastline" ways as lines of nodes.
class Extract : public MorvaTest::OsmExtractHandler
{
public:
    void way(const osmium::Way& way) override
    {
        const osmium::WayNodeList& nodes = way.nodes();
        std::vector<std::pair<int64_t, Point>> line;
        for (const osmium::NodeRef& node : nodes)
            if (node.location().valid())
                line.push_back({node.ref(), {node.location().lon() * 1e5, node.location().lat() * 1e5}});
        if (line.size() != nodes.size())
            return;
        const char* natural = way.tags().get_value_by_key("natural");
        if (natural && std::string(natural) == "coastline")
            coast.push_back(line);
        if (!way.tags().has_key("building") || nodes.size() < 4 || nodes.front().ref() != nodes.back().ref())
            return;
        Point mean{0, 0};
        for (size_t i = 0; i + 1 < line.size(); ++i)
            for (size_t axis = 0; axis < 2; ++axis)
                mean[axis] += line[i].second[axis] / double(line.size() - 1);
        buildings.push_back({way.id(), mean});
    }

    std::vector<std::pair<int64_t, Point>> buildings;
    std::vector<std::vector<std::pair<int64_t, Point>>> coast;
};

class MonacoSeaTest : public MorvaTest::EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        std::filesystem::copy(MorvaTest::DefaultMapsFolder(), m_roots.Writable("maps"),
                              std::filesystem::copy_options::recursive);
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), {Library::CIso("mco")}));
        MorvaTest::ReadOsmExtract(MorvaTest::OsmExtractPath(),
                                  osmium::osm_entity_bits::node | osmium::osm_entity_bits::way, m_extract);
        ReadReferenceSea();
    }

    // The map's meshes of the ocean kind at level of detail 0, as the engine's area reader gives them, each a ring.
    std::vector<Ring> MapSea() const
    {
        std::vector<Ring> sea;
        const Library::LONGRECT box = m_manager->GetMap(Library::CIso("mco"))->GetMapRectangle();
        auto tiles = Take(Facade().GetAreas(box, MapReader::Lod(0)));
        for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
        {
            auto rects = Take(tile->GetAreaRects());
            for (auto rect = rects ? rects->GetNext() : nullptr; rect; rect = rects->GetNext())
            {
                const Library::LONGRECT& area = rect->GetArea();
                const MapReader::AreaGeometries meshes =
                    Take(rect->GetGeometries(MapReader::AreaTypeOfBit(MapBuilder::kOceanKind)));
                for (const auto& mesh : *meshes)
                {
                    const std::vector<uint16_t>& indices = mesh->GetIndices();
                    for (size_t i = 0; i + 2 < indices.size(); i += 3)
                    {
                        Ring triangle;
                        for (size_t k = 0; k < 3; ++k)
                        {
                            const Library::LONGPOSITION& v = mesh->GetVertices().at(indices[i + k]);
                            triangle.push_back({double(area.lLeft) + v.lX, double(area.lBottom) - v.lY});
                        }
                        sea.push_back(std::move(triangle));
                    }
                }
            }
        }
        return sea;
    }

    bool InReferenceSea(const Point& p) const
    {
        return InRing(p, m_sea) &&
               std::none_of(m_islands.begin(), m_islands.end(), [&p](const Ring& island) { return InRing(p, island); });
    }

    // The sea as the extract's coastline draws it: its ways joined into the one line that runs from the extract's
    // west edge to its east edge with the sea on its right, closed by the box's two southern corners, less the
    // islands (closed coastline ways).
    void ReadReferenceSea()
    {
        std::map<int64_t, size_t> byFirst;
        std::map<int64_t, bool> isLast;
        for (size_t i = 0; i < m_extract.coast.size(); ++i)
        {
            const auto& line = m_extract.coast[i];
            if (line.front().first == line.back().first)
            {
                Ring island;
                for (const auto& [node, point] : line)
                    island.push_back(point);
                m_islands.push_back(island);
                continue;
            }
            byFirst[line.front().first] = i;
            isLast[line.back().first] = true;
        }
        for (const auto& [first, start] : byFirst)
        {
            if (isLast.contains(first))
                continue;
            for (auto next = byFirst.find(first); next != byFirst.end();)
            {
                const auto& line = m_extract.coast[next->second];
                for (const auto& [node, point] : line)
                    m_sea.push_back(point);
                next = byFirst.find(line.back().first);
            }
        }
        m_sea.push_back({749100, 4371000});
        m_sea.push_back({734900, 4371000});
    }

    Extract m_extract;
    Ring m_sea;
    std::vector<Ring> m_islands;
};

// The triangles by 0.01 degree column of longitude they reach into, so that a point meets a few of them.
class TriangleColumns
{
public:
    explicit TriangleColumns(const std::vector<Ring>& triangles)
    {
        for (const Ring& t : triangles)
        {
            const auto [west, east] = std::minmax({t[0][0], t[1][0], t[2][0]});
            for (int column = Column(west); column <= Column(east); ++column)
                m_columns[column].push_back(t);
        }
    }

    bool Holds(const Point& p) const
    {
        const auto column = m_columns.find(Column(p[0]));
        return column != m_columns.end() &&
               std::any_of(column->second.begin(), column->second.end(), [&p](const Ring& t) { return InRing(p, t); });
    }

private:
    static int Column(double x) { return static_cast<int>(std::floor(x / 1000)); }

    std::map<int, std::vector<Ring>> m_columns;
};

// The Mediterranean off Monaco, from the extract's coastline closed along its box: open water from Cap d'Ail to
// Cap Martin is sea, the Principality's landmarks, the hills behind it and the two islands are not; and the
// map's sea agrees with the coastline itself at every building of the extract (two stand on the water as the
// coastline draws it: on a pier of Port Hercule and off Fontvieille).
TEST_F(MonacoSeaTest, TheSeaFromTheCoastlineCoversTheOpenWaterAndTheBuildingsTheCoastlinePutsInIt)
{
    const std::vector<Ring> triangles = MapSea();
    ASSERT_FALSE(triangles.empty());
    const TriangleColumns sea(triangles);
    const struct
    {
        const char* place;
        Point at;
        bool sea;
    } cases[] = {
        {"off Cap d'Ail", {738030, 4371530}, true},
        {"off Fontvieille", {742030, 4372430}, true},
        {"off Monte-Carlo", {745030, 4373030}, true},
        {"off Cap Martin", {748030, 4374530}, true},
        {"by the south-east corner of the extract", {749050, 4371050}, true},
        {"the Prince's Palace", {742030, 4373130}, false},
        {"the Casino of Monte-Carlo", {742850, 4373940}, false},
        {"La Turbie, up the hill", {740030, 4376030}, false},
        {"the islet off Cap d'Ail", {739231, 4371998}, false},
        {"the island of the jetty in Port Hercule", {743439, 4374572}, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.place);
        EXPECT_EQ(sea.Holds(c.at), c.sea);
        EXPECT_EQ(InReferenceSea(c.at), c.sea);
    }

    ASSERT_GT(m_extract.buildings.size(), 1000u);
    std::vector<int64_t> inSea;
    for (const auto& [way, centre] : m_extract.buildings)
    {
        const bool reference = InReferenceSea(centre);
        EXPECT_EQ(sea.Holds(centre), reference) << "building " << way;
        if (reference)
            inSea.push_back(way);
    }
    EXPECT_EQ(inSea, (std::vector<int64_t>{63019959, 128840988}));
}
}  // namespace
