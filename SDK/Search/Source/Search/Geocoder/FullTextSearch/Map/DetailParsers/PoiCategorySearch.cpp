/*
 * Finds the POIs of categories and reads their details, by one of two routes. getPois asks the map
 * reader for the POIs of given types in a rectangle or in a growing square around the position.
 * The other route reads records from the search index: readCategoryPois fetches them,
 * getCategoryPois and getCityCategoryPois filter, sort and append them to the caller's infos, and
 * getPoisDetail turns one page of infos into details. Both routes gather from index 0 up to
 * PageEnd and drop what lies before the first index only when the details are read, so the infos
 * must be in final order by then.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiCategorySearch.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/LanguageUtils.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"

#include "Library/Source/Async/CFuture.h"
#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"
#include "MapReader/Source/MapReader/Facade/ISDKMapReader.h"
#include "MapReader/Source/MapReader/Poi/IPoi.h"
#include "MapReader/Source/MapReader/Poi/IPoiTile.h"

#include <algorithm>
#include <set>

namespace Search::PoiCategorySearch
{
namespace
{
constexpr int32_t kFirstSquareHalf = 2000;  // 0.02 degree each way
constexpr uint32_t kRecordSize = 12;

using MapPois = std::vector<MapReader::IPoi::Ptr>;
using PoiData = Library::CFuture<Root::Enumerator<MapReader::IPoi::Ptr>>;

// Every POI of the types inside rect, in tile order.
Library::CFuture<MapPois> PoisIn(MapReader::ISDKMapReader& reader, const Library::LONGRECT& rect,
                                 const std::vector<MapReader::EPoiType>& types)
{
    // Three stages: find the tiles, start a read for each tile, then join the reads. WhenAll keeps
    // the order in which they were started, which gives the tile order of the result. A failed
    // read throws from GetValue and fails the whole search.
    return reader.GetPois(rect, MapReader::Lod::FromNew(0))
        .Then(
            [rect, types](Library::CFuture<MapReader::ISDKMapReader::PoiTiles> found)
            {
                const MapReader::ISDKMapReader::PoiTiles tiles = found.GetValue();
                std::vector<PoiData> reads;
                // A null enumerator, here or from a tile's read, counts as an empty one.
                for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
                    reads.push_back(tile->GetData(types));
                return Library::WhenAll(reads.begin(), reads.end())
                    .Then(
                        [rect](Library::CFuture<std::vector<PoiData>> all)
                        {
                            MapPois pois;
                            for (PoiData& read : all.GetValue())
                            {
                                const Root::Enumerator<MapReader::IPoi::Ptr> data = read.GetValue();
                                for (auto poi = data ? data->GetNext() : nullptr; poi; poi = data->GetNext())
                                {
                                    // Tiles can reach beyond the rectangle, so each POI is tested
                                    // by its own position.
                                    if (rect.IsPointInside(poi->GetPosition().lX, poi->GetPosition().lY))
                                        pois.push_back(poi);
                                }
                            }
                            return pois;
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}

// The POIs of search, and when grow, of a square three times as wide until it holds limit POIs or would pass
// the world's size.
Library::CFuture<MapPois> GrowingSearch(MapReader::ISDKMapReader& reader, Library::LONGRECT search,
                                        const std::vector<MapReader::EPoiType>& types, uint32_t limit, bool grow)
{
    // The continuation holds the reader by reference, so the reader must live until the returned
    // future has completed.
    return PoisIn(reader, search, types)
        .Then(
            [&reader, search, types, limit, grow](Library::CFuture<MapPois> found) mutable -> Library::CFuture<MapPois>
            {
                MapPois pois = found.GetValue();
                const int64_t width = int64_t(search.lRight) - search.lLeft;
                const int64_t height = int64_t(search.lTop) - search.lBottom;
                // Growth starts from a square 4000 wide and goes 12000, 36000 and so on up to
                // 8748000; the next step, 26244000, would exceed the 18000000 allowed for the
                // height. The search can thus end with fewer than limit POIs. The 64-bit sums keep
                // the differences and the factor 3 from overflowing.
                if (!grow || pois.size() >= limit || 3 * width > 36000000 || 3 * height > 18000000)
                    return Library::MakeReadyFuture(std::move(pois));
                // Adding the full width on both sides triples it. The next round reads the larger
                // square anew and the POIs found so far are dropped, so none is listed twice by
                // the overlap.
                search.GrowBy(static_cast<int32_t>(width), static_cast<int32_t>(height));
                return GrowingSearch(reader, search, types, limit, grow);
            },
            Library::InlineExecutor());
}

// The details in order, those that came back empty left out.
Library::CFuture<Pois> Collect(std::vector<Library::CFuture<std::shared_ptr<CDetailPoi>>> details)
{
    return Library::WhenAll(details.begin(), details.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<std::shared_ptr<CDetailPoi>>>> all)
            {
                Pois pois;
                for (auto& detail : all.GetValue())
                {
                    // A null detail is left out, while a failed one throws here and fails the
                    // whole list.
                    if (std::shared_ptr<CDetailPoi> read = detail.GetValue())
                        pois.push_back(std::move(read));
                }
                return pois;
            },
            Library::InlineExecutor());
}

PoiDetailInfo InfoOf(const PoiIndexPosition& record, const CFullTextSearch& fts)
{
    // The distance stays 0 until computeDistances fills it. The ISO code records which map the
    // entry index belongs to; getPoisDetail finds the map again by it.
    return {record.m_nEntry, record.m_position, 0, fts.pack().GetIso()};
}

void KeepInside(std::vector<PoiIndexPosition>& records, const Library::LONGRECT& boundary)
{
    std::erase_if(records, [&boundary](const PoiIndexPosition& record)
                  { return !boundary.IsPointInside(record.m_position.lX, record.m_position.lY); });
}
}  // namespace

uint32_t PageEnd(const CDetailRequest& request)
{
    // The index just past the page: first index 10 and 5 results give 15, for entries 10 to 14.
    // Negative values count as 0, and even two largest int32_t values add up to 4294967294, which
    // still fits.
    return static_cast<uint32_t>(std::max(0, request.GetFirstIndex())) +
           static_cast<uint32_t>(std::max(0, request.GetMaxResults()));
}

Library::CFuture<Pois> getPois(MapReader::ISDKMapReader& reader, const std::vector<MapReader::EPoiType>& types,
                               const CDetailRequest& request, const Library::LONGRECT& rect)
{
    const uint32_t limit = PageEnd(request);
    const Library::LONGPOSITION position = request.GetPosition();
    Library::LONGRECT search = rect;
    const bool fixed = rect.IsValid();
    if (!fixed)
    {
        // With neither a rectangle nor a position there is nowhere to search, which gives an empty
        // result and no failure.
        if (!position.IsValid())
            return Library::MakeReadyFuture(Pois());
        search = Library::LONGRECT(position.lX, position.lY, position.lX, position.lY);
        search.GrowBy(kFirstSquareHalf, kFirstSquareHalf);
    }
    const auto first = static_cast<uint32_t>(std::max(0, request.GetFirstIndex()));
    // Only a square that was built around the position may grow; a given rectangle is a limit to
    // keep, and so is a valid boundary in the request.
    return GrowingSearch(reader, search, types, limit, !fixed && !request.GetBoundary().IsValid())
        .Then(
            [position, first, limit](Library::CFuture<MapPois> found)
            {
                MapPois pois = found.GetValue();
                std::sort(pois.begin(), pois.end(),
                          [&position](const MapReader::IPoi::Ptr& a, const MapReader::IPoi::Ptr& b)
                          {
                              return Library::Geometry::HaversineDistance(a->GetPosition(), position) <
                                     Library::Geometry::HaversineDistance(b->GetPosition(), position);
                          });
                std::vector<Library::CFuture<std::shared_ptr<CDetailPoi>>> details;
                // Details are read for the POIs of the page alone, however many the search found.
                for (uint32_t i = first; i < limit && i < pois.size(); ++i)
                    details.push_back(CDetailParserPoi::DetailOf(pois[i]));
                return Collect(std::move(details));
            },
            Library::InlineExecutor());
}

bool readCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, int citySlot,
                      std::vector<PoiIndexPosition>& records, uint32_t first, uint32_t count)
{
    const auto* data = dynamic_cast<const CSearchPoiCategory*>(&category);
    if (data == nullptr || data->data().pois == kNone)
        return false;
    // At this offset lie the slot count and the total count, 4 bytes each, then 8 bytes per city
    // slot (start and count), then the run of all records. With the list at 100 and 3 slots, the
    // slots are at 108, 116 and 124 and the run starts at 132.
    const uint32_t list = data->data().pois;
    auto reader = fts.pack().getReader();
    uint32_t slots = 0;
    uint32_t start = 0;
    uint32_t total = 0;
    if (!reader || !reader->seek(ESearchPackSection::PoiCategoryArray, list) || !reader->readValue(slots))
        return false;
    if (citySlot < 0)
    {
        const uint64_t run = uint64_t(list) + 8 + 8 * uint64_t(slots);
        // The total directly follows the slot count, so it has to be read before any other seek.
        if (run > UINT32_MAX || !reader->readValue(total))
            return false;
        start = static_cast<uint32_t>(run);
    }
    else
    {
        const uint64_t slot = uint64_t(list) + 8 + 8 * uint64_t(citySlot);
        // The slot is checked against the count first; otherwise the seek could land in the
        // records and take a position for a start and a count.
        if (uint32_t(citySlot) >= slots || slot > UINT32_MAX ||
            !reader->seek(ESearchPackSection::PoiCategoryArray, static_cast<uint32_t>(slot)) ||
            !reader->readValue(start) || !reader->readValue(total))
            return false;
    }
    // Must precede the next lines, where total - 1 would wrap around for 0.
    if (total == 0)
        return false;
    const uint32_t from = std::min(total - 1, first);
    const uint32_t n = std::min(total - from, count);
    const uint64_t at = uint64_t(start) + uint64_t(kRecordSize) * from;
    // The records must lie in the section: a lying count sizes nothing.
    if (n == 0 || at + uint64_t(kRecordSize) * n > reader->sectionSize(ESearchPackSection::PoiCategoryArray) ||
        !reader->seek(ESearchPackSection::PoiCategoryArray, static_cast<uint32_t>(at)))
        return false;
    // The records go into a vector of their own first, so a read that fails midway leaves the
    // caller's records untouched.
    std::vector<PoiIndexPosition> read(n);
    for (PoiIndexPosition& record : read)
    {
        if (!reader->readValue(record.m_nEntry) || !reader->readValue(record.m_position.lX) ||
            !reader->readValue(record.m_position.lY))
            return false;
    }
    records = std::move(read);
    return true;
}

void getCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, const CDetailRequest& request,
                     std::vector<PoiDetailInfo>& infos, uint32_t first, uint32_t count)
{
    std::vector<PoiIndexPosition> records;
    // Slot -1 selects the run of all records, whatever their city. A category that cannot be read
    // or has no records adds nothing.
    if (!readCategoryPois(fts, category, -1, records, 0, 0xFFFFFFFF))
        return;
    if (request.GetBoundary().IsValid())
        KeepInside(records, request.GetBoundary());
    std::vector<PoiDetailInfo> local;
    std::set<uint32_t> seen;
    for (const PoiIndexPosition& record : records)
    {
        // An entry that occurs again in the run is taken only once, at its first place.
        if (seen.insert(record.m_nEntry).second)
            local.push_back(InfoOf(record, fts));
    }
    if (request.GetPosition().IsValid())
    {
        // Sorting comes before the cut below, so that the nearest POIs are kept and not the first
        // ones in the index.
        computeDistances(request.GetPosition(), local);
        sortByDistance(local);
    }
    // The infos are appended, which lets callers collect over maps and categories. With 12 POIs,
    // first 0 and count 15, all 12 are added; the comparison also keeps the subtraction from
    // wrapping.
    if (local.size() > first)
        infos.insert(infos.end(), local.begin() + first,
                     local.begin() + first + std::min<size_t>(local.size() - first, count));
}

bool getCityCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, uint32_t cityIndex,
                         const CDetailRequest& request, std::vector<PoiDetailInfo>& infos)
{
    // The word is either a parent index or, for several parents, the offset of their list. False
    // means that the category has no list for this city and infos is unchanged.
    const uint32_t word = category.getParentIndex(SearchData::City);
    if (word == kNone)
        return false;
    int slot = 0;
    if (IsMultiparentOffset(word))
    {
        std::vector<uint32_t> parents;
        if (!fts.dataCache().getMultiparents(word, parents, SearchData::City))
            return false;
        // The whole list: its first city has slot 0 as every other has its place.
        const auto found = std::lower_bound(parents.begin(), parents.end(), cityIndex);
        if (found == parents.end() || *found != cityIndex)
            return false;
        // The place of the city in the ascending parent list is its slot in the category's
        // records: for parents 4, 9 and 17, city 9 has slot 1.
        slot = static_cast<int>(found - parents.begin());
    }
    const uint32_t limit = PageEnd(request);
    const bool ordered = request.GetPosition().IsValid();
    std::vector<PoiIndexPosition> records;
    // The read can stop at limit only when nothing is filtered or sorted afterwards; otherwise a
    // POI inside the boundary, or a nearer one, could lie beyond it. A failed read leaves records
    // empty, and the result is still true.
    readCategoryPois(fts, category, slot, records, 0,
                     !ordered && !request.GetBoundary().IsValid() ? limit : 0xFFFFFFFF);
    if (request.GetBoundary().IsValid())
        KeepInside(records, request.GetBoundary());
    std::vector<PoiDetailInfo> local;
    for (const PoiIndexPosition& record : records)
        local.push_back(InfoOf(record, fts));
    if (ordered)
    {
        computeDistances(request.GetPosition(), local);
        sortByDistance(local);
    }
    // Cut at PageEnd and not at the page size, because the entries before the first index are
    // skipped only in getPoisDetail.
    local.resize(std::min<size_t>(local.size(), limit));
    infos.insert(infos.end(), local.begin(), local.end());
    return true;
}

Library::CFuture<Pois> getPoisDetail(const SearchMaps& maps, const std::vector<PoiDetailInfo>& infos,
                                     const CDetailRequest& request)
{
    std::vector<Library::CFuture<std::shared_ptr<CDetailPoi>>> details;
    const Library::CIso language = LanguageUtils::GetIsoFromLanguageTag(request.GetLanguageTag());
    const uint32_t end = PageEnd(request);
    for (uint32_t i = static_cast<uint32_t>(std::max(0, request.GetFirstIndex())); i < infos.size() && i < end; ++i)
    {
        const auto map = std::find_if(maps.begin(), maps.end(),
                                      [&infos, i](const std::shared_ptr<CFullTextSearch>& fts)
                                      { return fts->pack().GetIso() == infos[i].m_map; });
        // An info whose map or entry is not found is passed over without a replacement, so the
        // page can come out shorter than requested.
        if (map == maps.end())
            continue;
        const std::shared_ptr<CTrieSearchData> entry =
            (*map)->dataCache().getSearchType(SearchData::Poi, infos[i].m_nEntry);
        if (!entry)
            continue;
        const Root::CString name = (*map)->nameCache().getName(entry->getMultilangOffset(), language);
        // A travel entry is turned into a detail at once, while for other versions the detail is
        // read through the entry's original data offset. Both become futures, so that the name is
        // set in the same way.
        Library::CFuture<std::shared_ptr<CDetailPoi>> detail =
            IsTravelData((*map)->pack().GetVersion()) ? Library::MakeReadyFuture(CDetailParserTravelPoi::parse(*entry))
                                                      : CDetailParserPoi::parse(**map, entry->getOriginalDataOffset());
        details.push_back(detail.Then(
            [name](Library::CFuture<std::shared_ptr<CDetailPoi>> read)
            {
                std::shared_ptr<CDetailPoi> named = read.GetValue();
                // The name in the requested language comes from the index and replaces what the
                // parser set. A null detail passes through for Collect to drop.
                if (named)
                    named->m_name = name;
                return named;
            },
            Library::InlineExecutor()));
    }
    return Collect(std::move(details));
}

void computeDistances(const Library::LONGPOSITION& position, std::vector<PoiDetailInfo>& infos)
{
    // The stored distances stay as they are, since an invalid position has no meaningful distance
    // to anything.
    if (!position.IsValid())
        return;
    for (PoiDetailInfo& info : infos)
        info.m_nDistance = static_cast<int32_t>(Library::Geometry::HaversineDistance(position, info.m_position));
}

void sortByDistance(std::vector<PoiDetailInfo>& infos)
{
    // A stable sort keeps POIs at equal distance in the order they were gathered, so the page
    // boundaries do not shift between equal requests.
    std::stable_sort(infos.begin(), infos.end(),
                     [](const PoiDetailInfo& a, const PoiDetailInfo& b) { return a.m_nDistance < b.m_nDistance; });
}
}  // namespace Search::PoiCategorySearch
