#pragma once

#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library
namespace MapReader
{
class CompactGraphs;
class IMapManager;
class ISDKMapReader;
}  // namespace MapReader

namespace Search
{
// The level-0 roads within radius of the position, ranked and bounded by the query; while none is found the
// radius doubles up to the query's limit; the roads are read and chosen on the pool. A failed map read fails the
// future. The results read their descriptions through the same reader, on the same pool. With the maps' road
// indexes (graphs, may be null) built, a query that keeps every road in its radius reads only the roads that may be
// kept, found in the indexes, and keeps the same roads; the first such query has them built for those after it.
Library::CFuture<std::vector<IReverseSearchResult::Handle>>
FindRoadsAround(MapReader::IMapManager& manager, MapReader::ISDKMapReader& reader, MapReader::CompactGraphs* graphs,
                Library::IExecutor& pool, const Library::LONGPOSITION& position,
                const ISDKReverseGeocoder::SelectionsQuery& query, double radius);
}  // namespace Search
