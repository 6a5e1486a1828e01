#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CMapDataAccess.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"

#include <exception>
#include <stdexcept>

namespace Search
{
CMapDataAccess::CMapDataAccess(MapReader::ISDKMapReader& reader, std::shared_ptr<const MapReader::CMMFMap> map)
    : m_pReader(&reader), m_map(std::move(map))
{
}

MapReader::ISDKMapReader& CMapDataAccess::Reader() const
{
    if (m_pReader == nullptr)
        throw std::logic_error("the search index was opened without its map's data");
    return *m_pReader;
}

std::shared_ptr<Library::CFile> CMapDataAccess::File(EMapFileType type) const
{
    return m_map ? m_map->GetFileHandle(type) : nullptr;
}

std::shared_ptr<Library::CFile> CMapDataAccess::NeededFile(EMapFileType type) const
{
    if (!m_map || !m_map->GetMapFileInfo())
        throw std::logic_error("the search index was opened without its map's data");
    if (std::shared_ptr<Library::CFile> file = m_map->GetFileHandle(type))
        return file;
    std::rethrow_exception(m_map->GetMapFileInfo()->NoFileHandle(type));
}
}  // namespace Search
