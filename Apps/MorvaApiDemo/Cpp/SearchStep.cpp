/*
 * Connects the shared search step to the engine's geocoder and reverse geocoder. A Searches object
 * stays connected to their three signals and holds, for each kind of question, what is waited for
 * and the callback to call. The functions in CppSearchApi store both before they ask, and the
 * handlers drop answers that do not match. A search has to come before a position is asked for,
 * since positions are looked up by index in the last results.
 */
#include "MorvaApiDemo/Cpp/SearchStep.h"

#include "MorvaApiDemo/Common/SearchCases.h"
#include "MorvaApiDemo/Cpp/StartStep.h"

#include "Core/Search/Geocoder.h"
#include "Core/Search/ReverseGeocoder.h"

#include <memory>
#include <utility>

namespace MorvaApiDemo
{
using namespace Morva::Search;
using Morva::Position::GeoCoordinates;

namespace
{

// An empty string stands for success, so callers can pass the result on as the reason without a
// test.
std::string Failure(const char* what, SearchResultState state)
{
    return state == SearchResultState::Success
               ? std::string()
               : std::string(what) + " failed: state " + std::to_string(static_cast<unsigned>(state));
}

// Gives a result its label and kind. The casts rely on GetType naming the real class; a type not
// listed returns an empty FoundResult.
FoundResult Found(const SearchResult& result)
{
    switch (result.GetType())
    {
    case SearchResultType::Map:
    {
        // A map result without an identifier is given kind number 0.
        const auto& map = static_cast<const MapSearchResult&>(result);
        return {MapResultLabel(map.names), MapResultKind(map.resultId ? static_cast<size_t>(map.resultId->type) : 0)};
    }
    case SearchResultType::Coordinate:
        return {static_cast<const CoordinateSearchResult&>(result).name, "coordinate"};
    case SearchResultType::Contact:
        return {static_cast<const ContactSearchResult&>(result).names[0], "contact"};
    case SearchResultType::History:
        return {static_cast<const HistorySearchResult&>(result).names[0], "history"};
    case SearchResultType::Favorite:
        return {static_cast<const FavoriteSearchResult&>(result).names[0], "favorite"};
    case SearchResultType::CustomPoi:
        return {static_cast<const CustomPoiSearchResult&>(result).names[0], "custom POI"};
    }
    return {};
}

// Coordinates that are not valid become no position at all, instead of numbers that look like one.
std::optional<Degrees> DegreesOf(const GeoCoordinates& at)
{
    return at.IsValidGeo() ? std::optional<Degrees>(Degrees{at.latitude, at.longitude}) : std::nullopt;
}

// The geocoders' answers, each to the call that waits for it, on the main thread.
struct Searches : Morva::Sigslot::has_slots<>
{
    Searches()
    {
        Geocoder::SharedGeocoder()->SearchCompleted.connect(this, &Searches::OnSearch);
        Geocoder::SharedGeocoder()->DetailCompleted.connect(this, &Searches::OnDetail);
        ReverseGeocoder::SharedReverseGeocoder()->ReverseSearchCompleted.connect(this, &Searches::OnAddress);
    }
    void OnSearch(const std::shared_ptr<const SearchRequest>& request, SearchResultState state,
                  const SearchResults& answered)
    {
        // Requests are compared by pointer, so an answer to an earlier search is dropped even if
        // its text was the same.
        if (request != waitedSearch || !searched)
            return;
        // Kept in the order in which they are handed out, so index 2 in a later position call
        // means the third result found.
        results = answered;
        std::vector<FoundResult> found;
        for (const std::shared_ptr<SearchResult>& result : answered)
            found.push_back(Found(*result));
        // The callback is moved out before it is called, so it may start a new search that stores
        // its own.
        std::exchange(searched, {})(std::move(found), Failure("the search", state));
    }
    void OnDetail(const std::shared_ptr<const DetailRequest>& request, SearchResultState state,
                  const std::shared_ptr<SearchResultDetail>& detail)
    {
        if (request != waitedDetail || !detailed)
            return;
        // Without a detail there is no position, and the state supplies the reason.
        std::exchange(detailed, {})(detail ? DegreesOf(detail->coordinate) : std::nullopt,
                                    Failure("the detail", state));
    }
    void OnAddress(const GeoCoordinates& at, const ReverseSearchResults& answered)
    {
        // This signal carries no request, so the answer is matched by the coordinates asked about.
        if (!(at == waitedAt) || !addressed)
            return;
        std::vector<FoundAddress> addresses;
        for (const std::shared_ptr<ReverseSearchResult>& address : answered)
            addresses.push_back(
                {address->street, address->houseNumber, address->city, static_cast<unsigned long>(address->distance)});
        // The reason is empty here even when no address was found; the caller sees that as an
        // empty list.
        std::exchange(addressed, {})(std::move(addresses), {});
    }

    std::shared_ptr<const SearchRequest> waitedSearch;
    // The centre of the last search, used again when the details of one of its results are asked
    // for.
    GeoCoordinates around;
    SearchResults results;
    std::shared_ptr<const DetailRequest> waitedDetail;
    GeoCoordinates waitedAt;
    std::function<void(std::vector<FoundResult>, std::string)> searched;
    std::function<void(std::optional<Degrees>, std::string)> detailed;
    std::function<void(std::vector<FoundAddress>, std::string)> addressed;
};

}  // namespace

SearchApi CppSearchApi()
{
    // Shared by the three functions, so that position sees the results search has left.
    const auto searches = std::make_shared<Searches>();
    SearchApi api;
    api.search = [searches](const std::string& text, Degrees around, auto answer)
    {
        searches->around = GeoCoordinates(around.latitude, around.longitude);
        searches->searched = std::move(answer);
        // In the engine's own language, as the host searches.
        searches->waitedSearch = std::make_shared<const SearchRequest>(
            SearchRequest{.query = text, .location = searches->around, .language = {}});
        Geocoder::SharedGeocoder()->Search(searches->waitedSearch);
    };
    api.position = [searches](std::size_t index, auto answer)
    {
        // An index past the last result throws std::out_of_range.
        const std::shared_ptr<SearchResult>& result = searches->results.at(index);
        // Results of other types carry their coordinates already and are answered at once, before
        // this call returns; a map result needs a request for its detail.
        if (result->GetType() != SearchResultType::Map)
            return answer(DegreesOf(result->coordinate), {});
        auto request = std::make_shared<DetailRequest>(static_cast<const MapSearchResult&>(*result).resultId);
        request->location = searches->around;
        // The request and callback are in place before GetDetail is called, so OnDetail can
        // recognise the answer.
        searches->waitedDetail = request;
        searches->detailed = std::move(answer);
        // A refused request is answered here, and emptying the callback keeps a late signal from
        // answering again.
        if (!Geocoder::SharedGeocoder()->GetDetail(request))
            std::exchange(searches->detailed, {})(std::nullopt, "the detail was refused");
    };
    api.reverse = [searches](Degrees at, auto answer)
    {
        // OnAddress compares with this value, so a new question replaces the one waited for.
        searches->waitedAt = GeoCoordinates(at.latitude, at.longitude);
        searches->addressed = std::move(answer);
        ReverseGeocoder::SharedReverseGeocoder()->Search(searches->waitedAt);
    };
    return api;
}

void SearchAndAddress(const StepRun& step, const DemoServers& servers)
{
    RunSearchStep(step, servers, CppFramework(), CppSearchApi());
}
}  // namespace MorvaApiDemo
