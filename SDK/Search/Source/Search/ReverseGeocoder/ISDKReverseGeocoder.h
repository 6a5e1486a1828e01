#pragma once

#include "Search/Source/Search/ReverseGeocoder/IReverseSearchResult.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Geo/LongPosition.h"
#include "MapReader/Source/MapReader/Map/ElementType.h"

#include <cstdint>
#include <vector>

namespace MapReader
{
class CObjectId;
}  // namespace MapReader

namespace Search
{
// The roads at a position, nearest first, read from the level-0 roads of the loaded maps.
//
//   Search::ISDKReverseGeocoder* reverse = Search::ISDKSearch::SharedInstance()->GetReverseGeocoder();
//   Search::IReverseSearchResult::Handle road = reverse->GetSelectionAsync(position).GetValue();
class ISDKReverseGeocoder
{
public:
    // What the roads search is asked for; the defaults are those of the single-road selection.
    struct SelectionsQuery
    {
        // Metres around the position: a positive number, taken as at least 1 m and at most half the earth's
        // circumference; 0, a negative radius, one that is not a number and an infinite one fail the future.
        double m_radius = 500.0;
        uint8_t m_nMaxResults = 10;
        // Leave out roads that carry no traffic direction.
        bool m_bSkipRoadsWithoutDirection = false;
        // Every road within the radius; otherwise roads visited after a nearer one are taken only when they are
        // more than 20 m nearer than the road taken last.
        bool m_bKeepAllInRadius = true;
        // Walkways of OpenStreetMap maps.
        bool m_bIncludeWalkways = true;
        // Road element types 0 to 4, then ferries (5) and railways (6).
        MapReader::TElementType::EType m_maxElementType = MapReader::TElementType::Ferry;
        // While nothing is found the radius doubles up to this (kept within the same bounds), so the widening
        // ends after 25 steps at most; negative: never widen. Not a number, or infinite, fails the future.
        double m_maxRadius = -1.0;
    };

    virtual ~ISDKReverseGeocoder() = default;

    // The road at the position (a ready empty handle for an invalid position or no road within 500 m).
    // Repeated queries are answered from a small cache, emptied when maps are released.
    virtual Library::CFuture<IReverseSearchResult::Handle> GetSelectionAsync(const Library::LONGPOSITION& position) = 0;
    // The same, preferring the road of the id when it is less than 30 m farther than the nearest one. An invalid
    // id fails the future.
    virtual Library::CFuture<IReverseSearchResult::Handle>
    GetSelectionAsync(const Library::LONGPOSITION& position, const MapReader::CObjectId& objectId) = 0;
    // Up to the query's number of roads, nearest first; never cached. A failed map read fails the future.
    virtual Library::CFuture<std::vector<IReverseSearchResult::Handle>>
    GetSelectionsAsync(const Library::LONGPOSITION& position, const SelectionsQuery& query) = 0;
};
}  // namespace Search
