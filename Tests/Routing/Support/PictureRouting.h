#pragma once

#include "Routing/Source/Routing/Common/MapAccess/RoadGraphElement.h"
#include "Routing/Source/Routing/Track/Request/CComputeRequest.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Engine/EngineFixture.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace RoutingTest
{
// The routing engine over maps loaded from the maps storage folder: the road locator of compute requests answers
// from them through the search module's reverse geocoder.
class BuiltMapRouting : public MorvaTest::EngineFixture
{
protected:
    // The routing module, with the search and traffic modules it is made over, unless told.
    explicit BuiltMapRouting(Context::EngineOptions options = {.modules = {Context::EModule::Routing}})
        : EngineFixture(std::move(options))
    {
    }

    // The map of the code, written to the maps storage folder beforehand.
    void LoadStoredMap(const std::string& code) { LoadStoredMaps({Library::CIso(code.c_str())}); }
    void LoadStoredMaps(const std::vector<Library::CIso>& codes)
    {
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), codes));
    }
};

// A map drawn as a picture, built, written and loaded as "deu"; roads and junctions are asked for by their letters.
//
//   LoadPicture("A---B---C");
//   const auto ab = Road("AB");
//   const Library::LONGPOSITION b = Junction('B');
class PictureRouting : public BuiltMapRouting
{
protected:
    using BuiltMapRouting::BuiltMapRouting;

    void LoadPicture(const std::string& picture)
    {
        MorvaTest::BuiltMaps::MapPicture drawn;
        drawn.picture = picture;
        LoadPicture(drawn);
    }
    // The same, the built map changed before it is written: a file left out or replaced.
    void LoadPicture(const MorvaTest::BuiltMaps::MapPicture& picture,
                     const std::function<void(MapBuilder::MapBuild&)>& change)
    {
        MorvaTest::BuiltMaps::PictureMap map = MorvaTest::BuiltMaps::BuildPictureMap(picture);
        change(map.build);
        LoadBuiltPicture(picture, std::move(map));
    }
    void LoadPicture(const MorvaTest::BuiltMaps::MapPicture& picture)
    {
        LoadBuiltPicture(picture, MorvaTest::BuiltMaps::BuildPictureMap(picture));
    }
    // The same with the level-0 junction records of the letters changed before they are written: a map whose graph
    // lies.
    void LoadLyingPicture(const MorvaTest::BuiltMaps::MapPicture& picture,
                          const MorvaTest::BuiltMaps::JunctionRecordChanges& changes)
    {
        LoadBuiltPicture(
            picture, MorvaTest::BuiltMaps::BuildPictureMap(picture, "deu", MapBuilder::EFileBlocks::Brotli, changes));
    }

    static MapReader::CObjectId RoadId(uint32_t offset)
    {
        CGraphElement element;
        element.m_nRoadOffset = offset;
        element.SetIso(Library::CIso("deu"));
        return element.GetRoadId();
    }
    std::shared_ptr<MapReader::IRoadExtended> Road(const std::string& letters) const
    {
        return m_manager->Facade().GetExtendedRoad(RoadId(m_map->RoadId(letters))).GetValue();
    }
    // "AB" for the road between A and B; "road N" for a road of no letters.
    std::string Name(const std::shared_ptr<MapReader::IRoadSimple>& road) const
    {
        return road ? m_map->RoadName(road->GetOldId()) : "none";
    }
    Library::LONGPOSITION Junction(char letter) const
    {
        const MapBuilder::GeoPoint position =
            MorvaTest::BuiltMaps::JunctionPosition(MorvaTest::BuiltMaps::ReadPicture(m_picture), letter);
        return {position.x, position.y};
    }
    // An exact car request at the junction, bound to the road.
    Routing::CComputeRequest RequestAt(char junction, const std::string& road) const
    {
        return Routing::CComputeRequest(Road(road), Junction(junction), Junction(junction), 0, Routing::Exact,
                                        Routing::CarBasic, Library::Heading::Invalid, Root::CString(), 0.0,
                                        Library::LONGRECT::Invalid);
    }
    // The level-0 graph element of the road, driven into the junction.
    CGraphElement ElementInto(const std::string& road, char junction) const
    {
        CGraphElement element = RouteCompute::GraphElementOfRoad(*Road(road));
        const Library::LONGPOSITION_XYZ to = element.GetToPosition();
        if (Library::LONGPOSITION(to.lX, to.lY) != Junction(junction))
        {
            element.SetToPosition(element.GetFromPosition());
            element.SetFromPosition(to);
            std::swap(element.m_nFromPointOffset, element.m_nToPointOffset);
        }
        return element;
    }
    // The point a fraction of the way from junction a to junction b.
    Library::LONGPOSITION Between(char a, char b, double fraction) const
    {
        const Library::LONGPOSITION from = Junction(a);
        const Library::LONGPOSITION to = Junction(b);
        return {from.lX + int32_t((to.lX - from.lX) * fraction), from.lY + int32_t((to.lY - from.lY) * fraction)};
    }

    MorvaTest::BuiltMaps::MapPicture m_picture;
    std::unique_ptr<MorvaTest::BuiltMaps::PictureMap> m_map;

private:
    void LoadBuiltPicture(const MorvaTest::BuiltMaps::MapPicture& picture, MorvaTest::BuiltMaps::PictureMap map)
    {
        m_picture = picture;
        m_map = std::make_unique<MorvaTest::BuiltMaps::PictureMap>(std::move(map));
        Write(m_map->build.folder);
        LoadStoredMap("deu");
    }
};
}  // namespace RoutingTest
