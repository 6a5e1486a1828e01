#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ResultBuilder/CSearchResultBuilder.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"

#include <string>

namespace Search
{
namespace
{
using Detail = std::shared_ptr<CMapSearchResultDetail>;
using Built = std::shared_ptr<CMapSearchResult>;

// An index cannot nest deeper than its types: a parent chain longer than that loops.
constexpr size_t kMaxAncestors = SearchData::kTypeCount;
// Ranks an approximate address below the exact ones of its pass.
constexpr uint32_t kApproximateOrder = 10;

COfflineSearchResultId& IdOf(CMapSearchResult& result)
{
    return static_cast<COfflineSearchResultId&>(*result.m_id);
}

const CExtendedTokenAttributes& OwnHit(const CFullTextSearchResult& fr)
{
    return fr.m_attributes->at(fr.m_data->getType());
}

// The entry's first parent, the id's.
std::shared_ptr<CTrieSearchData> ToSearchResult(const std::vector<Root::CString>& words,
                                                const CFullTextSearchResult& fr, CMapSearchResult& result)
{
    const std::shared_ptr<CTrieSearchData>& entry = fr.m_data;
    // The id's parent is the first of the labels' ancestors.
    const std::shared_ptr<CTrieSearchData> first = ResultNames::GetParent(fr, entry);
    CDetailParser::CreateId(fr, entry, first, IdOf(result));
    const CExtendedTokenAttributes& own = OwnHit(fr);
    for (size_t i = 0; i < words.size() && i < 32; ++i)
    {
        if ((own.m_wordMask >> i) & 1u)
            IdOf(result).m_matchedWords.push_back(words[i]);
    }
    ResultNames::AddToSearchResult(fr, entry, result);
    std::shared_ptr<CTrieSearchData> parent = first;
    for (size_t depth = 1; parent && depth < kMaxAncestors; ++depth)
    {
        ResultNames::AddToSearchResult(fr, parent, result);
        parent = ResultNames::GetParent(fr, parent);
    }
    result.m_position = DecodeCoarsePosition(own.m_coarsePosition);
    result.m_nPriority = GetPriorityFromData(own.m_tokenData);
    result.m_nLanguageClass = own.m_languageClass;
    result.m_chainCost = own.m_chainCost;
    result.m_nTokenNumber = GetTokenNumberFromData(own.m_tokenData);
    return first;
}

Library::CFuture<Detail> GetDetail(const Built& result, const std::shared_ptr<CTrieSearchData>& entry,
                                   const Library::LONGPOSITION& position, const ResultSources& sources)
{
    const uint32_t type = IdOf(*result).m_type;
    const bool needed = type == SearchData::Postal || type == SearchData::AddressPoint || !entry->getPosition().IsValid();
    if (type == SearchData::PoiCategoryGroup || type == SearchData::PoiCategory || !needed || !sources.m_detail)
        return Library::MakeReadyFuture(Detail());
    return sources.m_detail(CDetailRequest(result->m_id, position))
        .Then([](Library::CFuture<CGeocoderDetailResult> answer) { return answer.GetValue().m_detail; });
}

void AddExactDistance(CMapSearchResult& result, const Detail& detail, const Library::LONGPOSITION& position,
                      CFullTextSearchResult& fr)
{
    const uint32_t type = IdOf(result).m_type;
    if (type == SearchData::PoiCategoryGroup || type == SearchData::PoiCategory)
        return;
    Library::LONGPOSITION exact = fr.m_data->getPosition();
    if (!exact.IsValid() && detail && detail->getPosition().IsValid())
        exact = detail->getPosition();
    result.m_position = exact;
    if (position.IsValid() && exact.IsValid())
        fr.GetAttributes().m_distance = static_cast<int32_t>(Library::Geometry::HaversineDistance(position, exact));
}

void AddHighlightInfo(CMapSearchResult& result, const std::vector<Root::CString>& words, const CFullTextSearchResult& fr)
{
    const float limit = OwnHit(fr).m_maxTokenCost;
    std::vector<bool> matched(words.size(), false);
    StringUtils::Highlighter highlighter(words);
    for (size_t type = 0; type < CMapSearchResult::kLabels; ++type)
        result.m_highlights[type] = highlighter.Compute(result.m_names[type], matched, limit);
    for (size_t i = 0; i < words.size(); ++i)
    {
        if (!matched[i] && i < fr.m_wordTypes.size() && fr.m_wordTypes[i] == SearchData::AddressPoint)
            IdOf(result).m_unmatchedWords.push_back(words[i]);
    }
}

void AddTravelId(CMapSearchResult& result, const CFullTextSearchResult& fr)
{
    if (!IsTravelData(fr.m_search->pack().GetVersion()))
        return;
    uint32_t travel = kNone;
    if (const auto* city = dynamic_cast<const CSearchCity_v7travel*>(fr.m_data.get()))
        travel = city->data().travelId;
    else if (const auto* poi = dynamic_cast<const CSearchPoiImpl<SearchPoiData_v5travel>*>(fr.m_data.get()))
        travel = poi->data().travelId;
    if (travel != kNone)
        result.m_attributes["travelId"] = Root::CString(std::to_string(travel));
}

void RecomputeSearchRank(CMapSearchResult& result, CFullTextSearchResult& fr)
{
    const uint32_t order = fr.m_order + (result.m_bApproximateAddress ? kApproximateOrder : 0);
    CExtendedTokenAttributes& own = fr.GetAttributes();
    own.m_rank = fr.m_search->searchRank().Compute(fr.m_data->getType(), own, static_cast<int>(order));
    result.m_rank = own.m_rank;
}

// What every result of one build reads, copied once for all their continuations.
struct Request
{
    Library::LONGPOSITION position;
    std::vector<Root::CString> words;
    ResultSources sources;
};

Built Complete(Built result, Detail detail, const Request& request, CFullTextSearchResult& fr,
               const std::shared_ptr<CTrieSearchData>& parent)
{
    AddExactDistance(*result, detail, request.position, fr);
    ResultNames::AddAddressName(*result, detail, fr);
    ResultNames::AddPostalCities(*result, detail, fr);
    ResultNames::AddAddressCitiesAndPostal(*result, detail, fr, parent, request.sources.m_isAmerican);
    ResultNames::AddPoiPostalAddress(*result, detail, fr);
    AddHighlightInfo(*result, request.words, fr);
    AddTravelId(*result, fr);
    RecomputeSearchRank(*result, fr);
    return result;
}
}  // namespace

Library::CFuture<std::vector<std::shared_ptr<CSearchResult>>>
CSearchResultBuilder::build(const Library::LONGPOSITION& position, const std::vector<Root::CString>& words,
                            std::vector<CFullTextSearchResult>&& results, const ResultSources& sources)
{
    const auto request = std::make_shared<const Request>(Request{position, words, sources});
    std::vector<Library::CFuture<Built>> built;
    built.reserve(results.size());
    for (CFullTextSearchResult& fr : results)
    {
        auto result = std::make_shared<CMapSearchResult>();
        result->m_id = std::make_shared<COfflineSearchResultId>();
        std::shared_ptr<CTrieSearchData> parent = ToSearchResult(words, fr, *result);
        built.push_back(GetDetail(result, fr.m_data, position, sources)
                            .Then([result, fr = std::move(fr), request,
                                   parent = std::move(parent)](Library::CFuture<Detail> detail) mutable
                                  { return Complete(result, detail.GetValue(), *request, fr, parent); }));
    }
    return Library::WhenAll(built.begin(), built.end())
        .Then(
            [](Library::CFuture<std::vector<Library::CFuture<Built>>> all)
            {
                std::vector<std::shared_ptr<CSearchResult>> collected;
                for (Library::CFuture<Built>& one : all.GetValue())
                    collected.push_back(one.GetValue());
                return collected;
            });
}
}  // namespace Search
