/*
 * Translates text search and detail requests into the engine's classes and the engine's results
 * back into the public family, keeping no state of its own. On the way back convertSearchResults
 * hands each non-null entry to convertSearchResult, which picks a builder by the entry's kind. The
 * builders for the application's records share RecordResult, which also unwraps the payload that
 * was attached to the record.
 */
#include "Core/Search/Internal/SearchConversion.h"

#include "Core/Position/GeoCoordinatesFactory.h"
#include "Core/Search/SearchDataConversion.h"
#include "Core/Search/SearchResultIdConversion.h"

#include "Library/Source/File/Online/COnlineMapManager.h"
#include "Search/Source/Search/Geocoder/CMapSearchResult.h"
#include "Search/Source/Search/Geocoder/ClientData/ClientDataResults.h"

namespace Morva::Search
{
namespace
{
// Read anew for each request, so a change of the setting shows in the next conversion and not in a
// request already converted.
bool StreamingEnabled()
{
    return Root::CDeletableBaseObjectSingleton<Library::COnlineMapManager>::ref().IsStreamingEnabled();
}

Position::GeoCoordinates Degrees(const Library::LONGPOSITION& position)
{
    return TypeLinkerTempl<Library::LONGPOSITION, Position::GeoCoordinates>()(position);
}

Library::LONGPOSITION EngineUnits(const Position::GeoCoordinates& coordinates)
{
    return TypeLinkerTempl<Position::GeoCoordinates, Library::LONGPOSITION>()(coordinates);
}

std::shared_ptr<SearchResult> MapResult(const ::Search::CMapSearchResult& engine)
{
    auto result = std::make_shared<MapSearchResult>();
    // Engine and public slots share one numbering, 0 to 8: a name in engine slot 4 lands in public
    // slot 4. Reordering the slots on one side only would put names under the wrong heading.
    for (size_t slot = 0; slot < MapSearchResult::kSlots; ++slot)
    {
        result->names[slot] = engine.m_names[slot].GetBuffer();
        result->highlights[slot] = engine.m_highlights[slot];
    }
    result->coordinate = Degrees(engine.m_position);
    result->resultId =
        TypeLinkerTempl<std::shared_ptr<::Search::CSearchResultId>, std::shared_ptr<SearchResultId>>()(engine.m_id);
    // The map result's category needs a cast to the engine's POI type before the public mapping; a
    // history result carries that type directly.
    result->poiCategory = TypeLinkerTempl<MapReader::EPoiType, Places::EPoiCategory>()(
        static_cast<MapReader::EPoiType>(engine.m_poiCategoryId));
    result->poiGroup = Places::PublicGroupOf(static_cast<MapReader::EPoiGroup>(engine.m_poiGroupId));
    return result;
}

// Takes the base class because position and title are all it reads, so the caller needs no cast.
std::shared_ptr<SearchResult> CoordinateResult(const ::Search::CSearchResult& engine)
{
    auto result = std::make_shared<CoordinateSearchResult>();
    result->coordinate = Degrees(engine.m_position);
    result->name = engine.m_title.GetBuffer();
    return result;
}

// The fields the four kinds of the application's records share.
template <class Public, ::Search::CSearchResult::EKind Kind>
std::shared_ptr<Public> RecordResult(const ::Search::CClientDataSearchResult<Kind>& engine)
{
    // Made and returned as the concrete type, so that HistoryResult can go on to fill its own
    // fields before the pointer becomes one to the base.
    auto result = std::make_shared<Public>();
    result->coordinate = Degrees(engine.m_position);
    // Slot 0 is the title and slot 1 the subtitle, which for a contact is ContactNames::Address.
    // The highlights below must keep the same order.
    result->names = {engine.m_title.GetBuffer(), engine.m_subtitle.GetBuffer()};
    result->highlights = {engine.m_titleHighlights, engine.m_subtitleHighlights};
    result->payload = PublicPayload(engine.m_payload);
    return result;
}

std::shared_ptr<SearchResult> HistoryResult(const ::Search::CHistorySearchResult& engine)
{
    auto result = RecordResult<HistorySearchResult>(engine);
    result->poiCategory = TypeLinkerTempl<MapReader::EPoiType, Places::EPoiCategory>()(engine.m_poiType);
    result->timestamp = engine.m_timestamp;
    return result;
}

// Needs a non-null result, which convertSearchResults checks first. Each static_cast relies on
// GetType naming the object's real class, so a kind and its class must stay paired here.
std::shared_ptr<SearchResult> convertSearchResult(const std::shared_ptr<::Search::CSearchResult>& engine)
{
    using Kind = ::Search::CSearchResult::EKind;
    // With no default label, a compiler can warn when EKind gains a value that has no case.
    switch (engine->GetType())
    {
    case Kind::Map:
        return MapResult(static_cast<const ::Search::CMapSearchResult&>(*engine));
    case Kind::Coordinate:
        return CoordinateResult(*engine);
    case Kind::History:
        return HistoryResult(static_cast<const ::Search::CHistorySearchResult&>(*engine));
    case Kind::Favorite:
        return RecordResult<FavoriteSearchResult>(static_cast<const ::Search::CFavoriteSearchResult&>(*engine));
    case Kind::CustomPoi:
        return RecordResult<CustomPoiSearchResult>(static_cast<const ::Search::CCustomPoiSearchResult&>(*engine));
    case Kind::Contact:
        return RecordResult<ContactSearchResult>(static_cast<const ::Search::CContactSearchResult&>(*engine));
    }
    // Reached for a kind that no case names; the caller then leaves the result out.
    return nullptr;
}
}  // namespace

::Search::CSearchRequest convertRequest(const SearchRequest& request,
                                        std::shared_ptr<::Search::CSearchDataProviders> providers)
{
    ::Search::CSearchRequest engine(Root::CString(request.query), EngineUnits(request.location));
    engine.SetLanguageTag(Root::CString(request.language));
    engine.SetMaxResults(request.maxResults);
    engine.SetOnline(StreamingEnabled());
    engine.SetDataProviders(std::move(providers));
    return engine;
}

::Search::CDetailRequest convertRequest(const std::shared_ptr<const DetailRequest>& request)
{
    ::Search::CDetailRequest engine(
        TypeLinkerTempl<std::shared_ptr<SearchResultId>, std::shared_ptr<::Search::CSearchResultId>>()(
            request->resultId),
        EngineUnits(request->location));
    engine.SetLanguageTag(Root::CString(request->language));
    engine.SetBoundary(TypeLinkerTempl<Position::GeoBoundingBox, Library::LONGRECT>()(request->boundary));
    // The start of the page and its length, not its end: for the second ten entries firstIndex is
    // 10 and maxResults is 10.
    engine.SetPage(static_cast<int32_t>(request->firstIndex), static_cast<int32_t>(request->maxResults));
    engine.SetOnline(StreamingEnabled());
    return engine;
}

SearchResults convertSearchResults(const std::vector<std::shared_ptr<::Search::CSearchResult>>& results)
{
    SearchResults out;
    // An upper bound, since entries may be skipped: five engine results with one null and one of
    // an unknown kind give three public ones, still in order.
    out.reserve(results.size());
    for (const std::shared_ptr<::Search::CSearchResult>& engine : results)
        if (engine)
            if (std::shared_ptr<SearchResult> result = convertSearchResult(engine))
                out.push_back(std::move(result));
    return out;
}
}  // namespace Morva::Search
