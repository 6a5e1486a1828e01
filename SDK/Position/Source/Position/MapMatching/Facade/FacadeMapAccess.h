#pragma once

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Search/Source/Search/ReverseGeocoder/ISDKReverseGeocoder.h"

#include <functional>
#include <memory>
#include <vector>

namespace Library
{
class IExecutor;
}  // namespace Library

namespace MapReader
{
class IGraphElement;
class ISDKMapReader;
struct CAdjacentBufferStart;
}  // namespace MapReader

namespace Position::MapMatching
{
// The two map reads of the data facade: the roads near a position and the roads leaving a junction. Both are
// called from any thread and must answer with a future at once. What is made of their answers runs on the pool.
struct FacadeMapAccess
{
    using Roads = std::vector<Search::IReverseSearchResult::Handle>;
    using Selections = std::function<Library::CFuture<Roads>(const Library::LONGPOSITION& position,
                                                             const Search::ISDKReverseGeocoder::SelectionsQuery&)>;
    using Junction = std::vector<std::shared_ptr<MapReader::IGraphElement>>;
    using Adjacency = std::function<Library::CFuture<Junction>(const MapReader::CAdjacentBufferStart& start)>;

    Selections selections;
    Adjacency adjacency;
    Library::IExecutor& pool;

    // The reverse geocoder, the map reader facade and the pool given, which must outlive every read.
    static FacadeMapAccess Over(Search::ISDKReverseGeocoder& reverse, MapReader::ISDKMapReader& reader,
                                Library::IExecutor& pool);
};
}  // namespace Position::MapMatching
