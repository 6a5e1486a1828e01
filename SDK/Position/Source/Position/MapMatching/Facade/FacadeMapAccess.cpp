/*
 * Binds the two map reads to a given reverse geocoder and map reader, each captured by reference,
 * so copies of the result reach the same objects.
 */
#include "Position/Source/Position/MapMatching/Facade/FacadeMapAccess.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Graph/IGraphElement.h"

namespace Position::MapMatching
{
FacadeMapAccess FacadeMapAccess::Over(Search::ISDKReverseGeocoder& reverse, MapReader::ISDKMapReader& reader,
                                      Library::IExecutor& pool)
{
    // The braces fill the members in their declared order, selections, adjacency, pool, and must
    // follow it.
    return {[&reverse](const Library::LONGPOSITION& position, const Search::ISDKReverseGeocoder::SelectionsQuery& query)
            { return reverse.GetSelectionsAsync(position, query); },
            [&reader](const MapReader::CAdjacentBufferStart& start) { return reader.GetAdjacentElements(start); },
            pool};
}
}  // namespace Position::MapMatching
