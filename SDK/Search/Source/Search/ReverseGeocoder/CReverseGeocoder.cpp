/*
 * Passes each query of the reverse geocoder straight to the selection manager, which checks the
 * input, searches and caches; nothing is computed or kept here between calls.
 */
#include "Search/Source/Search/ReverseGeocoder/CReverseGeocoder.h"

#include "Library/Source/Async/CFuture.h"
#include "MapReader/Source/MapReader/MapObjects/CreateEmptyId.h"

namespace Search
{
Library::CFuture<IReverseSearchResult::Handle> CReverseGeocoder::GetSelectionAsync(const Library::LONGPOSITION& position)
{
    // The empty road id stands for no preference; it still becomes part of the cache key, next to
    // the position.
    return m_selections.CreateSelectionTask(position, MapReader::CreateEmptyId(MapReader::EIdType::Road));
}

Library::CFuture<IReverseSearchResult::Handle> CReverseGeocoder::GetSelectionAsync(const Library::LONGPOSITION& position,
                                                                                  const MapReader::CObjectId& objectId)
{
    return m_selections.CreateSelectionTask(position, objectId);
}

Library::CFuture<std::vector<IReverseSearchResult::Handle>>
CReverseGeocoder::GetSelectionsAsync(const Library::LONGPOSITION& position, const SelectionsQuery& query)
{
    return m_selections.CreateSelectionsTask(position, query);
}
}  // namespace Search
