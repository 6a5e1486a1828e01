#pragma once

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/IExecutor.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/MapReader/Lod.h"
#include "MapReader/Source/MapReader/MapRectangles/MapRectangle.h"

#include <memory>
#include <vector>

namespace MapReader
{
class CMMFMap;
}  // namespace MapReader

// The road rectangles of one map's level of detail that meet a query, read from the rectangle index of its level
// file (Internal/LevelIndexRecords.h) and parsed at once after reads from memory, on pool after reads that waited.
// united is the map's united-rectangles flag, which sizes the rectangle records. A null map, a level the map does not
// carry (levels 0 and 1 of the world overview map, level 3 of a country map) or a missing level file (logged) give an
// empty vector; a level header that cannot be read, and an index that lies (a list past the end of the file, a failed
// or short read), fail with Library::CFile::read_error. Each call holds the map and its file until its last read has
// ended, also when the map is unloaded meanwhile.
//
//   RectReaderCommon::GetLevel0Rects(map, query, map->GetMapFileInfo()->HasUnitedRectangles(), pool)
//       .Then([](auto rectangles) { ... }, Library::InlineExecutor());
namespace MapReader::RectReaderCommon
{
// Each selected MapRectangle has the map's code in m_iso and
// m_tileIso, the record's position and bounds; at level 0 also its type byte (m_byTimeZoneFlag) and its united
// value, or its block's group word, as m_nCityNameOffset; -1 in the name offsets otherwise.
Library::CFuture<std::vector<MapRectangle>> GetLevel0Rects(std::shared_ptr<const CMMFMap> map,
                                                           const Library::LONGRECT& query, bool united,
                                                           Library::IExecutor& pool);
Library::CFuture<std::vector<MapRectangle>> GetLevel1Rects(std::shared_ptr<const CMMFMap> map,
                                                           const Library::LONGRECT& query, bool united,
                                                           Library::IExecutor& pool);
// Lod 2 or 3.
Library::CFuture<std::vector<MapRectangle>> GetLevel23Rects(std::shared_ptr<const CMMFMap> map,
                                                            const Library::LONGRECT& query, bool united, const Lod& lod,
                                                            Library::IExecutor& pool);
}  // namespace MapReader::RectReaderCommon
