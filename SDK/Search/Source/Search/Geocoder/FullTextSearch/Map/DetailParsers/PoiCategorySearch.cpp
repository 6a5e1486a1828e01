#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiCategorySearch.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/Utils/LanguageUtils.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"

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

// Every POI of the types inside rect, in tile order.
std::vector<MapReader::IPoi::Ptr> PoisIn(const Library::LONGRECT& rect, const std::vector<MapReader::EPoiType>& types)
{
    std::vector<MapReader::IPoi::Ptr> pois;
    MapReader::ISDKMapReader::PoiTiles tiles =
        MapReader::ISDKMapReader::SharedInstance()->GetPois(rect, MapReader::Lod::FromNew(0)).GetValue();
    for (auto tile = tiles ? tiles->GetNext() : nullptr; tile; tile = tiles->GetNext())
    {
        Root::Enumerator<MapReader::IPoi::Ptr> data = tile->GetData(types).GetValue();
        for (auto poi = data ? data->GetNext() : nullptr; poi; poi = data->GetNext())
        {
            if (rect.IsPointInside(poi->GetPosition().lX, poi->GetPosition().lY))
                pois.push_back(poi);
        }
    }
    return pois;
}

std::shared_ptr<CDetailPoi> DetailOf(const MapReader::IPoi& poi)
{
    auto detail = std::make_shared<CDetailPoi>();
    detail->setPosition(poi.GetPosition());
    const MapReader::IName::Ptr name = poi.GetName().GetValue();
    const MapReader::IName::Ptr brand = poi.GetBrandName().GetValue();
    detail->m_name = name ? name->ToString() : Root::CString();
    detail->m_brandName = brand ? brand->ToString() : Root::CString();
    detail->m_nCategory = static_cast<uint16_t>(poi.GetCategory());
    detail->m_nGroup = static_cast<uint32_t>(poi.GetGroup());
    detail->m_details = poi.GetDetail().GetValue();
    detail->m_iso = poi.GetMapIso();
    return detail;
}

PoiDetailInfo InfoOf(const PoiIndexPosition& record, const CFullTextSearch& fts)
{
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
    return static_cast<uint32_t>(std::max(0, request.GetFirstIndex())) +
           static_cast<uint32_t>(std::max(0, request.GetMaxResults()));
}

Pois getPois(const std::vector<MapReader::EPoiType>& types, const CDetailRequest& request, const Library::LONGRECT& rect)
{
    const uint32_t limit = PageEnd(request);
    const Library::LONGPOSITION& position = request.GetPosition();
    Library::LONGRECT search = rect;
    const bool fixed = rect.IsValid();
    if (!fixed)
    {
        if (!position.IsValid())
            return {};
        search = Library::LONGRECT(position.lX, position.lY, position.lX, position.lY);
        search.GrowBy(kFirstSquareHalf, kFirstSquareHalf);
    }
    std::vector<MapReader::IPoi::Ptr> pois = PoisIn(search, types);
    while (!fixed && !request.GetBoundary().IsValid() && pois.size() < limit)
    {
        const int64_t width = int64_t(search.lRight) - search.lLeft;
        const int64_t height = int64_t(search.lTop) - search.lBottom;
        if (3 * width > 36000000 || 3 * height > 18000000)
            break;
        search.GrowBy(static_cast<int32_t>(width), static_cast<int32_t>(height));
        pois = PoisIn(search, types);
    }
    const Library::LONGPOSITION from = position;
    std::sort(pois.begin(), pois.end(),
              [&from](const MapReader::IPoi::Ptr& a, const MapReader::IPoi::Ptr& b)
              {
                  return Library::Geometry::HaversineDistance(a->GetPosition(), from) <
                         Library::Geometry::HaversineDistance(b->GetPosition(), from);
              });
    Pois details;
    for (uint32_t i = static_cast<uint32_t>(std::max(0, request.GetFirstIndex())); i < limit && i < pois.size(); ++i)
        details.push_back(DetailOf(*pois[i]));
    return details;
}

bool readCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, int citySlot,
                      std::vector<PoiIndexPosition>& records, uint32_t first, uint32_t count)
{
    const auto* data = dynamic_cast<const CSearchPoiCategory*>(&category);
    if (data == nullptr || data->data().pois == kNone)
        return false;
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
        if (run > UINT32_MAX || !reader->readValue(total))
            return false;
        start = static_cast<uint32_t>(run);
    }
    else
    {
        const uint64_t slot = uint64_t(list) + 8 + 8 * uint64_t(citySlot);
        if (uint32_t(citySlot) >= slots || slot > UINT32_MAX ||
            !reader->seek(ESearchPackSection::PoiCategoryArray, static_cast<uint32_t>(slot)) ||
            !reader->readValue(start) || !reader->readValue(total))
            return false;
    }
    if (total == 0)
        return false;
    const uint32_t from = std::min(total - 1, first);
    const uint32_t n = std::min(total - from, count);
    const uint64_t at = uint64_t(start) + uint64_t(kRecordSize) * from;
    // The records must lie in the section: a lying count sizes nothing.
    if (n == 0 || at + uint64_t(kRecordSize) * n > reader->sectionSize(ESearchPackSection::PoiCategoryArray) ||
        !reader->seek(ESearchPackSection::PoiCategoryArray, static_cast<uint32_t>(at)))
        return false;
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
    if (!readCategoryPois(fts, category, -1, records, 0, 0xFFFFFFFF))
        return;
    if (request.GetBoundary().IsValid())
        KeepInside(records, request.GetBoundary());
    std::vector<PoiDetailInfo> local;
    std::set<uint32_t> seen;
    for (const PoiIndexPosition& record : records)
    {
        if (seen.insert(record.m_nEntry).second)
            local.push_back(InfoOf(record, fts));
    }
    if (request.GetPosition().IsValid())
    {
        computeDistances(request.GetPosition(), local);
        sortByDistance(local);
    }
    if (local.size() > first)
        infos.insert(infos.end(), local.begin() + first,
                     local.begin() + first + std::min<size_t>(local.size() - first, count));
}

bool getCityCategoryPois(const CFullTextSearch& fts, const CTrieSearchData& category, uint32_t cityIndex,
                         const CDetailRequest& request, std::vector<PoiDetailInfo>& infos)
{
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
        slot = static_cast<int>(found - parents.begin());
    }
    const uint32_t limit = PageEnd(request);
    const bool ordered = request.GetPosition().IsValid();
    std::vector<PoiIndexPosition> records;
    readCategoryPois(fts, category, slot, records, 0, !ordered && !request.GetBoundary().IsValid() ? limit : 0xFFFFFFFF);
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
    local.resize(std::min<size_t>(local.size(), limit));
    infos.insert(infos.end(), local.begin(), local.end());
    return true;
}

Pois getPoisDetail(const SearchMaps& maps, const std::vector<PoiDetailInfo>& infos, const CDetailRequest& request)
{
    Pois details;
    const Library::CIso language = LanguageUtils::GetIsoFromLanguageTag(request.GetLanguageTag());
    const uint32_t end = PageEnd(request);
    for (uint32_t i = static_cast<uint32_t>(std::max(0, request.GetFirstIndex())); i < infos.size() && i < end; ++i)
    {
        const auto map = std::find_if(maps.begin(), maps.end(), [&infos, i](const std::shared_ptr<CFullTextSearch>& fts)
                                      { return fts->pack().GetIso() == infos[i].m_map; });
        if (map == maps.end())
            continue;
        const std::unique_ptr<CTrieSearchData> entry = (*map)->dataCache().getSearchType(SearchData::Poi, infos[i].m_nEntry);
        if (!entry)
            continue;
        std::shared_ptr<CDetailPoi> detail = IsTravelData((*map)->pack().GetVersion())
                                                 ? CDetailParserTravelPoi::parse(*entry)
                                                 : CDetailParserPoi::parse(**map, entry->getOriginalDataOffset()).GetValue();
        if (!detail)
            continue;
        detail->m_name = (*map)->nameCache().getName(entry->getMultilangOffset(), language);
        details.push_back(std::move(detail));
    }
    return details;
}

void computeDistances(const Library::LONGPOSITION& position, std::vector<PoiDetailInfo>& infos)
{
    if (!position.IsValid())
        return;
    for (PoiDetailInfo& info : infos)
        info.m_nDistance = static_cast<int32_t>(Library::Geometry::HaversineDistance(position, info.m_position));
}

void sortByDistance(std::vector<PoiDetailInfo>& infos)
{
    std::stable_sort(infos.begin(), infos.end(),
                     [](const PoiDetailInfo& a, const PoiDetailInfo& b) { return a.m_nDistance < b.m_nDistance; });
}
}  // namespace Search::PoiCategorySearch
