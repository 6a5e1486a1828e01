#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Morva::Search
{
// The kind of map data a map result or detail stands for, and the index of a map result's name slots; numbered as
// the engine's search data types.
enum class MapSearchResultType : uint32_t
{
    Country = 0,
    Postal = 1,
    City = 2,
    Street = 3,
    AddressPoint = 4,
    PostalAddress = 5,
    PoiCategoryGroup = 6,
    PoiCategory = 7,
    Poi = 8,
};

class OfflineSearchResultId;
class OnlineSearchResultId;

// The identity of a map result, which a detail request hands back to the engine. Ids of the two kinds are never
// equal; two ids of one kind are equal when every field is.
//
//   if (first->equals(second.get())) ...
class SearchResultId
{
public:
    virtual ~SearchResultId() = default;

    virtual bool isOnline() const = 0;
    virtual bool equals(const SearchResultId* other) const = 0;
    virtual bool equals(const OfflineSearchResultId* other) const;
    virtual bool equals(const OnlineSearchResultId* other) const;

    // ISO 3166 code of the country whose map holds the result; empty when the id names no particular map.
    std::string countryIso;
    MapSearchResultType type = MapSearchResultType::Country;
    // The query's words that matched the result, and those that did not.
    std::vector<std::string> matchedWords;
    std::vector<std::string> unmatchedWords;

protected:
    bool SameBase(const SearchResultId& other) const;
};

// A record of a loaded map's search index.
class OfflineSearchResultId final : public SearchResultId
{
public:
    using SearchResultId::equals;
    bool isOnline() const override { return false; }
    bool equals(const SearchResultId* other) const override;
    bool equals(const OfflineSearchResultId* other) const override;

    // The engine's code of the map ("mco", "deu", a region map "uca01"); empty with an empty countryIso.
    std::string mapIso;
    // The data type of the parent record; 0 when none was set.
    uint32_t parentType = 0;
    // The record in the map's search index; for the predefined POI categories and groups, their number.
    uint32_t offset = 0;
    // The parent record; all ones for none.
    uint32_t parentOffset = 0;
};

// A result of the online search service.
class OnlineSearchResultId final : public SearchResultId
{
public:
    using SearchResultId::equals;
    bool isOnline() const override { return true; }
    bool equals(const SearchResultId* other) const override;
    bool equals(const OnlineSearchResultId* other) const override;

    // The service's own id of the result.
    std::string onlineId;
};
}  // namespace Morva::Search
