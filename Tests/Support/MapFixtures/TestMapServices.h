#pragma once

#include "Library/Source/Async/InlineExecutor.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/File/CFile.h"
#include "Library/Source/File/DataBlock.h"
#include "MapReader/Source/MapReader/IMapServices.h"
#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MapObjects/RoadsCache.h"
#include "MapReader/Source/MapReader/SpeedProfiles/SpeedProfileCurvesCache.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace MorvaTest
{
// The map manager's part for map reader tests: map files open as plain files unless m_open says otherwise, blocks
// and road lists go to caches of the test's own, FindMap answers from m_maps, and the reader pool runs each step
// at once on the thread that posts it.
//
//   MorvaTest::TestMapServices services;
//   auto map = std::make_shared<MapReader::CMMFMap>(services);
class TestMapServices : public MapReader::IMapServices
{
public:
    using Opener = std::function<std::shared_ptr<Library::CFile>(const Root::CFilePath& path, bool online)>;

    static std::shared_ptr<Library::CFile> OpenPlain(const Root::CFilePath& path)
    {
        auto file = std::make_shared<Library::CFile>();
        return file->Open(path, Library::CFile::EAccessMode::Read).IsSuccess() ? file : nullptr;
    }

    MapReader::OpenedMapFile OpenMapFile(const Root::CFilePath& path, bool online) override
    {
        ++m_nOpened;
        std::shared_ptr<Library::CFile> file = m_open ? m_open(path, online) : OpenPlain(path);
        return {file, file ? "" : "does not open"};
    }
    Library::CDataBlockCache& GetDataBlockCache() override { return m_cache; }
    std::shared_ptr<const MapReader::CMMFMap> FindMap(const Library::CIso& iso) override
    {
        const auto found = m_maps.find(iso.GetText());
        return found == m_maps.end() ? nullptr : found->second;
    }
    std::vector<std::shared_ptr<const MapReader::CMMFMap>> GetLoadedMMFMaps() override
    {
        std::vector<std::shared_ptr<const MapReader::CMMFMap>> maps;
        for (const auto& [iso, map] : m_maps)
            maps.push_back(map);
        return maps;
    }
    std::vector<Library::CIso> GetLoadedMaps() const override
    {
        std::vector<Library::CIso> codes;
        for (const auto& [iso, map] : m_maps)
            codes.emplace_back(iso.c_str());
        return codes;
    }
    Library::CIso GetRegionCountryIso(const Library::CIso& iso) const override { return iso; }
    Library::IExecutor& GetReaderPool() override { return m_pool; }
    MapReader::CRoadsCache& GetRoadsCache() override { return m_roads; }
    MapReader::SpeedProfileCurvesCache& GetSpeedProfileCache() override { return m_speedProfiles; }

    Opener m_open;
    int m_nOpened = 0;
    Library::CDataBlockCache m_cache;
    std::map<std::string, std::shared_ptr<const MapReader::CMMFMap>> m_maps;
    Library::IExecutor& m_pool = Library::InlineExecutor();
    MapReader::CRoadsCache m_roads;
    MapReader::SpeedProfileCurvesCache m_speedProfiles;
};
}  // namespace MorvaTest
