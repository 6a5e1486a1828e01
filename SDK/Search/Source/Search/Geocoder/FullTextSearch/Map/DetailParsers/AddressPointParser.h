#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/AddressInterval/AddressInterval.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include "Library/Source/Geo/LongPosition.h"
#include "Root/Source/String/CString.h"

#include <memory>
#include <vector>

namespace MapReader
{
class IRoadExtended;
}  // namespace MapReader

// The address points of a map (".anh"), in blocks at the address offsets of its street records, little-endian:
//
//   block    0 u16 count, then count records of 14 bytes
//   record   0 i32 longitude, i32 latitude (1e-5 degree)   8 u32 house number's offset in the name file
//            12 i8, i8 the entry offset
namespace Search
{
class CDetailAddressPoint;
class CSearchStreet;

// The point at the fraction of the road's length, kept 10 m from either end (the middle of a road shorter than
// 20 m), moved 6 units (1e-5 degree) off the road to the side. False for a road of fewer than two points; a road
// of no length gives its first point.
bool GetRoadLocation(const MapReader::IRoadExtended& road, double fraction, bool left, Library::LONGPOSITION& position);
// One interval per address record of a road, in its order.
AddressIntervals ToAddressIntervals(const std::vector<MapReader::CAddress>& addresses);

// Address points: the house number of the result's entry (the index's house number the words were matched to) as
// the street stores it at a point; where the street stores none of that number, the stored point nearest the
// typed number (the result's first matched word) or the number placed on the street's roads by their house-number
// ranges, the better by name distance, an exact stored point at once. So two results of one street are two
// houses, and the typed "32" finds the house 32 before its sibling "32a". Nothing found: an empty detail.
class CDetailParserAddressPoint final : public CDetailParser
{
public:
    using Detail = std::shared_ptr<CDetailAddressPoint>;

    // The stored point nearest the words by name distance; null when the street stores none. Reads the pack and
    // the points on the calling thread, then their numbers through the map reader. Fails with the map's
    // MapReader::no_file_handle when a file the street's records lie in or point into (.nhn, .anh) is missing.
    static Library::CFuture<Detail> ParseAddressPoints(const std::shared_ptr<CFullTextSearch>& fts,
                                                       const std::shared_ptr<CSearchStreet>& street,
                                                       const std::vector<Root::CString>& words);
    // The street's stored houses nearest the typed number by number, nearest first: every house of that number
    // (its lettered forms, "17a" to "17d" for 17), else the nearest held below it and above it, of the typed
    // number's parity where the street holds any (the same side of the street). Empty when the street stores no
    // house or the text begins with no number.
    static Library::CFuture<std::vector<Detail>> ParseNearestHeld(const std::shared_ptr<CFullTextSearch>& fts,
                                                                  const std::shared_ptr<CSearchStreet>& street,
                                                                  const Root::CString& typed);
    static Library::CFuture<Detail> ParseAddressIntervals(const std::shared_ptr<CFullTextSearch>& fts,
                                                          const std::shared_ptr<CSearchStreet>& street,
                                                          const std::vector<Root::CString>& words);

    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
};
}  // namespace Search
