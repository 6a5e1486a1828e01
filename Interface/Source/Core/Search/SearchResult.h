#pragma once

// The answers of a text search: a polymorphic family of results, told apart by GetType. Map results carry their
// place in the address hierarchy, one name per slot with the stretches of it that matched the query, and the id to
// ask their detail with; custom results (history, favorites, custom POIs, contacts) carry the application's payload
// back, the very object it attached to the record.
//
//   if (result->GetType() == Morva::Search::SearchResultType::Map)
//   {
//       const auto& map = static_cast<const Morva::Search::MapSearchResult&>(*result);
//       const std::string& street = map.names[size_t(Morva::Search::MapSearchResultType::Street)];
//   }

#include "Core/Values/ObjectId.h"
#include "Core/Places/PoiClassification.h"
#include "Core/Position/GeoCoordinates.h"
#include "Core/Search/SearchResultId.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Morva::Search
{
enum class SearchResultType : uint32_t
{
    Map = 0,
    Coordinate = 1,
    History = 2,
    Favorite = 3,
    CustomPoi = 4,
    Contact = 5,
};

// The name slots of history, favorite and custom POI results.
enum class CustomNames : uint32_t
{
    Title = 0,
    Subtitle = 1,
};

// The name slots of contact results.
enum class ContactNames : uint32_t
{
    Title = 0,
    Address = 1,
};

template <class Slots> struct NameSlotCount;
template <> struct NameSlotCount<MapSearchResultType>
{
    static constexpr size_t value = 9;
};
template <> struct NameSlotCount<CustomNames>
{
    static constexpr size_t value = 2;
};
template <> struct NameSlotCount<ContactNames>
{
    static constexpr size_t value = 2;
};

// A stretch of a name that matched a word of the query: start and length, in code points of the name.
using Highlight = std::pair<int, int>;
using Highlights = std::vector<Highlight>;

// What the application attaches to its custom search records; it comes back, shared, in the matching results.
class Payload
{
public:
    virtual ~Payload() = default;
};

// The payload of the POIs of custom POI content: the POI's id.
class ObjectIdPayload : public Payload
{
public:
    ObjectId objectId;
};

class SearchResult
{
public:
    virtual ~SearchResult() = default;

    virtual SearchResultType GetType() const = 0;

    // Not set when the result has no position.
    Position::GeoCoordinates coordinate;
};

// A typed coordinate, as the engine recognised it.
class CoordinateSearchResult final : public SearchResult
{
public:
    SearchResultType GetType() const override { return SearchResultType::Coordinate; }

    std::string name;
};

template <class Slots> class HighlightedSearchResult : public SearchResult
{
public:
    static constexpr size_t kSlots = NameSlotCount<Slots>::value;

    // By slot; an empty name or list for a slot the result has nothing in.
    std::array<std::string, kSlots> names;
    std::array<Highlights, kSlots> highlights;
};

class MapSearchResult final : public HighlightedSearchResult<MapSearchResultType>
{
public:
    SearchResultType GetType() const override { return SearchResultType::Map; }

    // Its type is the kind of map data of the result.
    std::shared_ptr<SearchResultId> resultId;
    // For POI, POI category and POI group results.
    Places::EPoiCategory poiCategory = Places::EPoiCategory::Unknown;
    Places::EPoiGroup poiGroup = Places::EPoiGroup::Unknown;
};

template <class Slots> class CustomSearchResult : public HighlightedSearchResult<Slots>
{
public:
    // Null when the record carried none.
    std::shared_ptr<Payload> payload;
};

class HistorySearchResult final : public CustomSearchResult<CustomNames>
{
public:
    SearchResultType GetType() const override { return SearchResultType::History; }

    Places::EPoiCategory poiCategory = Places::EPoiCategory::Unknown;
    // Seconds since 1970-01-01 00:00:00 UTC.
    uint64_t timestamp = 0;
};

class FavoriteSearchResult final : public CustomSearchResult<CustomNames>
{
public:
    SearchResultType GetType() const override { return SearchResultType::Favorite; }
};

class CustomPoiSearchResult final : public CustomSearchResult<CustomNames>
{
public:
    SearchResultType GetType() const override { return SearchResultType::CustomPoi; }
};

class ContactSearchResult final : public CustomSearchResult<ContactNames>
{
public:
    SearchResultType GetType() const override { return SearchResultType::Contact; }
};

using SearchResults = std::vector<std::shared_ptr<SearchResult>>;
}  // namespace Morva::Search
