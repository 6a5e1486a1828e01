/*
 * Answers requests for the POIs of a category or of a category group, in one map (parse) or over
 * several (Merge). Both check the type of the id, move to a map's pool and then split on the index
 * version. An SDK index supplies only POI types, with which getPois searches the map itself; other
 * indexes list the POIs, which are gathered as PoiDetailInfo and passed to getPoisDetail. That
 * function cuts the requested page, so gathering and sorting must be finished before it is called.
 * The POIs found end in DetailOfPois, which makes the record.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiCategoryParsers.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CityCountryParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/DetailAnswers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiCategorySearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"

#include "Library/Source/Async/Async.h"

#include <algorithm>

namespace Search
{
namespace
{
using PoiCategorySearch::PageEnd;
using PoiCategorySearch::Pois;
using Types = std::vector<MapReader::EPoiType>;

// One type of value 0, the same that TypeOf gives for an entry of another class; used where the
// index yields no type.
const std::vector<MapReader::EPoiType> kNoType = {static_cast<MapReader::EPoiType>(0)};

// The reference cast throws std::bad_cast when the id of the request is not an offline one. The
// result refers into that id, so the pool lambdas take it again from their own copy of the request
// or copy the fields they need.
const COfflineSearchResultId& IdOf(const CDetailRequest& request)
{
    return dynamic_cast<const COfflineSearchResultId&>(*request.GetResultId());
}

std::shared_ptr<CTrieSearchData> Entry(const CFullTextSearch& fts, SearchData::Type type, uint32_t index)
{
    return fts.dataCache().getSearchType(type, index);
}

MapReader::EPoiType TypeOf(const CTrieSearchData& category)
{
    const auto* data = dynamic_cast<const CSearchPoiCategory*>(&category);
    // Only the low 16 bits give the type: a categoryId of 0x00020005 becomes type 5.
    return static_cast<MapReader::EPoiType>(data != nullptr ? data->data().categoryId & 0xFFFF : 0);
}

Types TypesOf(const CFullTextSearch& fts, const std::vector<uint32_t>& categories)
{
    // Indexes without an entry are skipped, so the result can be shorter than categories, or
    // empty.
    Types types;
    for (const uint32_t index : categories)
    {
        if (const auto category = Entry(fts, SearchData::PoiCategory, index))
            types.push_back(TypeOf(*category));
    }
    return types;
}

// The request's boundary, or the boundary of the id's parent city when it has one.
Library::LONGRECT Area(const CFullTextSearch& fts, const CDetailRequest& request)
{
    const COfflineSearchResultId& id = IdOf(request);
    // The parent city goes before the request's own boundary, which serves only when the id has no
    // city or the city's entry is not found.
    if (id.m_parentType == SearchData::City)
    {
        const auto city = EntryOfType<CSearchCity>(Entry(fts, SearchData::City, id.m_parentIndex));
        if (city)
            return CDetailParserCity::parseBoundary(*city);
    }
    return request.GetBoundary();
}

void SortIfPlaced(const CDetailRequest& request, std::vector<PoiDetailInfo>& infos)
{
    // The infos come from several maps or categories, each sorted only within itself, so the
    // joined list needs this pass before a page is cut from it. Without a position no distances
    // were computed and the order of gathering stays.
    if (request.GetPosition().IsValid())
        PoiCategorySearch::sortByDistance(infos);
}

// A record of the POIs: the rectangle that covers them and its centre.
template <class TDetail> CGeocoderDetailResult DetailOfPois(Pois&& pois)
{
    auto detail = std::make_shared<TDetail>();
    detail->m_pois = std::move(pois);
    // With no POIs the record keeps its invalid position and rectangle, and the state is still
    // Success.
    if (!detail->m_pois.empty())
    {
        Library::LONGRECT area = Library::LONGRECT::Invalid;
        for (const auto& poi : detail->m_pois)
            area.Grow(poi->getPosition().lX, poi->getPosition().lY);
        detail->setRectangle(area);
        if (area.IsValid())
            detail->setPosition(RectangleCentre(area));
    }
    return {Success, std::move(detail)};
}

template <class TDetail> Library::CFuture<CGeocoderDetailResult> Answer(Library::CFuture<Pois> pois)
{
    // GetValue throws again what the search threw, so a failed search becomes a failed future and
    // not an empty record.
    return pois.Then([](Library::CFuture<Pois> read) { return DetailOfPois<TDetail>(read.GetValue()); },
                     Library::InlineExecutor());
}

// The index is read on the pool of the map's search; the POI details continue on the reader's answers.
template <class TDetail, class Work>
Library::CFuture<CGeocoderDetailResult> OnPool(Work&& work, const CFullTextSearch& fts)
{
    // The work may run after the caller has returned, so it must own what it uses; the callers
    // here capture their maps by shared pointer and the request by value. The fts argument serves
    // only to find the pool.
    return Library::Async("PoiCategoryDetail", fts.mapData().Pool(),
                          [work = std::forward<Work>(work)]() mutable { return Answer<TDetail>(work()); });
}
}  // namespace

std::vector<uint32_t> getGroupCategories(const CFullTextSearch& fts, const CTrieSearchData& group)
{
    const auto* data = dynamic_cast<const CSearchPoiCategoryGroup*>(&group);
    auto reader = fts.pack().getReader();
    std::vector<uint32_t> categories;
    // A failure at any step returns an empty list, whatever readCountedList may have stored by
    // then, so callers see the full list or none.
    if (data == nullptr || !reader ||
        !reader->seek(ESearchPackSection::PoiCategoryGroupArray, data->data().categories) ||
        !reader->readCountedList(categories))
        return {};
    return categories;
}

Library::CFuture<CGeocoderDetailResult> CDetailParserPoiCategory::parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                                        std::shared_ptr<CTrieSearchData> entry,
                                                                        const CDetailRequest& request) const
{
    if (IdOf(request).m_type != SearchData::PoiCategory)
        return DetailAnswers::Ready(Error);
    // OnPool does not fit here: this work must be able to answer Error when the category has no
    // entry or does not belong to the city, while DetailOfPois reports only Success.
    return Library::Async(
        "PoiCategoryDetail", fts->mapData().Pool(),
        [fts, entry, request]
        {
            if (IsSdkIndex(fts->pack().GetVersion()))
            {
                const Types types = entry ? Types{TypeOf(*entry)} : kNoType;
                return Answer<CDetailPoiCategory>(
                    PoiCategorySearch::getPois(fts->mapData().Reader(), types, request, Area(*fts, request)));
            }
            const COfflineSearchResultId& id = IdOf(request);
            std::vector<PoiDetailInfo> infos;
            const uint32_t city = id.m_parentType == SearchData::City ? id.m_parentIndex : kNone;
            if (!entry || !PoiCategorySearch::getCityCategoryPois(*fts, *entry, city, request, infos))
                return DetailAnswers::Ready(Error);
            return Answer<CDetailPoiCategory>(PoiCategorySearch::getPoisDetail({fts}, infos, request));
        });
}

Library::CFuture<CGeocoderDetailResult> CDetailParserPoiCategory::Merge(const SearchMaps& maps,
                                                                        const CDetailRequest& request) const
{
    const COfflineSearchResultId& id = IdOf(request);
    if (id.m_type != SearchData::PoiCategory)
        return DetailAnswers::Ready(Error);
    // Has to come before maps.front() is used below. An area without maps is a Success with no
    // POIs, not an Error.
    if (maps.empty())
        return Library::MakeReadyFuture(DetailOfPois<CDetailPoiCategory>({}));
    return OnPool<CDetailPoiCategory>(
        [maps, request, index = id.m_entryIndex]
        {
            // The first map decides for the whole list: if it has an SDK index, its entry and its
            // reader answer alone and the other maps are not consulted.
            if (IsSdkIndex(maps.front()->pack().GetVersion()))
            {
                const auto entry = Entry(*maps.front(), SearchData::PoiCategory, index);
                return PoiCategorySearch::getPois(maps.front()->mapData().Reader(),
                                                  entry ? Types{TypeOf(*entry)} : kNoType, request,
                                                  request.GetBoundary());
            }
            std::vector<PoiDetailInfo> infos;
            for (const auto& map : maps)
            {
                const auto entry = Entry(*map, SearchData::PoiCategory, index);
                if (!entry)
                    continue;
                // A map contributes up to PageEnd POIs, not just one page. For first index 10 and
                // 5 results that is 15, because the 15 nearest may all lie in one map.
                PoiCategorySearch::getCategoryPois(*map, *entry, request, infos, 0, PageEnd(request));
                // Without a position there is no distance to rank the maps by, so the first one
                // that has POIs gives the answer.
                if (!request.GetPosition().IsValid() && !infos.empty())
                    break;
            }
            SortIfPlaced(request, infos);
            return PoiCategorySearch::getPoisDetail(maps, infos, request);
        },
        *maps.front());
}

Library::CFuture<CGeocoderDetailResult>
CDetailParserPoiCategoryGroup::parse(const std::shared_ptr<CFullTextSearch>& fts, std::shared_ptr<CTrieSearchData>,
                                     const CDetailRequest& request) const
{
    const COfflineSearchResultId& id = IdOf(request);
    if (id.m_type != SearchData::PoiCategoryGroup)
        return DetailAnswers::Ready(Error);
    return OnPool<CDetailPoiCategoryGroup>(
        [fts, request, index = id.m_entryIndex, parent = id.m_parentIndex]
        {
            const auto group = Entry(*fts, SearchData::PoiCategoryGroup, index);
            // A group missing from this map counts as one without categories.
            const std::vector<uint32_t> categories = group ? getGroupCategories(*fts, *group) : std::vector<uint32_t>();
            if (IsSdkIndex(fts->pack().GetVersion()))
            {
                Types types = TypesOf(*fts, categories);
                return PoiCategorySearch::getPois(fts->mapData().Reader(), types.empty() ? kNoType : types, request,
                                                  Area(*fts, request));
            }
            std::vector<PoiDetailInfo> infos;
            for (const uint32_t index : categories)
            {
                const auto category = Entry(*fts, SearchData::PoiCategory, index);
                if (!category)
                    continue;
                // The return value is not needed: where it is false, nothing was added to infos.
                PoiCategorySearch::getCityCategoryPois(*fts, *category, parent, request, infos);
                // Without a position the POIs stay in category order, so once the list reaches
                // past the page, later categories could not change it. With a position any
                // category may hold a nearer POI, so all are read.
                if (!request.GetPosition().IsValid() && infos.size() > PageEnd(request))
                    break;
            }
            SortIfPlaced(request, infos);
            return PoiCategorySearch::getPoisDetail({fts}, infos, request);
        },
        *fts);
}

Library::CFuture<CGeocoderDetailResult> CDetailParserPoiCategoryGroup::Merge(const SearchMaps& maps,
                                                                             const CDetailRequest& request) const
{
    const COfflineSearchResultId& id = IdOf(request);
    if (id.m_type != SearchData::PoiCategoryGroup)
        return DetailAnswers::Ready(Error);
    if (maps.empty())
        return Library::MakeReadyFuture(DetailOfPois<CDetailPoiCategoryGroup>({}));
    return OnPool<CDetailPoiCategoryGroup>(
        [maps, request, index = id.m_entryIndex]
        {
            if (IsSdkIndex(maps.front()->pack().GetVersion()))
            {
                const auto group = Entry(*maps.front(), SearchData::PoiCategoryGroup, index);
                const Types types = group ? TypesOf(*maps.front(), getGroupCategories(*maps.front(), *group)) : kNoType;
                return PoiCategorySearch::getPois(maps.front()->mapData().Reader(), types, request,
                                                  request.GetBoundary());
            }
            std::vector<PoiDetailInfo> infos;
            for (const auto& map : maps)
            {
                const auto group = Entry(*map, SearchData::PoiCategoryGroup, index);
                if (!group)
                    continue;
                // The category indexes come from this map's own group list and are looked up in
                // the same map; another map's list may differ.
                for (const uint32_t category : getGroupCategories(*map, *group))
                {
                    if (const auto entry = Entry(*map, SearchData::PoiCategory, category))
                        PoiCategorySearch::getCategoryPois(*map, *entry, request, infos, 0, PageEnd(request));
                }
                // Tested after the inner loop, so all categories of a map are read before the
                // remaining maps are skipped.
                if (!request.GetPosition().IsValid() && infos.size() >= PageEnd(request))
                    break;
            }
            SortIfPlaced(request, infos);
            return PoiCategorySearch::getPoisDetail(maps, infos, request);
        },
        *maps.front());
}
}  // namespace Search
