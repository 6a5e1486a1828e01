/*
 * Turns an offline result id into its detail and, in the other direction, fills such an id from a
 * full-text result. An id that carries a map's iso goes through CreateDetail, which looks the
 * entry up in that one map and hands it to the parser's parse. An id without an iso goes to the
 * parser's Merge with a selection of the loaded maps. CreateId decides which way a later Parse
 * takes, since it either writes m_iso or leaves it alone. Both ways choose the parser by type and
 * version word through For.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/AddressPointParser.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CityCountryParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/Internal/DetailAnswers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiCategoryParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PoiParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/PostalParsers.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/StreetParsers.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"

#include <algorithm>
#include <string>

namespace Search
{
namespace
{
// The maps a merged detail may come from: the first alone for an SDK index, else those of the request's area.
SearchMaps MergedMaps(const CDetailRequest& request, SearchMapsView maps)
{
    // front() needs at least one map; Parse has answered NotAvailable for an empty list before it
    // gets here.
    const uint32_t version = maps.front()->pack().GetVersion();
    if (IsSdkIndex(version))
        return {maps.front()};
    SearchMaps area;
    const Library::LONGRECT& boundary = request.GetBoundary();
    const Library::LONGPOSITION& position = request.GetPosition();
    std::copy_if(maps.begin(), maps.end(), std::back_inserter(area),
                 [&](const std::shared_ptr<CFullTextSearch>& map)
                 {
                     const Library::LONGRECT& rect = map->pack().GetBoundary();
                     // A valid boundary decides alone, and the position is then not consulted.
                     // Without one, a map stays if its rectangle holds the position, and with
                     // neither valid every map stays. The selection can end up empty, and Merge is
                     // then called with an empty list.
                     if (boundary.IsValid())
                         return boundary.Intersects(rect);
                     return !position.IsValid() || rect.IsPointInside(position.lX, position.lY);
                 });
    return area;
}

}  // namespace

// Reached when an id without an iso has a type whose parser does not override Merge. The answer is
// a result with state Error, not a failed future.
Library::CFuture<CGeocoderDetailResult> CDetailParser::Merge(const SearchMaps&, const CDetailRequest&) const
{
    return DetailAnswers::Ready(Error);
}

const CDetailParser* CDetailParser::For(uint32_t versionWord, uint32_t type)
{
    // The parsers are function statics shared by all requests, so the returned pointer is never
    // owned by the caller. They are const, so anything belonging to one request has to travel in
    // the arguments.
    static const CDetailParserCountry country;
    static const CDetailParserPostal postal;
    static const CDetailParserCity city;
    static const CDetailParserStreet street;
    static const CDetailParserStreetServer streetServer;
    static const CDetailParserAddressPoint addressPoint;
    static const CDetailParserPostalAddress postalAddress;
    static const CDetailParserPoiCategoryGroup group;
    static const CDetailParserPoiCategory category;
    static const CDetailParserPoi poi;
    static const CDetailParserTravelPoi travelPoi;
    switch (type)
    {
    case SearchData::Country:
        return &country;
    case SearchData::Postal:
        return &postal;
    case SearchData::City:
        return &city;
    case SearchData::Street:
        // The cast gives both branches of the conditional a common type, as pointers to two
        // different parser classes may not convert to each other.
        return HasStreetPoints(versionWord) ? static_cast<const CDetailParser*>(&streetServer) : &street;
    case SearchData::AddressPoint:
        return &addressPoint;
    case SearchData::PostalAddress:
        return &postalAddress;
    case SearchData::PoiCategoryGroup:
        return &group;
    case SearchData::PoiCategory:
        return &category;
    case SearchData::Poi:
        return IsTravelData(versionWord) ? static_cast<const CDetailParser*>(&travelPoi) : &poi;
    default:
        return nullptr;
    }
}

Library::CFuture<CGeocoderDetailResult> CDetailParser::Parse(const CDetailRequest& request, SearchMapsView maps)
{
    // The cast also gives null for a request with no result id at all, so both cases are refused
    // here.
    const auto* id = dynamic_cast<const COfflineSearchResultId*>(request.GetResultId().get());
    if (id == nullptr)
        return DetailAnswers::Refused("no offline result id");
    if (maps.empty())
        return DetailAnswers::Ready(NotAvailable);
    // An empty iso text means that the id belongs to no single map. Otherwise the first map with
    // an equal iso answers, and the others are not tried.
    if (id->m_iso.GetText()[0] != 0)
    {
        const auto map = std::find_if(maps.begin(), maps.end(), [id](const std::shared_ptr<CFullTextSearch>& search)
                                      { return search->pack().GetIso() == id->m_iso; });
        return map == maps.end() ? DetailAnswers::Ready(NotAvailable) : CreateDetail(*map, request);
    }
    // The first map's version word picks the parser for the whole merge, even when MergedMaps then
    // selects other maps.
    const CDetailParser* parser = For(maps.front()->pack().GetVersion(), id->m_type);
    if (parser == nullptr)
        return DetailAnswers::Refused("type " + std::to_string(id->m_type) + " is no index type");
    return Library::FutureOfCall([&] { return parser->Merge(MergedMaps(request, maps), request); });
}

Library::CFuture<CGeocoderDetailResult> CDetailParser::CreateDetail(const std::shared_ptr<CFullTextSearch>& fts,
                                                                    const CDetailRequest& request)
{
    const auto* id = dynamic_cast<const COfflineSearchResultId*>(request.GetResultId().get());
    if (id == nullptr)
        return DetailAnswers::Refused("no offline result id");
    const CDetailParser* parser = For(fts->pack().GetVersion(), id->m_type);
    if (parser == nullptr)
        return DetailAnswers::Refused("type " + std::to_string(id->m_type) + " is no index type");
    // For has already turned away every value without a parser, so the cast yields one of the
    // types in its switch.
    const auto type = static_cast<SearchData::Type>(id->m_type);
    std::shared_ptr<CTrieSearchData> entry = fts->dataCache().getSearchType(type, id->m_entryIndex);
    // A street's nearest held house found by number has no index entry of its own: its street and its number
    // name it.
    const bool streetHouse = type == SearchData::AddressPoint && id->m_entryIndex == kNone;
    // With type AddressPoint and index kNone, a null entry passes on to parse, so that parser has
    // to work from the request alone. Any other missing entry is refused.
    if (!entry && !streetHouse)
        return DetailAnswers::Refused("the index of " + std::string(fts->pack().GetIso().GetText()) +
                                      " holds no entry " + std::to_string(id->m_entryIndex) + " of type " +
                                      std::to_string(id->m_type));
    return Library::FutureOfCall([&] { return parser->parse(fts, std::move(entry), request); });
}

void CDetailParser::CreateId(const CFullTextSearchResult& result, const std::shared_ptr<CTrieSearchData>& entry,
                             const std::shared_ptr<CTrieSearchData>& parent, COfflineSearchResultId& id)
{
    id.m_type = entry->getType();
    id.m_entryIndex = entry->m_index;
    id.m_parentType = parent ? static_cast<uint32_t>(parent->getType()) : 0u;
    id.m_parentIndex = parent ? parent->m_index : kNone;
    // When entry and parent are both of types unique in results, the parent is replaced by one of
    // its own parents in the hierarchy that the result has a target for. If several have one, the
    // last in node->parents wins; if none has, the given parent stays.
    if (SearchHierarchy::IsUniqueInResults(id.m_type) && parent && SearchHierarchy::IsUniqueInResults(id.m_parentType))
    {
        if (const CSearchHierarchyNode* node = result.m_search->hierarchy().node(SearchData::Type(id.m_parentType)))
        {
            for (const CSearchHierarchyNode* k : node->parents)
            {
                const uint32_t target = result.m_attributes->at(k->type).m_target;
                if (target != kNone)
                {
                    id.m_parentType = k->type;
                    id.m_parentIndex = target;
                }
            }
        }
        // m_iso is not written here, so an id passed in with an empty one is later merged by
        // Parse.
        return;
    }
    // A unique type without a parent index also stays without a map. With a parent of a type that
    // is not unique, the iso is set below, which ties the id to this map.
    if (id.m_parentIndex == kNone && SearchHierarchy::IsUniqueInResults(id.m_type))
        return;
    id.m_iso = result.m_search->pack().GetIso();
}
}  // namespace Search
