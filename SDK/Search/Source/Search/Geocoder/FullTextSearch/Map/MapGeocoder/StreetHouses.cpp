/*
 * Finds houses near a typed number on streets that a search has named, and judges the address
 * results it already has. HouseNumberAt and WithoutWord split the words into the number and the
 * street's words, while HasAddress and AddressLeansOnPlaces tell what kind of address was found.
 * NearestHeld reads the houses of street results asynchronously and turns them into ranked address
 * results, and OnTheBestStreet marks addresses off the best street as approximate. Results passed
 * in may be shared, so they are copied before a field changes.
 */
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/MapGeocoder/StreetHouses.h"

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/CFullTextSearch.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/AddressPointParser.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/MapSearchResultDetail.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/EntryOfType.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Map/TrieSearchMethod/FuzzySearchMethod.h"
#include "Search/Source/Search/Geocoder/FullTextSearch/Utils/StringUtils.h"

#include "Search/Source/Search/Geocoder/CMapSearchResult.h"

#include "Library/Source/Async/WhenAll.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace Search::StreetHouses
{
namespace
{
using Detail = CDetailParserAddressPoint::Detail;
using Details = std::vector<Detail>;

// Ranks of the houses, nearer first, all below the best street's own.
constexpr float kRankStep = 0.001f;

// Null for a result of another class and for a map result with another kind of id. A non-null
// answer therefore also proves that the result is a CMapSearchResult, which the static casts below
// rely on.
const COfflineSearchResultId* OfflineId(const CSearchResult& result)
{
    const auto* map = dynamic_cast<const CMapSearchResult*>(&result);
    return map ? dynamic_cast<const COfflineSearchResultId*>(map->m_id.get()) : nullptr;
}

// The street's held house as an address result: the street's names and places, the house's number and position.
std::shared_ptr<CSearchResult> HouseOf(const CMapSearchResult& street, const COfflineSearchResultId& streetId,
                                       const CDetailAddressPoint& house, const Root::CString& typed)
{
    // Starting from the street's id carries over what is not set here, such as the map's code. The
    // street's entry moves to the parent: street entry 42 gives parent index 42 and entry kNone.
    auto id = std::make_shared<COfflineSearchResultId>(streetId);
    id->m_type = SearchData::AddressPoint;
    id->m_parentType = SearchData::Street;
    id->m_parentIndex = streetId.m_entryIndex;
    id->m_entryIndex = kNone;
    // The house's own number names it among the street's houses, as its detail finds it again.
    id->m_matchedWords = {house.m_houseNumber};
    // The typed number stays listed as unmatched, since the house was picked for being near it and
    // not by a word match.
    id->m_unmatchedWords = {typed};
    // A copy, as several houses may be made from one street result. Its id pointer is replaced,
    // not written through, so the street keeps its own id.
    auto result = std::make_shared<CMapSearchResult>(street);
    result->m_id = std::move(id);
    result->m_names[SearchData::AddressPoint] = house.m_houseNumber;
    // No typed word matched this house number, so nothing of it is to be highlighted.
    result->m_highlights[SearchData::AddressPoint].clear();
    result->m_position = house.getPosition();
    result->m_bApproximateAddress = true;
    return result;
}

// How far the house's number lies from the typed one; texts without a leading number last.
int64_t NumberGap(const Root::CString& house, const Root::CString& typed)
{
    const auto leading = [](const Root::CString& text) -> std::optional<int64_t>
    {
        Root::Utf8Iterator next = text.begin();
        // An iterator that has not moved means no number was read, which keeps such a text apart
        // from a real 0. The value is widened to a signed type so that the difference cannot wrap:
        // house 12 against typed 15 gives -3, a gap of 3.
        const unsigned int value = StringUtils::getNumber(text.begin(), text.end(), next);
        return next == text.begin() ? std::nullopt : std::optional<int64_t>(value);
    };
    const std::optional<int64_t> a = leading(house);
    const std::optional<int64_t> b = leading(typed);
    return a && b ? std::llabs(*a - *b) : std::numeric_limits<int64_t>::max();
}

// The street's houses: its stored ones nearest the number, else the one its ranges place.
Library::CFuture<Details> HousesOf(const std::shared_ptr<CFullTextSearch>& fts,
                                   const std::shared_ptr<CSearchStreet>& street, const Root::CString& typed)
{
    // The ranges are asked only when no stored house came back. The map and the street are
    // captured by value because that second read starts after this function may have returned.
    return CDetailParserAddressPoint::ParseNearestHeld(fts, street, typed)
        .Then(
            [fts, street, typed](Library::CFuture<Details> stored)
            {
                Details held = stored.GetValue();
                if (!held.empty())
                    return Library::MakeReadyFuture(std::move(held));
                return CDetailParserAddressPoint::ParseAddressIntervals(fts, street, {typed})
                    .Then(
                        [](Library::CFuture<Detail> placed)
                        {
                            const Detail house = placed.GetValue();
                            // A placed house without a position or a number is dropped, as HouseOf
                            // takes both from it and its id is found again by the number.
                            const bool numbered = house && house->getPosition().IsValid() &&
                                                  !house->m_houseNumber.IsEmpty();
                            return numbered ? Details{house} : Details{};
                        },
                        Library::InlineExecutor());
            },
            Library::InlineExecutor());
}
}  // namespace

// Gives words.size() when no word starts with a digit, so a caller must compare before indexing.
// For "Boulevard", "Albert", "1er", "12" it gives 3, and for "12", "Rue", "Albert" it gives 0.
size_t HouseNumberAt(const std::vector<Root::CString>& words)
{
    // The last one: a street's own name may hold a number ("Boulevard Albert 1er 12").
    for (size_t at = words.size(); at-- > 0;)
    {
        if (!words[at].IsEmpty() && StringUtils::IsAsciiDigit(static_cast<unsigned char>(words[at].GetBuffer()[0])))
            return at;
    }
    return words.size();
}

// An index past the end removes nothing, so the "none found" answer of HouseNumberAt yields a full
// copy.
std::vector<Root::CString> WithoutWord(const std::vector<Root::CString>& words, size_t at)
{
    std::vector<Root::CString> rest;
    for (size_t i = 0; i < words.size(); ++i)
    {
        if (i != at)
            rest.push_back(words[i]);
    }
    return rest;
}

// Counts approximate addresses too; the id's type alone decides.
bool HasAddress(const Results& results)
{
    return std::any_of(results.begin(), results.end(),
                       [](const std::shared_ptr<CSearchResult>& result)
                       {
                           const COfflineSearchResultId* id = OfflineId(*result);
                           return id && id->m_type == SearchData::AddressPoint;
                       });
}

// True when some address owes a match to a place while its street's name leaves one of the street
// words unmatched. For "Hauptstrasse Zettlitz", a house on Hauptstrasse in Zettlitz counts, since
// "Zettlitz" is not in the street's name. With no street words nothing can be left over, and the
// answer is false.
bool AddressLeansOnPlaces(const Results& results, const std::vector<Root::CString>& streetWords)
{
    StringUtils::Highlighter highlighter(streetWords);
    return std::any_of(results.begin(), results.end(),
                       [&](const std::shared_ptr<CSearchResult>& result)
                       {
                           const COfflineSearchResultId* id = OfflineId(*result);
                           if (!id || id->m_type != SearchData::AddressPoint)
                               return false;
                           const auto& map = static_cast<const CMapSearchResult&>(*result);
                           bool placeNamed = false;
                           for (size_t type = 0; type < map.m_highlights.size(); ++type)
                               placeNamed =
                                   placeNamed || (type != SearchData::Street && type != SearchData::AddressPoint &&
                                                  !map.m_highlights[type].empty());
                           if (!placeNamed)
                               return false;
                           // A place named as its street is ("Zettlitz" in Zettlitz) is no other place.
                           std::vector<bool> matched(streetWords.size(), false);
                           // The flags start afresh for each result, one per street word, so a
                           // match in one street's name cannot stand in for another's. Near
                           // spellings count up to maxCost, as in the fuzzy pass.
                           highlighter.Compute(map.m_names[SearchData::Street], matched, FuzzySearchMethod::maxCost);
                           return std::find(matched.begin(), matched.end(), false) != matched.end();
                       });
}

Results OnTheBestStreet(Results results, const Results& streets)
{
    const CMapSearchResult* best = nullptr;
    for (const std::shared_ptr<CSearchResult>& street : streets)
    {
        const COfflineSearchResultId* id = OfflineId(*street);
        // The strict comparison keeps the earlier street when ranks are equal.
        if (id && id->m_type == SearchData::Street && (!best || street->m_rank > best->m_rank))
            best = static_cast<const CMapSearchResult*>(street.get());
    }
    // Without a street to measure against, no address is marked.
    if (!best)
        return results;
    // A name is held by several streets where places part it (one per village, or the two halves of a street
    // between two quarters): a house on any of them is on the street the words name best.
    const Root::CString bestName = StringUtils::toUpperAscii(best->m_names[SearchData::Street]);
    for (std::shared_ptr<CSearchResult>& result : results)
    {
        const COfflineSearchResultId* id = OfflineId(*result);
        if (!id || id->m_type != SearchData::AddressPoint)
            continue;
        const auto& map = static_cast<const CMapSearchResult&>(*result);
        const bool onBest = id->m_parentType == SearchData::Street &&
                            StringUtils::toUpperAscii(map.m_names[SearchData::Street]) == bestName;
        if (onBest || map.m_bApproximateAddress)
            continue;
        // Marked on a copy that takes the old one's slot: the original may be held elsewhere, and
        // the order and number of results stay the same.
        auto near = std::make_shared<CMapSearchResult>(map);
        near->m_bApproximateAddress = true;
        result = std::move(near);
    }
    return results;
}

// Reads for all streets are started before any is waited for. searchOf is called only before this
// returns, so it need not outlive the call, whereas the typed number is copied into the
// continuation.
Library::CFuture<Results> NearestHeld(const Results& streets, const Root::CString& typed, const SearchOf& searchOf)
{
    std::vector<std::shared_ptr<const CMapSearchResult>> named;
    std::vector<Library::CFuture<Details>> reads;
    for (const std::shared_ptr<CSearchResult>& result : streets)
    {
        const COfflineSearchResultId* id = OfflineId(*result);
        if (!id || id->m_type != SearchData::Street || id->m_iso.IsEmpty())
            continue;
        const std::shared_ptr<CFullTextSearch> fts = searchOf(id->m_iso);
        if (!fts)
            continue;
        std::shared_ptr<CSearchStreet> street =
            EntryOfType<CSearchStreet>(fts->dataCache().getSearchType(SearchData::Street, id->m_entryIndex));
        if (!street)
            continue;
        // The two lists run in step, read i belonging to street i, so every skip has to come
        // before both pushes.
        named.push_back(std::static_pointer_cast<const CMapSearchResult>(result));
        reads.push_back(HousesOf(fts, street, typed));
    }
    return Library::WhenAll(reads.begin(), reads.end())
        .Then(
            [named = std::move(named), typed](Library::CFuture<std::vector<Library::CFuture<Details>>> all)
            {
                std::vector<Library::CFuture<Details>> read = all.GetValue();
                // Nearer numbers first over all the streets, in the streets' order where equally near.
                std::vector<std::pair<int64_t, std::shared_ptr<CSearchResult>>> houses;
                // Taken over every street read, including those that yield no house. With no
                // streets it stays at minus infinity, but then there is no house to rank either.
                float top = -std::numeric_limits<float>::infinity();
                for (size_t at = 0; at < read.size(); ++at)
                {
                    top = std::max(top, named[at]->m_rank);
                    for (const Detail& house : read[at].GetValue())
                        houses.emplace_back(NumberGap(house->m_houseNumber, typed),
                                            HouseOf(*named[at], *OfflineId(*named[at]), *house, typed));
                }
                // Stability keeps the streets' order for equal gaps. With 12 typed, houses 10 and
                // 14 on the first street and 12 on the second come out as 12, 10, 14.
                std::stable_sort(houses.begin(), houses.end(),
                                 [](const auto& a, const auto& b) { return a.first < b.first; });
                Results ranked;
                for (auto& [gap, house] : houses)
                {
                    // Ranks follow the place in the sorted list, not the gap, so equally near
                    // houses still get an order. With a top of 5 they get 4.999, 4.998 and so on;
                    // the + 1 keeps even the first below the best street.
                    house->m_rank = top - kRankStep * static_cast<float>(ranked.size() + 1);
                    ranked.push_back(std::move(house));
                }
                return ranked;
            },
            Library::InlineExecutor());
}
}  // namespace Search::StreetHouses
