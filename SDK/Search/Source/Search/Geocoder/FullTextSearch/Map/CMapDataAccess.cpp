/*
 * Hands search code what it needs of the map beside the index, and decides how its absence shows.
 * Reader and Pool go through Needed, which throws for a default-constructed object, File gives
 * null, and NeededFile throws the map's own error for the file.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CMapDataAccess.h"

#include "MapReader/Source/MapReader/MMFMap.h"
#include "MapReader/Source/MapReader/MMFMapInfo.h"

#include <exception>
#include <stdexcept>

namespace Search
{
namespace
{
template <class T> T& Needed(T* member)
{
    if (member == nullptr)
        throw std::logic_error("the search index was opened without its map's data");
    return *member;
}
}  // namespace

CMapDataAccess::CMapDataAccess(MapReader::ISDKMapReader& reader, std::shared_ptr<const MapReader::CMMFMap> map,
                               Library::IExecutor& pool)
    : m_pReader(&reader), m_pPool(&pool), m_map(std::move(map))
{
}

MapReader::ISDKMapReader& CMapDataAccess::Reader() const
{
    return Needed(m_pReader);
}

Library::IExecutor& CMapDataAccess::Pool() const
{
    return Needed(m_pPool);
}

std::shared_ptr<Library::CFile> CMapDataAccess::File(EMapFileType type) const
{
    return m_map ? m_map->GetFileHandle(type) : nullptr;
}

std::shared_ptr<Library::CFile> CMapDataAccess::NeededFile(EMapFileType type) const
{
    // The file info is required along with the map because the rethrow below takes the exception
    // for a missing file from it.
    if (!m_map || !m_map->GetMapFileInfo())
        throw std::logic_error("the search index was opened without its map's data");
    if (std::shared_ptr<Library::CFile> file = m_map->GetFileHandle(type))
        return file;
    std::rethrow_exception(m_map->GetMapFileInfo()->NoFileHandle(type));
}
}  // namespace Search
