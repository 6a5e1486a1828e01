#pragma once

#include "Library/Source/Codes/CIso.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "Support/MapFixtures/TestMapServices.h"
#include "Support/Roots/FileLayerFixture.h"

#include <memory>
#include <string>

namespace MorvaTest
{
// A map folder "maps" below the writable root of a fresh file layer, with the test's own map services.
//
//   WriteMapFile("deu.l2g", bytes);
//   std::shared_ptr<MapReader::CMMFMap> map = Bind("deu.l2g", "deu");
class MapFolderFixture : public FileLayerFixture
{
protected:
    // The path of a file of the map folder as the engine names it.
    static std::string MapPath(const std::string& name) { return "maps/" + name; }
    void WriteMapFile(const std::string& name, const std::string& content) const
    {
        WriteWritable(MapPath(name), content);
    }

    // A map bound from MapPath(name) under iso; null when LoadMap refuses it.
    std::shared_ptr<MapReader::CMMFMap> Bind(const std::string& name, const char* iso = "deu",
                                             CMapFile::ELoadFilter filter = CMapFile::ELoadFilter::OfflineOnly)
    {
        auto map = std::make_shared<MapReader::CMMFMap>(m_services);
        if (!map->LoadMap(MapPath(name).c_str(), Library::CIso(iso), filter))
            return nullptr;
        return map;
    }

    TestMapServices m_services;
};
}  // namespace MorvaTest
