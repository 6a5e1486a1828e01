#include "Search/Source/Search/Geocoder/FullTextSearch/Map/ResultBuilder/CSearchResultBuilder.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CSearchRank.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Search/Source/Search/Geocoder/CDetailRequest.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"

#include "Library/Source/Async/WhenAll.h"
#include "Library/Source/Geo/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <utility>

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

// What the walk read that the labels of the detail read again: the entry's first parent (the id's) and its city.
ResultNames::WalkedEntries ToSearchResult(const std::vector<Root::CString>& words, const CFullTextSearchResult& fr,
                                          CMapSearchResult& result, ResultNames::LabelReads& reads)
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
    ResultNames::AddToSearchResult(fr, entry, result, reads);
    ResultNames::WalkedEntries walked{first, nullptr};
    std::shared_ptr<CTrieSearchData> parent = first;
    for (size_t depth = 1; parent && depth < kMaxAncestors; ++depth)
    {
        ResultNames::AddToSearchResult(fr, parent, result, reads);
        if (!walked.city && parent->getType() == SearchData::City)
            walked.city = parent;
        parent = ResultNames::GetParent(fr, parent);
    }
    result.m_position = DecodeCoarsePosition(own.m_coarsePosition);
    result.m_nPriority = GetPriorityFromData(own.m_tokenData);
    result.m_nLanguageClass = own.m_languageClass;
    result.m_chainCost = own.m_chainCost;
    result.m_nTokenNumber = GetTokenNumberFromData(own.m_tokenData);
    return walked;
}

// The geocoder's answer for the result's detail; none when the result needs none.
std::optional<Library::CFuture<CGeocoderDetailResult>> GetDetail(const Built& result, const CFullTextSearchResult& fr,
                                                                 const Library::LONGPOSITION& position,
                                                                 const ResultSources& sources)
{
    const uint32_t type = IdOf(*result).m_type;
    // A street's entry of the client layouts holds a cell of its area, not a point of the street: its detail places
    // it on a road of it.
    const bool unplacedStreet = type == SearchData::Street && !HasStreetPoints(fr.m_search->pack().GetVersion());
    const bool needed = type == SearchData::Postal || type == SearchData::AddressPoint || unplacedStreet ||
                        !fr.m_data->getPosition().IsValid();
    if (type == SearchData::PoiCategoryGroup || type == SearchData::PoiCategory || !needed || !sources.m_detail)
        return std::nullopt;
    return sources.m_detail(CDetailRequest(result->m_id, position));
}

void AddExactDistance(CMapSearchResult& result, const Detail& detail, const Library::LONGPOSITION& position,
                      CFullTextSearchResult& fr)
{
    const uint32_t type = IdOf(result).m_type;
    if (type == SearchData::PoiCategoryGroup || type == SearchData::PoiCategory)
        return;
    Library::LONGPOSITION exact = fr.m_data->getPosition();
    const bool onStreet = type == SearchData::Street && detail && detail->getPosition().IsValid();
    if ((!exact.IsValid() || onStreet) && detail && detail->getPosition().IsValid())
        exact = detail->getPosition();
    result.m_position = exact;
    if (position.IsValid() && exact.IsValid())
        fr.GetAttributes().m_distance = static_cast<int32_t>(Library::Geometry::HaversineDistance(position, exact));
}

// highlighter: of the words.
void AddHighlightInfo(CMapSearchResult& result, const std::vector<Root::CString>& words,
                      StringUtils::Highlighter& highlighter, const CFullTextSearchResult& fr)
{
    const float limit = OwnHit(fr).m_maxTokenCost;
    std::vector<bool> matched(words.size(), false);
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

// An address's rank as if it were the first of its type: the addresses of one build take their places by it once
// every detail is known (PlaceTheAddresses). The others keep the places the search gave them.
void RecomputeSearchRank(CMapSearchResult& result, CFullTextSearchResult& fr)
{
    const SearchData::Type type = fr.m_data->getType();
    const uint32_t order =
        type == SearchData::AddressPoint ? 0 : fr.m_order + (result.m_bApproximateAddress ? kApproximateOrder : 0);
    CExtendedTokenAttributes& own = fr.GetAttributes();
    own.m_rank = fr.m_search->searchRank().Compute(type, own, static_cast<int>(order));
    result.m_rank = own.m_rank;
}

// Each address's place among the addresses (the approximate ones below the exact ones), by their ranks with their
// houses placed: the exact distances of two houses of one street and number order them, which the coarse positions
// the search ranked them by first left alike.
void PlaceTheAddresses(std::vector<std::shared_ptr<CSearchResult>>& results)
{
    static const CSearchRank rank;
    std::vector<CMapSearchResult*> addresses;
    for (const std::shared_ptr<CSearchResult>& result : results)
    {
        auto& map = static_cast<CMapSearchResult&>(*result);
        if (IdOf(map).m_type == SearchData::AddressPoint)
            addresses.push_back(&map);
    }
    std::stable_sort(addresses.begin(), addresses.end(),
                     [](const CMapSearchResult* a, const CMapSearchResult* b) { return a->m_rank > b->m_rank; });
    for (size_t at = 0; at < addresses.size(); ++at)
    {
        const uint32_t order =
            static_cast<uint32_t>(at) + (addresses[at]->m_bApproximateAddress ? kApproximateOrder : 0);
        addresses[at]->m_rank += rank.OrderScore(static_cast<int>(order));
    }
}

// What every result of one build reads, copied once for all their continuations.
struct Request
{
    Library::LONGPOSITION position;
    std::vector<Root::CString> words;
    ResultSources sources;
};

// A result from its full-text result until its detail completes it.
struct Building
{
    Built result;
    CFullTextSearchResult fr;
    ResultNames::WalkedEntries walked;
    ResultNames::LabelReads reads;
};

// highlighter: of the words; one serves every result completed on its thread.
Built Complete(Building& building, const Detail& detail, const Library::LONGPOSITION& position,
               const std::vector<Root::CString>& words, StringUtils::Highlighter& highlighter,
               const ResultSources& sources)
{
    CMapSearchResult& result = *building.result;
    CFullTextSearchResult& fr = building.fr;
    AddExactDistance(result, detail, position, fr);
    ResultNames::AddAddressName(result, detail, fr);
    ResultNames::AddPostalCities(result, detail, fr);
    ResultNames::AddAddressCitiesAndPostal(result, detail, fr, building.walked, sources.m_isAmerican, building.reads);
    ResultNames::AddPoiPostalAddress(result, detail, fr);
    AddHighlightInfo(result, words, highlighter, fr);
    AddTravelId(result, fr);
    RecomputeSearchRank(result, fr);
    return std::move(building.result);
}

// The results of one build in input order: those complete at once in place, the others still waiting for their
// details, and the first failure in input order.
struct Collected
{
    std::vector<std::shared_ptr<CSearchResult>> results;
    std::vector<std::pair<size_t, Library::CFuture<Built>>> waiting;
    std::exception_ptr failure;
    size_t failedAt = SIZE_MAX;

    void Fail(size_t at, std::exception_ptr exception)
    {
        if (at < failedAt)
        {
            failure = std::move(exception);
            failedAt = at;
        }
    }

    // Every waiting result has arrived: the list, or its first failure.
    std::vector<std::shared_ptr<CSearchResult>> Take()
    {
        for (auto& [at, future] : waiting)
        {
            if (std::exception_ptr exception = future.GetException())
                Fail(at, std::move(exception));
            else
                results[at] = future.GetValue();
        }
        if (failure)
            std::rethrow_exception(failure);
        PlaceTheAddresses(results);
        return std::move(results);
    }
};
}  // namespace

// A detail already answered completes its result here, without a continuation; only the details still on their
// way are joined.
Library::CFuture<std::vector<std::shared_ptr<CSearchResult>>>
CSearchResultBuilder::build(const Library::LONGPOSITION& position, const std::vector<Root::CString>& words,
                            std::vector<CFullTextSearchResult>&& results, const ResultSources& sources)
{
    Collected collected;
    collected.results.resize(results.size());
    StringUtils::Highlighter highlighter(words);
    std::shared_ptr<const Request> request;
    for (size_t at = 0; at < results.size(); ++at)
    {
        Building building{std::make_shared<CMapSearchResult>(), std::move(results[at]), {}, {}};
        building.result->m_id = std::make_shared<COfflineSearchResultId>();
        building.walked = ToSearchResult(words, building.fr, *building.result, building.reads);
        std::optional<Library::CFuture<CGeocoderDetailResult>> answer =
            GetDetail(building.result, building.fr, position, sources);
        if (answer && !answer->IsReady())
        {
            if (!request)
                request = std::make_shared<const Request>(Request{position, words, sources});
            collected.waiting.emplace_back(
                at,
                answer->Then(
                    [building = std::move(building), request](Library::CFuture<CGeocoderDetailResult> detail) mutable
                    {
                        StringUtils::Highlighter own(request->words);
                        return Complete(building, detail.GetValue().m_detail, request->position, request->words, own,
                                        request->sources);
                    },
                    Library::InlineExecutor()));
            continue;
        }
        try
        {
            const Detail detail = answer ? answer->GetValue().m_detail : nullptr;
            collected.results[at] = Complete(building, detail, position, words, highlighter, sources);
        }
        catch (...)
        {
            collected.Fail(at, std::current_exception());
        }
    }
    if (collected.waiting.empty())
    {
        if (collected.failure)
            return Library::MakeExceptionalFuture<std::vector<std::shared_ptr<CSearchResult>>>(collected.failure);
        PlaceTheAddresses(collected.results);
        return Library::MakeReadyFuture(std::move(collected.results));
    }
    std::vector<Library::CFuture<Built>> waiting;
    waiting.reserve(collected.waiting.size());
    for (const auto& [at, future] : collected.waiting)
        waiting.push_back(future);
    return Library::WhenAll(waiting.begin(), waiting.end())
        .Then([collected = std::move(collected)](Library::CFuture<std::vector<Library::CFuture<Built>>>) mutable
              { return collected.Take(); },
              Library::InlineExecutor());
}
}  // namespace Search
