#pragma once

#include "Position/Source/PathBrowse/RoadAppender/RoadNetworkAccess.h"
#include "Position/Source/Position/MapMatching/Facade/FacadeMapAccess.h"
#include "Search/Source/Search/Module/CSDKSearch.h"

#include "Library/Source/Geo/DoublePosition.h"
#include "Library/Source/Threading/CThreadPoolManager.h"
#include "Library/Source/Threading/LFThreadPool.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/GraphElement.h"
#include "MapReader/Source/MapReader/MapObjects/IRoad.h"
#include "MapReader/Source/MapReaderImpl/CSDKMapReader.h"
#include "Support/BuiltMaps/PictureMap.h"
#include "Support/Engine/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace PositionTest
{
// Picture maps (Support/BuiltMaps/MapPicture.h) built by the map builder and loaded through the engine's map
// manager, read as the position code reads them: through the map reader facade and the engine's search module, or
// the position module when the fixture asks for it. A picture
// makes the map "deu", or "deu" west and "aut" east of the border it draws; roads are told by their names (their
// letters unless the legend names them), the fixes of its trace by their numbers.
//
//   LoadPicture({.picture = "A-------B\n 1 2 3", .names = {{"AB", "Main Street"}}});
//   Fix(2);   // where fix 2 is drawn
class PictureMapFixture : public MorvaTest::EngineFixture
{
protected:
    explicit PictureMapFixture(Context::EngineOptions options = {.modules = {Context::EModule::Search}})
        : EngineFixture(std::move(options))
    {
    }

    void LoadPicture(const MorvaTest::BuiltMaps::MapPicture& picture)
    {
        m_drawing = MorvaTest::BuiltMaps::ReadPicture(picture);
        m_maps.clear();
        if (m_drawing.border)
        {
            for (MorvaTest::BuiltMaps::PictureMap& map : MorvaTest::BuiltMaps::BuildPictureMaps(picture).maps)
                m_maps.push_back(std::move(map));
        }
        else
        {
            m_maps.push_back(MorvaTest::BuiltMaps::BuildPictureMap(picture));
        }
        std::vector<Library::CIso> codes;
        for (const MorvaTest::BuiltMaps::PictureMap& map : m_maps)
        {
            Write(map.build.folder);
            codes.emplace_back(map.code.c_str());
        }
        LoadMaps(codes);
    }
    // Maps already in the maps storage folder.
    void LoadMaps(const std::vector<Library::CIso>& codes)
    {
        ASSERT_TRUE(m_manager->LoadOfflineMaps(Root::CFilePath(), codes));
    }

    Library::LONGPOSITION Junction(char letter) const
    {
        const MapBuilder::GeoPoint position = MorvaTest::BuiltMaps::JunctionPosition(m_drawing, letter);
        return {position.x, position.y};
    }
    // The point a fraction of the way from junction a to junction b.
    Library::LONGPOSITION Between(char a, char b, double fraction) const
    {
        const Library::LONGPOSITION from = Junction(a);
        const Library::LONGPOSITION to = Junction(b);
        return {from.lX + int32_t((to.lX - from.lX) * fraction), from.lY + int32_t((to.lY - from.lY) * fraction)};
    }
    Library::LONGPOSITION Fix(size_t number) const
    {
        const MapBuilder::GeoPoint position = MorvaTest::BuiltMaps::FixPosition(m_drawing, number);
        return {position.x, position.y};
    }
    // Every fix of the trace, fix 1 first.
    std::vector<Library::DOUBLEPOSITION> Fixes() const
    {
        std::vector<Library::DOUBLEPOSITION> fixes;
        for (const MapBuilder::GeoPoint& fix : m_drawing.fixes)
            fixes.emplace_back(fix.x, fix.y);
        return fixes;
    }

    // The road between the two letters, in the map that holds it.
    MapReader::CObjectId RoadId(const std::string& letters) const
    {
        for (const MorvaTest::BuiltMaps::PictureMap& map : m_maps)
        {
            for (const MorvaTest::BuiltMaps::PictureRoad& road : map.roads)
            {
                if (road.letters == letters || road.letters == std::string{letters.rbegin(), letters.rend()})
                {
                    CGraphElement element;
                    element.m_nRoadOffset = road.id;
                    element.SetIso(Library::CIso(map.code.c_str()));
                    return element.GetRoadId();
                }
            }
        }
        throw std::invalid_argument("the map picture draws no road \"" + letters + "\"");
    }
    std::string RoadName(const MapReader::IRoadSimple& road) const
    {
        return Map(road.GetIso()).RoadName(road.GetOldId());
    }
    const MorvaTest::BuiltMaps::PictureMap& Map(const Library::CIso& code) const
    {
        for (const MorvaTest::BuiltMaps::PictureMap& map : m_maps)
        {
            if (map.code == code.GetText())
                return map;
        }
        throw std::invalid_argument(std::string("no picture map ") + code.GetText());
    }

    // The road appender's reads, through the facade and the engine's reverse geocoder.
    Position::NextRoadReader::NetworkAccess Network() const
    {
        return Position::NextRoadReader::NetworkAccess::Over(Facade(), ReverseGeocoder());
    }
    // The data facade's reads: candidates from the engine's reverse geocoder, junctions from the map reader, on the
    // common pool.
    Position::MapMatching::FacadeMapAccess FacadeAccess() const
    {
        return Position::MapMatching::FacadeMapAccess::Over(ReverseGeocoder(), Facade(),
                                                            Library::CThreadPoolManager::CommonThreadPool());
    }

    MorvaTest::BuiltMaps::Drawing m_drawing;
    std::vector<MorvaTest::BuiltMaps::PictureMap> m_maps;
};
}  // namespace PositionTest
