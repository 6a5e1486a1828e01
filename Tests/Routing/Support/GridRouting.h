#pragma once

#include "Routing/Support/LegSearch.h"

#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapWriter/Folder/MapFolder.h"
#include "Support/BuiltMaps/GridMap.h"
#include "Support/Library/FutureTestHelpers.h"

#include <list>
#include <memory>
#include <string>

namespace RoutingTest
{
// Both maps of the graded grid loaded, "deu" west of the border and "aut" east of it, with requests on the grid's
// roads and paths told by the places they pass.
//
//   const LegOutcome outcome = Search<CRoutingCar>(RequestOn(West(), "c6r4", "c7r4"), RequestOn(East(), ...), ...);
//   EXPECT_EQ(outcome.path, "c7r4 border.4 c8r4");
class GridRouting : public LegSearch
{
protected:
    using GridMap = MorvaTest::BuiltMaps::GridMap;

    void SetUp() override
    {
        LegSearch::SetUp();
        for (const GridMap& map : m_grid.maps)
        {
            MapWriter::MapFolder folder = map.build.folder;
            Alter(folder);
            Write(folder);
        }
        LoadStoredMaps({Library::CIso("deu"), Library::CIso("aut")});
        m_provider.emplace(RoutingMaps());
    }

    // What a fixture changes in each map's folder before it is written.
    virtual void Alter(MapWriter::MapFolder&) const {}

    const GridMap& West() const { return m_grid.West(); }
    const GridMap& East() const { return m_grid.East(); }

    // The road between two places of the map, as the map reads it.
    std::shared_ptr<MapReader::IRoadExtended> RoadBetween(const GridMap& map, const std::string& from,
                                                          const std::string& to) const
    {
        CGraphElement element;
        element.m_nRoadOffset = map.Road(from, to).id;
        element.SetIso(Library::CIso(map.code.c_str()));
        return TakeInTime(Facade().GetExtendedRoad(element.GetRoadId()));
    }

    // An exact request halfway along the straight road between two places.
    Routing::CComputeRequest RequestOn(const GridMap& map, const std::string& from, const std::string& to,
                                       Routing::ERouteVehicle vehicle = Routing::CarBasic) const
    {
        const MapBuilder::GeoPoint a = map.Place(from).position;
        const MapBuilder::GeoPoint b = map.Place(to).position;
        const Library::LONGPOSITION at((a.x + b.x) / 2, (a.y + b.y) / 2);
        return Routing::CComputeRequest(RoadBetween(map, from, to), at, at, 0, Routing::Exact, vehicle,
                                        Library::Heading::Invalid, Root::CString(), 0.0, Library::LONGRECT::Invalid);
    }

    // The place the path starts from, then the place each element ends at: "c7r4 border.4 c8r4"; "?" where no
    // place of the grid is, "target" for the search's stretch into its target.
    std::string Describe(const std::list<CGraphElement>& path) override
    {
        std::string places;
        for (const CGraphElement& element : path)
        {
            if (places.empty())
                places = PlaceAt(element.GetFromPosition());
            places += " " + (element.IsArtifEnd() ? std::string("target") : PlaceAt(element.GetToPosition()));
        }
        return places;
    }

    std::string PlaceAt(const Library::LONGPOSITION_XYZ& position) const
    {
        for (const GridMap& map : m_grid.maps)
        {
            for (const auto& [name, place] : map.places)
            {
                if (place.position.x == position.lX && place.position.y == position.lY)
                    return name;
            }
        }
        return "?";
    }

    const MorvaTest::BuiltMaps::GridMaps& m_grid = MorvaTest::BuiltMaps::SharedGridMaps();
};
}  // namespace RoutingTest
