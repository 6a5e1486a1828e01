#pragma once

#include "MapReader/Source/MapReader/MapFileType.h"

#include <memory>

namespace Library
{
class CFile;
class IExecutor;
}  // namespace Library
namespace MapReader
{
class CMMFMap;
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
// What the details of one map read beside its search pack: the map reader facade of the search module that opened
// the map, the map's own files (".nhn", ".anh") and the pool the longer details are read on. The map geocoder gives one
// to each map it opens; a search object opened without one (tests of the index alone) has no map data, and a detail
// that needs some fails.
//
//   Search::CFullTextSearch::Open(packFile, iso, Search::CMapDataAccess(reader, map, pool));
//   fts.mapData().Reader().GetNamedRoads(iso, box, tiles, names);
class CMapDataAccess
{
public:
    CMapDataAccess() = default;
    CMapDataAccess(MapReader::ISDKMapReader& reader, std::shared_ptr<const MapReader::CMMFMap> map,
                   Library::IExecutor& pool);

    // Each throws std::logic_error without map data.
    MapReader::ISDKMapReader& Reader() const;
    Library::IExecutor& Pool() const;
    // Null without the map or that file.
    std::shared_ptr<Library::CFile> File(EMapFileType type) const;
    // A file the search data point into: throws, without it, what a query that needs it fails with (the map's
    // MapReader::no_file_handle, "mco: no name-hierarchy file (.nhn)"; std::logic_error without map data).
    std::shared_ptr<Library::CFile> NeededFile(EMapFileType type) const;

private:
    MapReader::ISDKMapReader* m_pReader = nullptr;
    Library::IExecutor* m_pPool = nullptr;
    // Held from the opening of the search object: the map stays readable while a detail still reads it.
    std::shared_ptr<const MapReader::CMMFMap> m_map;
};
}  // namespace Search
