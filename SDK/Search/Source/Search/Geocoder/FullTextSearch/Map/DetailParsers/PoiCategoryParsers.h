#pragma once

#include "Search/Source/Search/Geocoder/FullTextSearch/Map/DetailParsers/CDetailParser.h"

#include <cstdint>
#include <vector>

namespace Search
{
class CTrieSearchData;

// The category list of a POI category group (section 25): at its offset a u32 count, then that many category
// entry indexes. Empty when it cannot be read or does not fit the section.
std::vector<uint32_t> getGroupCategories(const CFullTextSearch& fts, const CTrieSearchData& group);

// POI categories (type 7): their POIs near the request, inside its boundary or inside the category's city, as a
// record whose rectangle covers them and whose position is its centre. Built on the common pool.
class CDetailParserPoiCategory final : public CDetailParser
{
public:
    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
    Library::CFuture<CGeocoderDetailResult> Merge(const SearchMaps& maps, const CDetailRequest& request) const override;
};

// POI category groups (type 6): the POIs of all their categories, the same way.
class CDetailParserPoiCategoryGroup final : public CDetailParser
{
public:
    Library::CFuture<CGeocoderDetailResult> parse(const std::shared_ptr<CFullTextSearch>& fts,
                                                  std::shared_ptr<CTrieSearchData> entry,
                                                  const CDetailRequest& request) const override;
    Library::CFuture<CGeocoderDetailResult> Merge(const SearchMaps& maps, const CDetailRequest& request) const override;
};
}  // namespace Search
