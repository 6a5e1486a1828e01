#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include "Library/Source/Async/CFutureFwd.h"
#include "Library/Source/Codes/CIso.h"
#include "Library/Source/Geo/LongPosition.h"
#include "Library/Source/Geo/LongRect.h"
#include "MapReader/Source/PoiTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace MapReader
{
class ISDKMapReader;
}  // namespace MapReader

// The POIs of categories, for the details of POI category and group results: from the map data around the
// request's position (an SDK index), or from the category POI lists of the index (section 24, little-endian):
//
//   P        u32 N city slots   u32 T records of the full run
//   P+8+8i   u32 first record of slot i   u32 record count of slot i
//   P+8+8N   T records of 12 bytes: u32 POI entry index, i32 longitude, i32 latitude
//
// A slot's run is as many records from its position. A category with one parent city uses slot 0; one with a
// multi-parent list, the city's place in that list.
namespace Search
{
class CDetailPoi;
class CTrieSearchData;

struct PoiIndexPosition
{
    uint32_t m_nEntry = 0;
    Library::LONGPOSITION m_position;
};

struct PoiDetailInfo
{
    uint32_t m_nEntry = 0;
    Library::LONGPOSITION m_position;
    int32_t m_nDistance = 0;  // metres from the request position, truncated
    Library::CIso m_map;      // the map whose index holds the POI
};

namespace PoiCategorySearch
{
using Pois = std::vector<std::shared_ptr<CDetailPoi>>;

// F + M of the request: the POIs its page needs.
uint32_t PageEnd(const CDetailRequest& request);

// The map-data path: the POIs of the types in rect, or in a square around the request position that grows
// threefold until it holds the request's page (F + M POIs), nearest first, the page's details. Continues on the
// reader's answers; the calling thread does not wait.
Library::CFuture<Pois> getPois(MapReader::ISDKMapReader& reader, const std::vector<MapReader::EPoiType>& types,
                               const CDetailRequest& request, const Library::LONGRECT& rect);
// count records of the full run (citySlot < 0) or of a slot, from first on; false for no list, an empty run or a
// list that does not fit its section. Every count is checked against the section before anything is sized by it.
bool readCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, int citySlot,
                      std::vector<PoiIndexPosition>& records, uint32_t first, uint32_t count);
// The category's POIs once each (inside the request's boundary when it has one), nearest first with a position,
// from first on, at most count, appended.
void getCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, const CDetailRequest& request,
                     std::vector<PoiDetailInfo>& infos, uint32_t first, uint32_t count);
// The category's POIs of one parent city (cityIndex; any for a single parent); false when the category has no city
// or not that one.
bool getCityCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, uint32_t cityIndex,
                         const CDetailRequest& request, std::vector<PoiDetailInfo>& infos);
// The details of the infos of the request's page, each from its map; an info of no listed map is left out.
Library::CFuture<Pois> getPoisDetail(const SearchMaps& maps, const std::vector<PoiDetailInfo>& infos,
                                     const CDetailRequest& request);
void computeDistances(const Library::LONGPOSITION& position, std::vector<PoiDetailInfo>& infos);
// Nearest first; equal distances keep their order.
void sortByDistance(std::vector<PoiDetailInfo>& infos);
}  // namespace PoiCategorySearch
}  // namespace Search
