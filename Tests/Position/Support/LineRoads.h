#pragma once

#include "Search/Source/Search/ReverseGeocoder/CReverseSearchResult.h"

#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/Road/Road.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace PositionTest
{
// Roads of "mco" made from their points alone, named so that tests state paths as names; a road's length is
// the great-circle length of its points.
class LineRoads
{
public:
    using Road = std::shared_ptr<MapReader::CRoad>;
    using Candidate = std::shared_ptr<Search::IReverseSearchResult>;

    Road Add(const std::string& name, std::vector<Library::LONGPOSITION> points)
    {
        MapReader::RoadReader::RoadRecord record;
        record.m_nOffset = static_cast<int32_t>(100 + m_roads.size());
        record.m_geometry = std::move(points);
        auto road = std::make_shared<MapReader::CRoad>(nullptr, Library::CIso("mco"), MapReader::Lod(0),
                                                       std::move(record), 0, MapReader::CityNameOffsets{});
        m_roads[name] = road;
        return road;
    }
    const Road& operator[](const std::string& name) const { return m_roads.at(name); }

    // A reverse-search result on the road, snapped at position on the segment that ends at point snapIndex.
    Candidate On(const std::string& name, const Library::LONGPOSITION& position, int snapIndex = 1) const
    {
        return std::make_shared<Search::CReverseSearchResult>(m_roads.at(name), 0.0, position, snapIndex, nullptr,
                                                              nullptr);
    }

    std::string NameOf(const MapReader::CObjectId& id) const
    {
        for (const auto& [name, road] : m_roads)
        {
            if (road->GetId() == id)
                return name;
        }
        return "?";
    }
    std::vector<std::string> Names(const std::vector<MapReader::CObjectId>& ids) const
    {
        std::vector<std::string> names;
        for (const auto& id : ids)
            names.push_back(NameOf(id));
        return names;
    }

private:
    std::map<std::string, Road> m_roads;
};
}  // namespace PositionTest
